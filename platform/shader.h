// Shader compilation shared by the zoom blur and the fixed-function layer.
#pragma once

// Where the fixed-function layer over OpenGL ES feeds vertices; a program of the caller's drawn
// through it reads positions and texture coordinates from these attribute locations.
enum FixedFunctionAttribute { kAttributePosition, kAttributeNormal, kAttributeColour, kAttributeTexCoord };

// Compiles one stage (GL_VERTEX_SHADER or GL_FRAGMENT_SHADER); on failure prints the log
// after `label` to stderr, deletes the shader and returns 0.
unsigned compileShader(unsigned kind, const char* source, const char* label);
