// The room of swinging object groups and textured spheres.
#pragma once
#include <cstdint>

#include "render/math.h"

extern Vector3 roomEye, roomTarget;  // written by each frame's camera step

// The object groups' swing in degrees at an absolute music time: -180..180, period 7200 ms.
float roomSwingAngle(int32_t musicTime);

void drawObjectGroup();
void drawRoomContents();
void resetRoom();
void stepRoom(uint32_t localTime);  // places the camera on its arcs
void drawRoom();                    // from the stepped camera
