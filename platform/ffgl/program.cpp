// The one shader program that draws every fixed-function primitive: the transform, GL's
// lighting equation per vertex (positional and directional lights with attenuation, the
// default material or colour material, the scene ambient), and texture modulate. Quads go to
// the context as two triangles each.
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/ffgl/state.h"
#include "platform/shader.h"

namespace {
const char* const kVertexSource = R"(#version 300 es
precision highp float;
uniform mat4 modelview, projection;
uniform mat3 normalMatrix;
uniform bool lighting, colourMaterial;
uniform bool lightOn[8];
uniform vec4 lightAmbient[8], lightDiffuse[8], lightPosition[8];
uniform vec3 lightAttenuation[8];
in vec4 position;
in vec3 normal;
in vec4 colour;
in vec2 texCoord;
out vec4 vertexColour;
out vec2 vertexTexCoord;
void main() {
    vec4 eye = modelview * position;
    gl_Position = projection * eye;
    gl_PointSize = 1.0;
    vertexTexCoord = texCoord;
    if (!lighting) {
        vertexColour = clamp(colour, 0.0, 1.0);
        return;
    }
    vec4 ambient = colourMaterial ? colour : vec4(0.2, 0.2, 0.2, 1.0);
    vec4 diffuse = colourMaterial ? colour : vec4(0.8, 0.8, 0.8, 1.0);
    vec3 n = normalMatrix * normal;
    vec3 sum = ambient.rgb * 0.2;
    for (int i = 0; i < 8; ++i) {
        if (!lightOn[i]) continue;
        vec4 p = lightPosition[i];
        vec3 toLight;
        float attenuation = 1.0;
        if (p.w != 0.0) {
            toLight = p.xyz / p.w - eye.xyz / eye.w;
            float d = length(toLight);
            toLight /= d;
            vec3 k = lightAttenuation[i];
            attenuation = 1.0 / (k.x + k.y * d + k.z * d * d);
        } else {
            toLight = normalize(p.xyz);
        }
        sum += attenuation * (ambient.rgb * lightAmbient[i].rgb +
                              max(dot(n, toLight), 0.0) * diffuse.rgb * lightDiffuse[i].rgb);
    }
    vertexColour = clamp(vec4(sum, diffuse.a), 0.0, 1.0);
}
)";

const char* const kFragmentSource = R"(#version 300 es
precision highp float;
uniform bool texturing, scaleByAlpha8;
uniform sampler2D image;
in vec4 vertexColour;
in vec2 vertexTexCoord;
out vec4 fragColour;
void main() {
    vec4 colour = texturing ? vertexColour * texture(image, vertexTexCoord) : vertexColour;
    if (scaleByAlpha8) {
        // The source term of (GL_SRC_ALPHA, GL_ONE) as an 8-bit blend unit forms it, rounded
        // to whole levels, for a (GL_ONE, GL_ONE) blend to add.
        vec4 levels = floor(clamp(colour, 0.0, 1.0) * 255.0 + 0.5);
        colour = floor(levels * levels.a / 255.0 + 0.5) / 255.0;
    }
    fragColour = colour;
}
)";


struct {
    GLuint program, buffer, vertexArray;
    GLint modelview, projection, normalMatrix, lighting, colourMaterial, texturing, image, scaleByAlpha8;
    GLint lightOn, lightAmbient, lightDiffuse, lightPosition, lightAttenuation;
    bool ready;
} gpu;

// The program's uniform values (a new program's are all zero): a draw sends only what differs
// from them (each WebGL call costs).
struct {
    float modelview[16], projection[16], normals[9];
    GLint flags[4];  // lighting, texturing, scaleByAlpha8, colourMaterial
    FfLight lights[kFfLights];
} sent;

void prepare() {
    gpu.program = glCreateProgram();
    GLuint vertex = compileShader(GL_VERTEX_SHADER, kVertexSource, "fixed-function shader");
    GLuint fragment = compileShader(GL_FRAGMENT_SHADER, kFragmentSource, "fixed-function shader");
    glAttachShader(gpu.program, vertex);
    glAttachShader(gpu.program, fragment);
    glBindAttribLocation(gpu.program, kAttributePosition, "position");
    glBindAttribLocation(gpu.program, kAttributeNormal, "normal");
    glBindAttribLocation(gpu.program, kAttributeColour, "colour");
    glBindAttribLocation(gpu.program, kAttributeTexCoord, "texCoord");
    glLinkProgram(gpu.program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    const auto at = [](const char* name) { return glGetUniformLocation(gpu.program, name); };
    gpu.modelview = at("modelview");
    gpu.projection = at("projection");
    gpu.normalMatrix = at("normalMatrix");
    gpu.lighting = at("lighting");
    gpu.colourMaterial = at("colourMaterial");
    gpu.texturing = at("texturing");
    gpu.image = at("image");
    gpu.scaleByAlpha8 = at("scaleByAlpha8");
    gpu.lightOn = at("lightOn");
    gpu.lightAmbient = at("lightAmbient");
    gpu.lightDiffuse = at("lightDiffuse");
    gpu.lightPosition = at("lightPosition");
    gpu.lightAttenuation = at("lightAttenuation");

    glGenVertexArrays(1, &gpu.vertexArray);
    glBindVertexArray(gpu.vertexArray);
    glGenBuffers(1, &gpu.buffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.buffer);
    const auto attribute = [](FixedFunctionAttribute index, int size, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(FfVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(kAttributePosition, 4, offsetof(FfVertex, position));
    attribute(kAttributeNormal, 3, offsetof(FfVertex, normal));
    attribute(kAttributeColour, 4, offsetof(FfVertex, colour));
    attribute(kAttributeTexCoord, 2, offsetof(FfVertex, texCoord));
    glUseProgram(gpu.program);
    glUniform1i(gpu.image, 0);
    sent = {};
    gpu.ready = true;
}

// The inverse transpose of the modelview's upper 3x3, which carries normals to eye space.
void normalMatrix(const float* m, float out[9]) {
    const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6],
                i = m[10];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    const float s = det != 0 ? 1 / det : 0;
    // Column-major inverse transpose: column k holds row k of the inverse.
    out[0] = (e * i - f * h) * s;
    out[1] = (c * h - b * i) * s;
    out[2] = (b * f - c * e) * s;
    out[3] = (f * g - d * i) * s;
    out[4] = (a * i - c * g) * s;
    out[5] = (c * d - a * f) * s;
    out[6] = (d * h - e * g) * s;
    out[7] = (b * g - a * h) * s;
    out[8] = (a * e - b * d) * s;
}

bool changed(void* last, const void* now, size_t size) {
    if (std::memcmp(last, now, size) == 0) return false;
    std::memcpy(last, now, size);
    return true;
}

void sendLights(const FfLight* lights) {
    GLint on[kFfLights];
    float ambient[4 * kFfLights], diffuse[4 * kFfLights], position[4 * kFfLights],
        attenuation[3 * kFfLights];
    for (int i = 0; i < kFfLights; ++i) {
        const FfLight& light = lights[i];
        on[i] = light.enabled;
        for (int k = 0; k < 4; ++k) {
            ambient[4 * i + k] = light.ambient[k];
            diffuse[4 * i + k] = light.diffuse[k];
            position[4 * i + k] = light.position[k];
        }
        attenuation[3 * i] = light.constant;
        attenuation[3 * i + 1] = light.linear;
        attenuation[3 * i + 2] = light.quadratic;
    }
    glUniform1iv(gpu.lightOn, kFfLights, on);
    glUniform4fv(gpu.lightAmbient, kFfLights, ambient);
    glUniform4fv(gpu.lightDiffuse, kFfLights, diffuse);
    glUniform4fv(gpu.lightPosition, kFfLights, position);
    glUniform3fv(gpu.lightAttenuation, kFfLights, attenuation);
}

void setUniforms() {
    const FfState& s = ffState;
    const float* modelview = s.modelview[s.modelviewDepth].m;
    if (changed(sent.modelview, modelview, sizeof sent.modelview))
        glUniformMatrix4fv(gpu.modelview, 1, GL_FALSE, modelview);
    const float* projection = s.projection[s.projectionDepth].m;
    if (changed(sent.projection, projection, sizeof sent.projection))
        glUniformMatrix4fv(gpu.projection, 1, GL_FALSE, projection);
    const GLint flags[4] = {s.lighting, s.texturing && s.boundTexture != 0,
                            s.blending && s.addsScaledByAlpha, s.colourMaterial};
    if (changed(sent.flags, flags, sizeof flags)) {
        glUniform1i(gpu.lighting, flags[0]);
        glUniform1i(gpu.texturing, flags[1]);
        glUniform1i(gpu.scaleByAlpha8, flags[2]);
        glUniform1i(gpu.colourMaterial, flags[3]);
    }
    if (s.lighting) {
        float normals[9];
        normalMatrix(modelview, normals);
        if (changed(sent.normals, normals, sizeof normals))
            glUniformMatrix3fv(gpu.normalMatrix, 1, GL_FALSE, normals);
        if (changed(sent.lights, s.lights, sizeof sent.lights)) sendLights(s.lights);
    }
}

// Whether any vertex lies outside the clip volume, which sends the whole draw through the
// desktop implementation's clipping pipeline.
bool needsClipping(const FfVertex* vertices, size_t count) {
    const FfMatrix mvp = ffMultiply(ffTop(GL_PROJECTION), ffTop(GL_MODELVIEW));
    for (size_t i = 0; i < count; ++i) {
        const float* p = vertices[i].position;
        float x = 0, y = 0, z = 0, w = 0;
        for (int k = 0; k < 4; ++k) {
            x += mvp.m[k * 4 + 0] * p[k];
            y += mvp.m[k * 4 + 1] * p[k];
            z += mvp.m[k * 4 + 2] * p[k];
            w += mvp.m[k * 4 + 3] * p[k];
        }
        if (z < -w || z > w || x < -w || x > w || y < -w || y > w) return true;
    }
    return false;
}

// Quads as two triangles each, keeping the winding, split along the diagonal the desktop
// implementation takes (it shows where colours or texture coordinates are interpolated across
// a quad): (0 1 2) (0 2 3) for a draw it rasterises directly, (0 1 3) (1 2 3) for one that
// goes through its clipping pipeline, a draw being what ffFlush hands over. A trailing partial
// quad is dropped as GL drops it.
const FfVertex* quadsAsTriangles(const FfVertex* vertices, size_t& count) {
    static std::vector<FfVertex> triangles;
    triangles.clear();
    const size_t direct[6] = {0, 1, 2, 0, 2, 3}, clipped[6] = {0, 1, 3, 1, 2, 3};
    const size_t* order = needsClipping(vertices, count) ? clipped : direct;
    for (size_t q = 0; q + 4 <= count; q += 4)
        for (int k = 0; k < 6; ++k) triangles.push_back(vertices[q + order[k]]);
    count = triangles.size();
    return triangles.data();
}
}  // namespace

void ffResetProgram() { gpu = {}; }

void ffSubmit(GLenum mode, const FfVertex* vertices, size_t count) {
    if (mode == GL_QUADS) {
        vertices = quadsAsTriangles(vertices, count);
        mode = GL_TRIANGLES;
    } else if (mode == GL_POLYGON) {
        mode = GL_TRIANGLE_FAN;
    } else if (mode == GL_QUAD_STRIP) {
        mode = GL_TRIANGLE_STRIP;
    }
    if (count == 0) return;
    if (!gpu.ready) prepare();
    // A program of the caller's gets the vertices and sets its own uniforms.
    const bool own = ffState.userProgram == 0;
    glUseProgram(own ? gpu.program : ffState.userProgram);
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(count * sizeof(FfVertex)), vertices, GL_STREAM_DRAW);
    if (own) setUniforms();
    // Blend units differ in how they round the product of a small colour and alpha, which
    // adds up over many layers; the shader forms it the way an 8-bit unit does.
    const bool scaleByAlpha8 = own && ffState.blending && ffState.addsScaledByAlpha;
    if (scaleByAlpha8) glBlendFunc(GL_ONE, GL_ONE);
    glDrawArrays(mode, 0, GLsizei(count));
    if (scaleByAlpha8) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glBindVertexArray(0);
    glUseProgram(ffState.userProgram);
}
