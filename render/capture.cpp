// Capture and zoom blur: the scene is drawn into the lower-left 512x512 of the back buffer,
// copied into captureTextures[slot], and composited over the cleared frame as a stack of
// progressively magnified additive layers. Also the full-frame colour inversion.
// Leaves texturing on, blending off, the depth test on and the given perspective.
#include "render/capture.h"

#include <GL/gl.h>

#include "render/blur_shader.h"
#include "render/scenedata.h"
#include "shell/overlays.h"

namespace {
struct BlurMode {
    int code;
    int layers;
    float insetStep;
    float layerAlpha;
};

const BlurMode kBlurModes[] = {
    {kBlurModeH, 14, 0.01f, 0.071428575f},
    {kBlurModeG, 9, 0.03f, 0.11111111f},
    {kBlurModeF, 50, 0.01f, 0.04f},
};

const BlurMode* findBlurMode(int code) {
    for (const BlurMode& mode : kBlurModes)
        if (mode.code == code) return &mode;
    return nullptr;
}

void drawLayer(float a, float alpha) {
    float b = 1 - a;
    glColor4f(1, 1, 1, alpha);
    glPushMatrix();
    glBegin(GL_QUADS);
    glTexCoord2f(a, a);
    glVertex2f(0, 0);
    glTexCoord2f(a, b);
    glVertex2f(0, 600);
    glTexCoord2f(b, b);
    glVertex2f(800, 600);
    glTexCoord2f(b, a);
    glVertex2f(800, 0);
    glEnd();
    glPopMatrix();
}

// Layer i shows the centred square [a, 1 - a] of the capture, a = i * insetStep, stretched
// over the frame; the composite is the sum of the layers over the cleared frame.
void drawBlur(const BlurMode& mode, uint32_t texture) {
    glPushMatrix();
    glDisable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, texture);
    setOrtho2D();
    float insets[64];
    for (int i = 0; i < mode.layers; ++i) insets[i] = float(i) * mode.insetStep;
    if (blurPath() == BlurPath::Shader) {
        glDisable(GL_BLEND);  // the shader writes the saturated sum itself
        drawShaderBlur(mode.layers, insets, mode.layerAlpha, texture);
    } else {
        for (int i = 0; i < mode.layers; ++i) drawLayer(insets[i], mode.layerAlpha);
    }
    setPerspective(90);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glPopMatrix();
}
}  // namespace

void beginCapture(float fov) {
    setPerspective(fov);
    glPushMatrix();
    glViewport(0, 0, captureSize, captureSize);
}

void endCapture(int slot, int mode, float fov) {
    // The capture texture was made 512x512 RGB at start-up: copying into it replaces all of
    // level 0 without allocating it again.
    glBindTexture(GL_TEXTURE_2D, captureTextures[slot]);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, captureSize, captureSize);
    const BlurMode* blur = findBlurMode(mode);
    // The one-pass blur writes every pixel, so only the layered sum needs a black frame.
    bool writesEveryPixel = blur && blurPath() == BlurPath::Shader;
    glClear(writesEveryPixel ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, 800, 600);
    glPopMatrix();
    glPushMatrix();
    glBlendFunc(GL_ONE, GL_ONE);
    if (blur) drawBlur(*blur, captureTextures[slot]);
    glBlendFunc(GL_ONE, GL_ONE);
    glPopMatrix();
    setPerspective(fov);
}

void invertScreen(float fov) {
    setOrtho2D();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
    glColor4f(1, 1, 1, 1);
    emitScreenQuad();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    setPerspective(fov);
}
