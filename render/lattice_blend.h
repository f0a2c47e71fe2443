// What one fragment of a lattice cube adds to the frame, measured on the renderer in use.
// The pulse's cubes are unlit, one colour each (every channel a generator value times
// kLatticeValueScale) with alpha kLatticeAlpha, blended additively with the depth test off.
// Seen whole from outside, a closed cube covers each of its pixels once with a front face and
// once with a back face, each fragment adding the same amount; where the blend unit adds a fixed
// amount per fragment, the front faces alone drawn with twice that amount (blend one, one) give
// the same pixels for half the fill. measureLatticeBlend() finds those amounts and checks the
// doubling on the renderer itself.
#pragma once
#include <cstdint>

constexpr float kLatticeAlpha = 0.03f;
constexpr float kLatticeValueScale = 3.0518509e-05f;  // 1/32767: a draw becomes 0..1
constexpr int kLatticeValues = 32768;                 // the generator gives 0..32767

struct LatticeBlend {
    // Every value's doubled fragment adds exactly what two fragments add.
    bool exact = false;
    // Colour and alpha of the one fragment that stands for a front and a back fragment.
    float doubled[kLatticeValues] = {};
    float doubledAlpha = 0;
    // The value's amount is the same when the colour is nudged by a few parts in a million.
    // Both paths give a cube's fragments its exact colour here, but a renderer that interpolated
    // the reference's colour could move a value next to a rounding boundary across it; such
    // values keep every face.
    bool steady[kLatticeValues] = {};
};

extern LatticeBlend latticeBlend;

// Draws test points into the lower-left of the frame and reads them back; clears the frame and
// leaves blending off and the depth test on. Needs the GL context current.
void measureLatticeBlend();
