// The walk through the three-storey office building: key-framed camera, zoom onto the
// first door, 24 doors with name plates, closing narrowing fade.
#pragma once
#include <cstdint>
#include "render/math.h"

void resetOffice();                    // the view never placed
void stepOffice(int32_t localTime);    // places the view (placeOfficeCamera)
void drawOffice(int32_t localTime);    // from the last placed view

// Where the camera looks from and to.
struct OfficeView {
    Vector3 eye, target;
};

// The key-framed path at local time t; false when no window holds t (t >= 21314).
bool officeCameraAt(int32_t t, OfficeView& view);
// The view a frame at t uses, kept between frames: the path where it holds t, else the
// last view the path gave (the path's end view if it never gave one).
OfficeView placeOfficeCamera(int32_t t);
// The field of view a frame at t sets; false when it keeps the timeline's 90 degrees.
bool officeFieldOfView(int32_t t, float& fov);
// The closing black fade's alpha; false before the fade starts (no quad at all).
bool officeFadeAlpha(int32_t t, float& alpha);
// The 24 doors of both floors in the current frame (world coordinates of the building).
void drawOfficeDoors();
