// OpenGL ES 3 declares the shader entry points itself.
#pragma once
#include "platform/ffgl/ffgl.h"
