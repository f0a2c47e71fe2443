// Shader compilation shared by the zoom blur (render/) and the fixed-function layer over
// OpenGL ES (platform/ffgl): GL calls only, no window. It sits in platform/ because both may
// include it there; render/ includes platform/, never the other way.
#pragma once

// Where the fixed-function layer over OpenGL ES feeds vertices; a program of the caller's drawn
// through it reads positions and texture coordinates from these attribute locations.
enum FixedFunctionAttribute { kAttributePosition, kAttributeNormal, kAttributeColour, kAttributeTexCoord };

// Compiles one stage (GL_VERTEX_SHADER or GL_FRAGMENT_SHADER); on failure prints the log
// after `label` to stderr, deletes the shader and returns 0.
unsigned compileShader(unsigned kind, const char* source, const char* label);
