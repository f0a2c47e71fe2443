// Immediate mode and client arrays: both become FfVertex runs handed to ffSubmit. Attributes
// given between begin and end set the current value, which every following vertex takes.
#include <cstring>

#include "platform/ffgl/state.h"

namespace {
// Builds a vertex from the given position and the current attributes. current[0..3] is the colour,
// [4..6] the normal and [7..8] the texture coordinate, the slots ffColor4f, ffNormal3f and
// ffTexCoord2f write.
FfVertex currentVertex(float x, float y, float z, float w) {
    FfVertex vertex;
    const float position[4] = {x, y, z, w};
    std::memcpy(vertex.position, position, sizeof position);
    std::memcpy(vertex.colour, ffState.current, sizeof vertex.colour);
    std::memcpy(vertex.normal, ffState.current + 4, sizeof vertex.normal);
    std::memcpy(vertex.texCoord, ffState.current + 7, sizeof vertex.texCoord);
    return vertex;
}

// Element i of a client array as floats (bytes are scaled to 0..1 as GL does for colours).
void readElement(const FfState::Pointer& pointer, GLint i, float* out) {
    // Only unsigned bytes are one byte wide; every other type is read as a 4-byte float. A stride
    // of 0 means tightly packed: three floats give 12 bytes per element, four bytes give 4.
    const size_t component = pointer.type == GL_UNSIGNED_BYTE ? 1 : 4;
    const size_t stride = pointer.stride ? size_t(pointer.stride) : component * size_t(pointer.size);
    const uint8_t* at = static_cast<const uint8_t*>(pointer.data) + stride * size_t(i);
    // Only pointer.size components are written, so later entries of out keep what the caller put
    // there; a 3-float vertex array leaves w at 1.
    for (int k = 0; k < pointer.size; ++k) {
        if (pointer.type == GL_UNSIGNED_BYTE) out[k] = float(at[k]) / 255;
        else std::memcpy(&out[k], at + 4 * k, 4);
    }
}

void setPointer(FfState::Pointer& pointer, GLint size, GLenum type, GLsizei stride, const void* data) {
    pointer = {size, type, stride, data};
}

// The first time an attribute kind is set after a flush, the pending vertices are drawn first and
// the kind is then marked in layout; ffFlush clears layout, so the next use after any flush does
// this again.
void useAttribute(FfAttribute attribute) {
    if (ffState.layout & attribute) return;
    if (!ffState.pending.empty()) ffFlush();
    ffState.layout |= attribute;
}

bool* clientFlag(GLenum array) {
    switch (array) {
    case GL_VERTEX_ARRAY: return &ffState.vertexArray;
    case GL_NORMAL_ARRAY: return &ffState.normalArray;
    case GL_COLOR_ARRAY: return &ffState.colourArray;
    case GL_TEXTURE_COORD_ARRAY: return &ffState.texCoordArray;
    default: return nullptr;
    }
}
}  // namespace

// Drops the vertices of a begin that never reached its end; current attributes carry over.
void ffBegin(GLenum mode) {
    ffState.primitive = mode;
    ffState.immediate.clear();
}

static bool isList(GLenum mode) {
    return mode == GL_POINTS || mode == GL_LINES || mode == GL_TRIANGLES || mode == GL_QUADS;
}

void ffEnd() {
    const GLenum mode = ffState.primitive;
    // An end without a begin (primitive 0) does nothing.
    if (!mode) return;
    ffState.primitive = 0;
    // A pending run holds one mode only, so vertices of another mode are drawn before these join
    // or are submitted.
    if (mode != ffState.pendingMode && !ffState.pending.empty()) ffFlush();
    // Strips, fans, loops and polygons cannot be joined with other runs, so they go to ffSubmit at
    // once; lists of one mode accumulate in pending until something flushes.
    if (!isList(mode)) {
        ffSubmit(mode, ffState.immediate.data(), ffState.immediate.size());
        return;
    }
    // A list's trailing partial primitive is dropped before the next one joins it.
    const size_t size = mode == GL_QUADS ? 4 : mode == GL_TRIANGLES ? 3 : mode == GL_LINES ? 2 : 1;
    // For 7 vertices of GL_TRIANGLES, 7 / 3 * 3 = 6 are kept and the seventh is dropped.
    const size_t whole = ffState.immediate.size() / size * size;
    ffState.pending.insert(ffState.pending.end(), ffState.immediate.begin(),
                           ffState.immediate.begin() + whole);
    ffState.pendingMode = mode;
}

void ffFlush() {
    if (!ffState.pending.empty()) ffSubmit(ffState.pendingMode, ffState.pending.data(), ffState.pending.size());
    ffState.pending.clear();
    ffState.pendingMode = 0;
    // Clearing layout means the next attribute call after this flush counts as new again.
    ffState.layout = 0;
}

void ffVertex2f(GLfloat x, GLfloat y) { ffState.immediate.push_back(currentVertex(x, y, 0, 1)); }
void ffVertex3f(GLfloat x, GLfloat y, GLfloat z) { ffState.immediate.push_back(currentVertex(x, y, z, 1)); }

void ffNormal3f(GLfloat x, GLfloat y, GLfloat z) {
    useAttribute(kFfNormal);
    ffState.current[4] = x;
    ffState.current[5] = y;
    ffState.current[6] = z;
}

void ffColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
    useAttribute(kFfColour);
    ffState.current[0] = r;
    ffState.current[1] = g;
    ffState.current[2] = b;
    ffState.current[3] = a;
}

void ffColor3f(GLfloat r, GLfloat g, GLfloat b) { ffColor4f(r, g, b, 1); }

void ffTexCoord2f(GLfloat s, GLfloat t) {
    useAttribute(kFfTexCoord);
    ffState.current[7] = s;
    ffState.current[8] = t;
}

void ffEnableClientState(GLenum array) {
    if (bool* flag = clientFlag(array)) *flag = true;
}

void ffDisableClientState(GLenum array) {
    if (bool* flag = clientFlag(array)) *flag = false;
}

void ffVertexPointer(GLint size, GLenum type, GLsizei stride, const void* pointer) {
    setPointer(ffState.vertexPointer, size, type, stride, pointer);
}

void ffNormalPointer(GLenum type, GLsizei stride, const void* pointer) {
    setPointer(ffState.normalPointer, 3, type, stride, pointer);
}

void ffColorPointer(GLint size, GLenum type, GLsizei stride, const void* pointer) {
    setPointer(ffState.colourPointer, size, type, stride, pointer);
}

void ffTexCoordPointer(GLint size, GLenum type, GLsizei stride, const void* pointer) {
    setPointer(ffState.texCoordPointer, size, type, stride, pointer);
}

// Arrays that are off give every vertex the current value; the current values stay as they were.
void ffDrawArrays(GLenum mode, GLint first, GLsizei count) {
    // Immediate-mode vertices still pending are drawn first, so they keep their place before this
    // draw.
    ffFlush();
    // With the caller's program bound or no vertex array on, the context's own glDrawArrays draws
    // from whatever the caller bound.
    if (ffState.userProgram || !ffState.vertexArray) {
        glDrawArrays(mode, first, count);
        return;
    }
    // Static, so its storage is reused from one call to the next; ffSubmit uses its contents
    // before this function returns.
    static std::vector<FfVertex> vertices;
    vertices.clear();
    for (GLint i = first; i < first + count; ++i) {
        float position[4] = {0, 0, 0, 1};
        readElement(ffState.vertexPointer, i, position);
        FfVertex vertex = currentVertex(position[0], position[1], position[2], position[3]);
        if (ffState.normalArray) readElement(ffState.normalPointer, i, vertex.normal);
        if (ffState.colourArray) {
            // Alpha is set to 1 first, so a 3-component colour array gives opaque colours; a
            // 4-component one overwrites it.
            vertex.colour[3] = 1;
            readElement(ffState.colourPointer, i, vertex.colour);
        }
        if (ffState.texCoordArray) readElement(ffState.texCoordPointer, i, vertex.texCoord);
        vertices.push_back(vertex);
    }
    ffSubmit(mode, vertices.data(), vertices.size());
}
