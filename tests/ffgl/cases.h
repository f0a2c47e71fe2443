// Drawing cases for the fixed-function layer's pixel test. cases.cpp is compiled twice: once
// against desktop GL (Mesa's own fixed-function pipeline) and once against the layer over
// OpenGL ES 3, under the names below.
#pragma once

constexpr int kCaseEdge = 128;  // every case draws a frame of this many pixels square
constexpr int kCaseCount = 7;
extern const char* const kCaseNames[kCaseCount];

void drawCaseDesktop(int index);
void drawCaseLayer(int index);

// Matrices read back after a run of projection and modelview calls: 4 matrices of 16.
constexpr int kMatrixValues = 64;
void readMatricesDesktop(float* out);
void readMatricesLayer(float* out);
