// Frame read-back and stand-in textures for GL tests.
#include <GL/gl.h>

#include "render/frame.h"
#include "render/show_state.h"
#include "shell/timeline.h"
#include "tests/support/gl_test.h"

// Sizes the frame from the current frame layout rather than the surface, so a resized frame reads
// back at its own size.
Frame readFrame() {
    const FrameLayout& layout = frameLayout();
    Frame frame{layout.width, layout.height,
                std::vector<uint8_t>(size_t(layout.width) * layout.height * 3)};
    // Rows of width*3 bytes need not be a multiple of four, so packing is set to one byte to keep
    // rows tight.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, layout.width, layout.height, GL_RGB, GL_UNSIGNED_BYTE, frame.rgb.data());
    return frame;
}

// Leaves the new texture bound to GL_TEXTURE_2D.
uint32_t solidTexture(uint8_t red, uint8_t green, uint8_t blue) {
    const uint8_t texel[3] = {red, green, blue};
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, texel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return name;
}

void renderShowAt(int32_t t) {
    musicTime = t;
    renderFrame();
    // Waits until the frame is fully drawn, so a following read-back sees it complete.
    glFinish();
}
