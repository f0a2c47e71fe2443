// The fixed-function layer's process-wide state, shared by its files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ffgl/ffgl.h"

constexpr int kFfLights = 8;
constexpr int kFfStackDepth = 32;

struct FfMatrix {
    float m[16];  // column-major, as GL stores it
};

struct FfLight {
    bool enabled;
    float ambient[4], diffuse[4];
    float position[4];  // eye space, as transformed when it was set
    float constant, linear, quadratic;
};

// One vertex as the shader receives it.
struct FfVertex {
    float position[4];
    float normal[3];
    float colour[4];
    float texCoord[2];
};

enum FfAttribute : unsigned { kFfColour = 1, kFfNormal = 2, kFfTexCoord = 4 };

struct FfState {
    FfMatrix modelview[kFfStackDepth], projection[kFfStackDepth];
    int modelviewDepth, projectionDepth;
    GLenum matrixMode;
    bool lighting, colourMaterial, texturing;
    FfLight lights[kFfLights];
    float current[4 + 3 + 2];  // colour, normal, texture coordinate
    GLuint boundTexture, userProgram;
    bool blending, addsScaledByAlpha;  // the latter: the blend function is (GL_SRC_ALPHA, GL_ONE)
    bool vertexArray, normalArray, colourArray, texCoordArray;
    struct Pointer {
        GLint size;
        GLenum type;
        GLsizei stride;
        const void* data;
    } vertexPointer, normalPointer, colourPointer, texCoordPointer;
    GLenum primitive;  // between ffBegin and ffEnd; 0 outside
    std::vector<FfVertex> immediate;
    // Begin/end pairs of one list primitive with no state change between them are drawn as one
    // draw, as the desktop implementation merges them (its quad split depends on the draw).
    // A vertex attribute first given since the last draw changes the vertex layout, which also
    // ends the pending draw there.
    GLenum pendingMode;
    std::vector<FfVertex> pending;
    unsigned layout;  // kFfColour, kFfNormal, kFfTexCoord given since the last draw
    GLenum blendSource, blendDestination;
    GLenum enabledCaps[8];  // capabilities of the context known to be on
    int enabledCapCount;
};

extern FfState ffState;

FfMatrix& ffTop(GLenum mode);
FfMatrix ffMultiply(const FfMatrix& a, const FfMatrix& b);
// Draws the vertices (in the order GL would assemble them) with the state as it is now.
void ffResetProgram();  // forgets the program and buffers (their context is gone)
void ffSubmit(GLenum mode, const FfVertex* vertices, size_t count);
