// The zoom blur in one full-screen pass: a GLSL 1.30 (or, over OpenGL ES, GLSL ES 3.00)
// program per blur mode makes every layer's
// texture fetch per pixel and reproduces the layered path's 8-bit blend arithmetic (each layer
// adds round(texel * A8 / 255), the sum saturates), so both paths give the same pixels.
#pragma once
#include <cstdint>

enum class BlurPath { Layered, Shader };

// Compiles the programs when the context offers GLSL 1.30 or GLSL ES 3.00; returns whether it does.
bool initBlurShader();
bool blurShaderAvailable();
void setBlurPath(BlurPath path);  // Shader falls back to Layered without either
BlurPath blurPath();

// Draws the blur of `texture` over the whole picture with blending off.
void drawShaderBlur(int layers, const float* insets, float layerAlpha, uint32_t texture);
