// The GLU calls the show uses, on the fixed-function layer over OpenGL ES 3.
#pragma once
#include "platform/ffgl/ffgl.h"

#define gluPerspective ffPerspective
#define gluLookAt ffLookAt
#define gluBuild2DMipmaps ffBuild2DMipmaps
