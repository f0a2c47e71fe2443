// Offscreen picture buffer on desktop GL: an RGBA8 colour and a 24-bit depth renderbuffer in
// one framebuffer object, blitted into the window's buffer with linear filtering.
// Leaves the window's buffer (framebuffer 0) bound for reading and drawing after each use.
#define GL_GLEXT_PROTOTYPES
#include "platform/picture_buffer.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdlib>
#include <cstring>

namespace {
struct {
    GLuint framebuffer = 0, colour = 0, depth = 0;
    int width = 0, height = 0;
} state;

bool hasExtension(const char* name) {
    const char* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!list) return false;  // core contexts list them one by one; ours are compatibility ones
    const size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + length, name))
        if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
    return false;
}

// The buffers live until the context closes or the picture needs another size.
void releaseBuffers() {
    if (state.framebuffer) glDeleteFramebuffers(1, &state.framebuffer);
    if (state.colour) glDeleteRenderbuffers(1, &state.colour);
    if (state.depth) glDeleteRenderbuffers(1, &state.depth);
    state = {};
}

bool makeBuffers(int width, int height) {
    releaseBuffers();
    glGenFramebuffers(1, &state.framebuffer);
    glGenRenderbuffers(1, &state.colour);
    glGenRenderbuffers(1, &state.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, state.colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, state.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, state.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, state.colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, state.depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        releaseBuffers();
        return false;
    }
    state.width = width;
    state.height = height;
    return true;
}
}  // namespace

bool pictureBufferSupported() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version && std::atoi(version) >= 3) return true;
    return hasExtension("GL_ARB_framebuffer_object");
}

bool pictureBufferBegin(int width, int height) {
    if ((width != state.width || height != state.height || !state.framebuffer) &&
        !makeBuffers(width, height))
        return false;
    glBindFramebuffer(GL_FRAMEBUFFER, state.framebuffer);
    return true;
}

void pictureBufferEnd(int x, int y, int width, int height, int windowWidth, int windowHeight) {
    GLint scissorBox[4];
    glGetIntegerv(GL_SCISSOR_BOX, scissorBox);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The bars only: the blit writes every pixel of the rectangle.
    glEnable(GL_SCISSOR_TEST);
    const int bars[4][4] = {{0, 0, x, windowHeight},
                            {x + width, 0, windowWidth - x - width, windowHeight},
                            {x, 0, width, y},
                            {x, y + height, width, windowHeight - y - height}};
    for (const auto& bar : bars) {
        if (bar[2] <= 0 || bar[3] <= 0) continue;
        glScissor(bar[0], bar[1], bar[2], bar[3]);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, state.framebuffer);
    glBlitFramebuffer(0, 0, state.width, state.height, x, y, x + width, y + height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
