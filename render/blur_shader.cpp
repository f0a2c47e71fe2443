// Single-pass zoom blur. The vertex shader hands each layer's texture coordinates to the
// fragment shader as varyings set per corner exactly as the layered quads set them (two layers
// per vec4), so interpolation matches; the fragment shader sums the rounded layer contributions.
// The frame is orthographic, so the varyings skip the perspective divide; the result is the same.
#define GL_GLEXT_PROTOTYPES
#include "render/blur_shader.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/shader.h"
#include "render/frame.h"

namespace {
constexpr int kMaxLayers = 50;

// GLSL 1.30 on desktop GL; GLSL ES 3.00 where the fixed-function layer draws over OpenGL ES
// (WebGL2), which feeds positions and texture coordinates at its attribute locations and has
// no interpolation qualifiers (the perspective divide changes nothing here anyway).
enum class Dialect { None, Glsl130, Essl300 };

struct BlurProgram {
    int layers;
    GLuint program;
    GLint insets, alpha8, capture, modelviewProjection;
};

struct {
    bool available = false;
    Dialect dialect = Dialect::None;
    BlurPath path = BlurPath::Shader;
    BlurProgram programs[3] = {{14, 0, -1, -1, -1, -1}, {9, 0, -1, -1, -1, -1}, {50, 0, -1, -1, -1, -1}};
} state;

// The sources are written out layer by layer: llvmpipe runs unrolled code with plain varyings
// far faster than a loop that indexes a varying array.
struct DialectWords {
    const char* vertexHeader;
    const char* fragmentHeader;
    const char* position;
    const char* texCoord;
    const char* out;
    const char* in;
    const char* fragColour;
};

DialectWords wordsOf(Dialect dialect) {
    if (dialect == Dialect::Essl300) {
        static const std::string vertexHeader =
            "#version 300 es\nprecision highp float;\nlayout(location = " +
            std::to_string(kAttributePosition) + ") in vec4 position;\nlayout(location = " +
            std::to_string(kAttributeTexCoord) +
            ") in vec2 texCoord;\nuniform mat4 modelviewProjection;\n";
        return {vertexHeader.c_str(), "#version 300 es\nprecision highp float;\nout vec4 fragColour;\n",
                "modelviewProjection * position", "texCoord", "out", "in", "fragColour"};
    }
    return {"#version 130\n", "#version 130\n", "gl_ModelViewProjectionMatrix * gl_Vertex",
            "gl_MultiTexCoord0.xy", "noperspective out", "noperspective in", "gl_FragColor"};
}

std::string vertexSource(int layers, Dialect dialect) {
    const DialectWords words = wordsOf(dialect);
    std::string source = std::string(words.vertexHeader) + "uniform vec2 insets[" + std::to_string(layers) + "];\n";
    for (int k = 0; k < (layers + 1) / 2; ++k)
        source += std::string(words.out) + " vec4 pair" + std::to_string(k) + ";\n";
    source += std::string("void main() {\n") +
              "    gl_Position = " + words.position + ";\n"
              "    bvec2 far = greaterThan(" + words.texCoord + ", vec2(0.5));\n";
    for (int k = 0; k < (layers + 1) / 2; ++k) {
        std::string first = "insets[" + std::to_string(2 * k) + "]";
        std::string second = "insets[" + std::to_string(std::min(2 * k + 1, layers - 1)) + "]";
        source += "    pair" + std::to_string(k) + " = vec4(far.x ? " + first + ".y : " + first +
                  ".x, far.y ? " + first + ".y : " + first + ".x, far.x ? " + second + ".y : " +
                  second + ".x, far.y ? " + second + ".y : " + second + ".x);\n";
    }
    return source + "}\n";
}

std::string fragmentSource(int layers, Dialect dialect) {
    const DialectWords words = wordsOf(dialect);
    std::string source = std::string(words.fragmentHeader) + "uniform sampler2D capture;\nuniform float alpha8;\n";
    for (int k = 0; k < (layers + 1) / 2; ++k)
        source += std::string(words.in) + " vec4 pair" + std::to_string(k) + ";\n";
    source += "void main() {\n    vec3 sum = vec3(0.0);\n";
    for (int k = 0; k < layers; ++k)
        source += "    sum += floor(texture(capture, pair" + std::to_string(k / 2) +
                  (k % 2 == 0 ? ".xy" : ".zw") + ").rgb * alpha8 + 0.5);\n";
    return source + "    " + words.fragColour + " = vec4(min(sum, vec3(255.0)) / 255.0, 1.0);\n}\n";
}

GLuint compile(GLenum kind, const std::string& source) {
    return compileShader(kind, source.c_str(), "zoom blur shader");
}

bool build(BlurProgram& blur) {
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource(blur.layers, state.dialect));
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource(blur.layers, state.dialect));
    if (!vertex || !fragment) return false;
    blur.program = glCreateProgram();
    glAttachShader(blur.program, vertex);
    glAttachShader(blur.program, fragment);
    glLinkProgram(blur.program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(blur.program, GL_LINK_STATUS, &ok);
    if (!ok) return false;
    blur.insets = glGetUniformLocation(blur.program, "insets");
    blur.alpha8 = glGetUniformLocation(blur.program, "alpha8");
    blur.capture = glGetUniformLocation(blur.program, "capture");
    blur.modelviewProjection = glGetUniformLocation(blur.program, "modelviewProjection");
    return true;
}

Dialect contextDialect() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_SHADING_LANGUAGE_VERSION));
    if (!version) return Dialect::None;
    if (std::strstr(version, "GLSL ES 3.")) return Dialect::Essl300;
    int major = 0, minor = 0;
    if (std::sscanf(version, "%d.%d", &major, &minor) != 2) return Dialect::None;
    return major > 1 || (major == 1 && minor >= 30) ? Dialect::Glsl130 : Dialect::None;
}

// The ES program has no built-in matrices: it gets the product of the two current ones.
void setModelviewProjection(GLint location) {
    if (location < 0) return;
    float projection[16], modelview[16], product[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += projection[k * 4 + row] * modelview[column * 4 + k];
            product[column * 4 + row] = sum;
        }
    glUniformMatrix4fv(location, 1, GL_FALSE, product);
}

const BlurProgram* programFor(int layers) {
    for (const BlurProgram& blur : state.programs)
        if (blur.layers == layers && blur.program) return &blur;
    return nullptr;
}
}  // namespace

bool initBlurShader() {
    state.dialect = contextDialect();
    state.available = state.dialect != Dialect::None;
    for (BlurProgram& blur : state.programs)
        if (state.available && !build(blur)) state.available = false;
    return state.available;
}

bool blurShaderAvailable() { return state.available; }
void setBlurPath(BlurPath path) { state.path = path; }
BlurPath blurPath() { return state.available ? state.path : BlurPath::Layered; }

void drawShaderBlur(int layers, const float* insets, float layerAlpha, uint32_t texture) {
    const BlurProgram* blur = programFor(layers);
    if (!blur || layers > kMaxLayers) return;
    float pairs[2 * kMaxLayers];
    for (int i = 0; i < layers; ++i) {
        pairs[2 * i] = insets[i];
        pairs[2 * i + 1] = 1 - insets[i];
    }
    glUseProgram(blur->program);
    glUniform2fv(blur->insets, layers, pairs);
    // The blend unit works on 8-bit alpha: layer alpha 1/14 acts as 18/255.
    glUniform1f(blur->alpha8, std::floor(layerAlpha * 255 + 0.5f));
    glUniform1i(blur->capture, 0);
    setModelviewProjection(blur->modelviewProjection);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBegin(GL_QUADS);  // the same corners, in the same order, as every layered quad
    glTexCoord2f(0, 0);
    glVertex2f(0, 0);
    glTexCoord2f(0, 1);
    glVertex2f(0, kOverlayHeight);
    glTexCoord2f(1, 1);
    glVertex2f(kOverlayWidth, kOverlayHeight);
    glTexCoord2f(1, 0);
    glVertex2f(kOverlayWidth, 0);
    glEnd();
    glUseProgram(0);
}
