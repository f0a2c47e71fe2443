// Enable flags, matrix stacks and lights of the fixed-function layer. Matrices are computed in
// float the way the desktop implementation does, so read-backs and transformed light positions
// agree with it.
#include "platform/ffgl/state.h"

#include <cmath>
#include <cstring>

namespace {
// Column-major, so the diagonal is at 0, 5, 10 and 15.
FfMatrix identity() {
    FfMatrix result{};
    result.m[0] = result.m[5] = result.m[10] = result.m[15] = 1;
    return result;
}

// Right-multiplies the current stack's top (top = top × by), so the new transform reaches vertices
// before the old one; the flush first draws pending vertices under the old matrix.
void multiplyTop(const FfMatrix& by) {
    ffFlush();
    FfMatrix& top = ffTop(ffState.matrixMode);
    top = ffMultiply(top, by);
}

// Ambient is black with alpha 1, only light 0 has a white diffuse, the position (0,0,1,0) is
// directional, and attenuation is constant 1 with no linear or quadratic term.
FfLight defaultLight(int index) {
    FfLight light{};
    light.ambient[3] = 1;
    float diffuse = index == 0 ? 1.0f : 0.0f;
    light.diffuse[0] = light.diffuse[1] = light.diffuse[2] = diffuse;
    light.diffuse[3] = 1;
    light.position[2] = 1;  // directional, towards +z
    light.constant = 1;
    return light;
}

FfState initialState() {
    FfState state{};
    state.modelview[0] = state.projection[0] = identity();
    state.matrixMode = GL_MODELVIEW;
    state.blendSource = GL_ONE;
    state.blendDestination = GL_ZERO;
    for (int i = 0; i < kFfLights; ++i) state.lights[i] = defaultLight(i);
    // Colour white, normal (0,0,1), texture coordinate (0,0), in the slot order currentVertex
    // reads.
    const float current[] = {1, 1, 1, 1, 0, 0, 1, 0, 0};
    std::memcpy(state.current, current, sizeof current);
    return state;
}

bool isLight(GLenum cap) { return cap >= GL_LIGHT0 && cap < GL_LIGHT0 + kFfLights; }

// Capabilities without an ES enable are kept in ffState and reach the shader as uniforms; each
// light's flag lives in its FfLight.
bool* ownFlag(GLenum cap) {
    if (cap == GL_LIGHTING) return &ffState.lighting;
    if (cap == GL_COLOR_MATERIAL) return &ffState.colourMaterial;
    if (cap == GL_TEXTURE_2D) return &ffState.texturing;
    if (isLight(cap)) return &ffState.lights[cap - GL_LIGHT0].enabled;
    return nullptr;
}

// Whether the context's capability is on, as far as this layer set it (-1: not known).
int contextCapability(GLenum cap) {
    // The list holds only caps this layer turned on. Found means 1; absent from a list with room
    // means 0. A full list may have left a cap out, so -1 is returned, which never equals int(on)
    // and so always lets the call through to the context.
    for (int i = 0; i < ffState.enabledCapCount; ++i)
        if (ffState.enabledCaps[i] == cap) return 1;
    return ffState.enabledCapCount < int(sizeof ffState.enabledCaps / sizeof(GLenum)) ? 0 : -1;
}

void recordContextCapability(GLenum cap, bool on) {
    GLenum* caps = ffState.enabledCaps;
    int& count = ffState.enabledCapCount;
    for (int i = 0; i < count; ++i)
        if (caps[i] == cap) caps[i] = caps[--count];
    // A cap turned on while the list is full is not recorded; contextCapability then answers -1.
    if (on && count < int(sizeof ffState.enabledCaps / sizeof(GLenum))) caps[count++] = cap;
}

// Flags ES does not know are kept here; the rest go to the context. Only a real change ends
// the pending draw.
void setCapability(GLenum cap, bool on) {
    if (cap == GL_NORMALIZE) return;  // normals are used as given, as with it off
    if (bool* flag = ownFlag(cap)) {
        // Setting a flag to the value it already has returns without flushing, so repeated enables
        // do not split a run.
        if (*flag == on) return;
        ffFlush();
        *flag = on;
        return;
    }
    if (contextCapability(cap) == int(on)) return;
    ffFlush();
    recordContextCapability(cap, on);
    if (on) glEnable(cap);
    else glDisable(cap);
    // blending mirrors GL_BLEND for setUniforms and ffSubmit, which use it with addsScaledByAlpha.
    if (cap == GL_BLEND) ffState.blending = on;
}
}  // namespace

// Set up at static initialisation; ffReset builds it afresh.
FfState ffState = initialState();

void ffReset() {
    ffState = initialState();
    // Clears the program's GL objects, so the next ffSubmit prepares them again in the current
    // context.
    ffResetProgram();
}

// Any mode other than GL_PROJECTION selects the modelview stack.
FfMatrix& ffTop(GLenum mode) {
    if (mode == GL_PROJECTION) return ffState.projection[ffState.projectionDepth];
    return ffState.modelview[ffState.modelviewDepth];
}

// Column-major: element (row, column) sits at m[column * 4 + row]. The result is a × b, each sum
// accumulated in float in k order.
FfMatrix ffMultiply(const FfMatrix& a, const FfMatrix& b) {
    FfMatrix result;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[column * 4 + k];
            result.m[column * 4 + row] = sum;
        }
    return result;
}

void ffEnable(GLenum cap) { setCapability(cap, true); }
void ffDisable(GLenum cap) { setCapability(cap, false); }

void ffGetFloatv(GLenum name, GLfloat* values) {
    if (name == GL_MODELVIEW_MATRIX || name == GL_PROJECTION_MATRIX)
        std::memcpy(values, ffTop(name == GL_MODELVIEW_MATRIX ? GL_MODELVIEW : GL_PROJECTION).m,
                    sizeof(FfMatrix::m));
    else
        glGetFloatv(name, values);
}

void ffHint(GLenum target, GLenum mode) {
    if (target != GL_PERSPECTIVE_CORRECTION_HINT) glHint(target, mode);  // always perspective-correct
}

void ffShadeModel(GLenum) {}  // smooth shading is the only kind drawn

// Changing the mode alters no matrix a draw uses, so there is nothing to flush.
void ffMatrixMode(GLenum mode) { ffState.matrixMode = mode; }
void ffLoadIdentity() {
    ffFlush();
    ffTop(ffState.matrixMode) = identity();
}

// Copying the top leaves the matrix in effect unchanged, so no flush is needed. The deepest usable
// slot is kFfStackDepth - 1.
void ffPushMatrix() {
    int& depth = ffState.matrixMode == GL_PROJECTION ? ffState.projectionDepth : ffState.modelviewDepth;
    if (depth + 1 >= kFfStackDepth) return;  // overflow: ignored, as GL does after its error
    FfMatrix top = ffTop(ffState.matrixMode);
    depth += 1;
    ffTop(ffState.matrixMode) = top;
}

void ffPopMatrix() {
    ffFlush();
    int& depth = ffState.matrixMode == GL_PROJECTION ? ffState.projectionDepth : ffState.modelviewDepth;
    // A pop at depth 0 is ignored.
    if (depth > 0) depth -= 1;
}

void ffLoadMatrixf(const GLfloat* m) {
    ffFlush();
    std::memcpy(ffTop(ffState.matrixMode).m, m, sizeof(FfMatrix::m));
}

void ffMultMatrixf(const GLfloat* m) {
    FfMatrix by;
    std::memcpy(by.m, m, sizeof by.m);
    multiplyTop(by);
}

// Right-multiplies by a translation in place: only column 3 changes, becoming col0·x + col1·y +
// col2·z + col3. On the identity, (2, 3, 4) sets m[12..14] to 2, 3, 4.
void ffTranslatef(GLfloat x, GLfloat y, GLfloat z) {
    ffFlush();
    FfMatrix& top = ffTop(ffState.matrixMode);
    for (int row = 0; row < 4; ++row)
        top.m[12 + row] = top.m[row] * x + top.m[4 + row] * y + top.m[8 + row] * z + top.m[12 + row];
}

void ffScalef(GLfloat x, GLfloat y, GLfloat z) {
    ffFlush();
    FfMatrix& top = ffTop(ffState.matrixMode);
    // Right-multiplying by a scale multiplies columns 0, 1 and 2 by x, y and z.
    for (int row = 0; row < 4; ++row) {
        top.m[row] *= x;
        top.m[4 + row] *= y;
        top.m[8 + row] *= z;
    }
}

// Rotation about an axis through the origin, right-handed, the angle in degrees.
void ffRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
    const float radians = angle * float(M_PI / 180.0);
    const float s = std::sin(radians), c = std::cos(radians);
    const float length = std::sqrt(x * x + y * y + z * z);
    // A zero axis has no direction, so the matrix is left as it was.
    if (length == 0) return;
    x /= length;
    y /= length;
    z /= length;
    const float one = 1 - c;
    FfMatrix r = identity();
    // Column-major rotation. For 90° about z, c = 0 and s = 1, so m[1] = 1 and m[4] = -1, taking x
    // onto y.
    r.m[0] = x * x * one + c;
    r.m[1] = y * x * one + z * s;
    r.m[2] = x * z * one - y * s;
    r.m[4] = x * y * one - z * s;
    r.m[5] = y * y * one + c;
    r.m[6] = y * z * one + x * s;
    r.m[8] = x * z * one + y * s;
    r.m[9] = y * z * one - x * s;
    r.m[10] = z * z * one + c;
    multiplyTop(r);
}

void ffOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble nearVal,
             GLdouble farVal) {
    FfMatrix o = identity();
    // For left 0 and right 640, m[0] = 2/640 and m[12] = -1, mapping 0..640 onto -1..1.
    o.m[0] = float(2 / (right - left));
    o.m[5] = float(2 / (top - bottom));
    o.m[10] = float(-2 / (farVal - nearVal));
    o.m[12] = float(-(right + left) / (right - left));
    o.m[13] = float(-(top + bottom) / (top - bottom));
    o.m[14] = float(-(farVal + nearVal) / (farVal - nearVal));
    multiplyTop(o);
}

void ffPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar) {
    const double radians = fovy / 2 * M_PI / 180;
    const double depth = zFar - zNear, sine = std::sin(radians);
    // A zero depth range, a zero field of view or a zero aspect leaves the matrix unchanged.
    if (depth == 0 || sine == 0 || aspect == 0) return;
    // For fovy 90 the half-angle is 45°, so cotangent = 1; with aspect 2, m[0] = 0.5 and m[5] = 1.
    const double cotangent = std::cos(radians) / sine;
    FfMatrix p{};
    p.m[0] = float(cotangent / aspect);
    p.m[5] = float(cotangent);
    p.m[10] = float(-(zFar + zNear) / depth);
    p.m[11] = -1;
    p.m[14] = float(-2 * zNear * zFar / depth);
    multiplyTop(p);
}

namespace {
void normalise(float v[3]) {
    float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length == 0) return;
    for (int i = 0; i < 3; ++i) v[i] /= length;
}

void cross(const float a[3], const float b[3], float out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}
}  // namespace

void ffLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centerX, GLdouble centerY,
              GLdouble centerZ, GLdouble upX, GLdouble upY, GLdouble upZ) {
    float forward[3] = {float(centerX - eyeX), float(centerY - eyeY), float(centerZ - eyeZ)};
    float up[3] = {float(upX), float(upY), float(upZ)}, side[3];
    normalise(forward);
    // side = forward × up; up is then rebuilt as side × forward, so the three axes are at right
    // angles even when the given up is not.
    cross(forward, up, side);
    normalise(side);
    cross(side, forward, up);
    FfMatrix view = identity();
    for (int i = 0; i < 3; ++i) {
        view.m[i * 4 + 0] = side[i];
        view.m[i * 4 + 1] = up[i];
        view.m[i * 4 + 2] = -forward[i];
    }
    multiplyTop(view);
    // Right-multiplied after the rotation, the translation moves the eye to the origin before
    // vertices are rotated.
    ffTranslatef(float(-eyeX), float(-eyeY), float(-eyeZ));
}

void ffLightfv(GLenum light, GLenum name, const GLfloat* values) {
    if (!isLight(light)) return;
    ffFlush();
    FfLight& target = ffState.lights[light - GL_LIGHT0];
    switch (name) {
    case GL_AMBIENT: std::memcpy(target.ambient, values, sizeof target.ambient); break;
    case GL_DIFFUSE: std::memcpy(target.diffuse, values, sizeof target.diffuse); break;
    case GL_POSITION: {
        // The position is carried into eye space by the modelview in effect now, so later matrix
        // changes do not move the light.
        const float* m = ffTop(GL_MODELVIEW).m;
        for (int row = 0; row < 4; ++row)
            target.position[row] = m[row] * values[0] + m[4 + row] * values[1] +
                                   m[8 + row] * values[2] + m[12 + row] * values[3];
        break;
    }
    case GL_CONSTANT_ATTENUATION: target.constant = values[0]; break;
    case GL_LINEAR_ATTENUATION: target.linear = values[0]; break;
    case GL_QUADRATIC_ATTENUATION: target.quadratic = values[0]; break;
    default: break;  // specular and spot terms: the show's materials reflect none of them
    }
}

void ffLightf(GLenum light, GLenum name, GLfloat value) { ffLightfv(light, name, &value); }

void ffUseProgram(GLuint program) {
    // Pending vertices belong to the previous program, so they are drawn first.
    ffFlush();
    ffState.userProgram = program;
    glUseProgram(program);
}

void ffBlendFunc(GLenum source, GLenum destination) {
    // The same pair returns without flushing.
    if (source == ffState.blendSource && destination == ffState.blendDestination) return;
    ffFlush();
    ffState.blendSource = source;
    ffState.blendDestination = destination;
    // Only (GL_SRC_ALPHA, GL_ONE) sets this; ffSubmit then draws with the shader's 8-bit product
    // and a (GL_ONE, GL_ONE) blend.
    ffState.addsScaledByAlpha = source == GL_SRC_ALPHA && destination == GL_ONE;
    glBlendFunc(source, destination);
}

void ffBindTexture(GLenum target, GLuint texture) {
    // Only the GL_TEXTURE_2D binding is tracked; other targets always flush and go to the context.
    if (target == GL_TEXTURE_2D && texture == ffState.boundTexture) return;
    ffFlush();
    if (target == GL_TEXTURE_2D) ffState.boundTexture = texture;
    glBindTexture(target, texture);
}
