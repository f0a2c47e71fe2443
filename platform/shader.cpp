// Shader compilation with its log on failure.
#define GL_GLEXT_PROTOTYPES
#include "platform/shader.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdio>

// Returns the new shader's name once it compiles, and 0 otherwise, so callers test for zero before
// attaching it.
unsigned compileShader(unsigned kind, const char* source, const char* label) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    // GL cuts the log to fit these 1024 bytes, terminator included; starting empty keeps the print
    // well formed if nothing is written.
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    std::fprintf(stderr, "%s: %s\n", label, log);
    glDeleteShader(shader);
    return 0;
}
