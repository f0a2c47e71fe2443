// Context calls that end the pending draw first: they clear, copy or read the frame, or change
// state the pending vertices are to be drawn with.
#include "platform/ffgl/state.h"

// Defines ff<name> to draw the pending vertices with the state they were queued under, then make
// the matching context call: FF_FLUSHING(Clear, ...) gives an ffClear(mask) that runs ffFlush()
// and then glClear(mask).
#define FF_FLUSHING(name, parameters, arguments) \
    void ff##name parameters {                   \
        ffFlush();                               \
        gl##name arguments;                      \
    }

// Clears and copies read or overwrite the frame, Finish waits on it, and the rest change state the
// pending run would be drawn with, so in each case the flush must come first.
FF_FLUSHING(Clear, (GLbitfield mask), (mask))
FF_FLUSHING(ClearColor, (GLfloat r, GLfloat g, GLfloat b, GLfloat a), (r, g, b, a))
FF_FLUSHING(Viewport, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))
FF_FLUSHING(Scissor, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))
FF_FLUSHING(DepthFunc, (GLenum func), (func))
FF_FLUSHING(DepthMask, (GLboolean flag), (flag))
FF_FLUSHING(CullFace, (GLenum mode), (mode))
FF_FLUSHING(FrontFace, (GLenum mode), (mode))
FF_FLUSHING(TexParameteri, (GLenum target, GLenum name, GLint value), (target, name, value))
FF_FLUSHING(DeleteTextures, (GLsizei count, const GLuint* textures), (count, textures))
FF_FLUSHING(CopyTexImage2D,
            (GLenum target, GLint level, GLenum format, GLint x, GLint y, GLsizei width,
             GLsizei height, GLint border),
            (target, level, format, x, y, width, height, border))
FF_FLUSHING(CopyTexSubImage2D,
            (GLenum target, GLint level, GLint xOffset, GLint yOffset, GLint x, GLint y,
             GLsizei width, GLsizei height),
            (target, level, xOffset, yOffset, x, y, width, height))
FF_FLUSHING(Finish, (), ())
