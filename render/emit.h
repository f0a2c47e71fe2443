// Immediate-mode emission of lit and textured faces, the textured box and the empty
// render-target texture. Emitters never begin or end a primitive (drawBox brackets its own).
#pragma once
#include <cstdint>
#include "render/math.h"

struct TexCoord {
    float s, t;
};

void emitLitTriangle(Vector3 p, Vector3 q, Vector3 r);
void emitLitQuad(Vector3 p, Vector3 q, Vector3 r, Vector3 s);
void emitTexturedQuad(Vector3 p, Vector3 q, Vector3 r, Vector3 s,
                      TexCoord tp, TexCoord tq, TexCoord tr, TexCoord ts);
void drawBox(float width, float height, float depth);
void createRenderTexture(uint32_t* table, int edge, int components, uint32_t format, int slot);
