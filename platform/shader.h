// Shader compilation shared by the zoom blur and the fixed-function layer.
#pragma once

// Compiles one stage (GL_VERTEX_SHADER or GL_FRAGMENT_SHADER); on failure prints the log
// after `label` to stderr, deletes the shader and returns 0.
unsigned compileShader(unsigned kind, const char* source, const char* label);
