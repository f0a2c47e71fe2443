// Whether geometry can reach the picture: the six clip planes of the current projection and
// modelview as rows that are positive inside, and a test for a ball wholly outside one of them.
// Something wholly outside one plane gives no fragment, so leaving it out keeps every pixel.
// Reads the GL matrices; changes no GL state.
#pragma once
#include "render/math.h"

// Rows of projection x modelview, in double: w + z and w - z (near and far), then w + x, w - x,
// w + y and w - y (the sides).
struct ClipRows {
    double rows[6][4];
};

ClipRows currentClipRows();
// A ball of `radius` round `centre` (object space of the matrices the rows came from) lies
// wholly outside one plane by more than `margin` clip-space units (by default a distance
// kept from a plane so that rounding cannot put a side wrong).
constexpr double kViewCullMargin = 0.01;
bool ballOutsideView(const ClipRows& planes, Vector3 centre, float radius,
                     double margin = kViewCullMargin);
