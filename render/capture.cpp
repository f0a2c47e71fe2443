// Capture and zoom blur: the scene is drawn into the capture square at the picture's lower-left
// corner (512x512 at 800x600), copied into captureTextures[slot], and composited over the
// cleared picture as a stack of
// progressively magnified additive layers. The one-pass shader blur is drawn only over the
// tiles the capture's lit pixels can reach. Also the picture's colour inversion.
// Leaves texturing on, blending off, the depth test on and the given perspective.
#include "render/capture.h"

#include <GL/gl.h>

#include <vector>

#include "render/blur_shader.h"
#include "render/blur_tiles.h"
#include "render/emit.h"
#include "render/frame.h"
#include "render/scenedata.h"
#include "render/overlays.h"

namespace {
int capturedEdge[1];  // the size each capture texture was last given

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

// Layer quads span the overlay space, which the viewport maps onto the picture.
void drawLayer(float a, float alpha) {
    float b = 1 - a;
    glColor4f(1, 1, 1, alpha);
    glPushMatrix();
    glBegin(GL_QUADS);
    glTexCoord2f(a, a);
    glVertex2f(0, 0);
    glTexCoord2f(a, b);
    glVertex2f(0, kOverlayHeight);
    glTexCoord2f(b, b);
    glVertex2f(kOverlayWidth, kOverlayHeight);
    glTexCoord2f(b, a);
    glVertex2f(kOverlayWidth, 0);
    glEnd();
    glPopMatrix();
}

struct LayerInsets {
    float values[64];
};

// Layer i shows the centred square [a, 1 - a] of the capture, a = i * insetStep.
LayerInsets layerInsets(const BlurMode& mode) {
    LayerInsets insets;
    for (int i = 0; i < mode.layers; ++i) insets.values[i] = float(i) * mode.insetStep;
    return insets;
}

// The frame rectangles the blur of the capture just drawn can light, from its pixels.
// Rectangles are in picture pixels.
std::vector<ScreenRect> litRects(const BlurMode& mode, const LayerInsets& insets) {
    const FrameLayout& frame = frameLayout();
    const int edge = frame.captureEdge;
    static std::vector<uint8_t> pixels;
    pixels.resize(size_t(edge) * edge * 4);
    glReadPixels(frame.pictureX, frame.pictureY, edge, edge, GL_BGRA, GL_UNSIGNED_BYTE,
                 pixels.data());
    return blurRects(pixels.data(), edge, insets.values, mode.layers,
                     {frame.pictureWidth, frame.pictureHeight});
}

bool coversPicture(const std::vector<ScreenRect>& rects) {
    const FrameLayout& frame = frameLayout();
    return rects.size() == 1 && rects[0].width == frame.pictureWidth &&
           rects[0].height == frame.pictureHeight;
}

// The texture keeps its storage while the capture keeps its size: copying then replaces all of
// level 0 without allocating it again. A new size (the frame was resized) allocates anew.
void copyCapture(int slot) {
    const FrameLayout& frame = frameLayout();
    const int edge = frame.captureEdge;
    glBindTexture(GL_TEXTURE_2D, captureTextures[slot]);
    if (capturedEdge[slot] == edge) {
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, frame.pictureX, frame.pictureY, edge, edge);
    } else {
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, frame.pictureX, frame.pictureY, edge, edge, 0);
        capturedEdge[slot] = edge;
    }
}

// The shader writes opaque pixels; where it is not drawn the frame must hold the same black.
void clearOpaqueBlack() {
    float previous[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, previous);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(previous[0], previous[1], previous[2], previous[3]);
}

void drawShaderBlurIn(const std::vector<ScreenRect>& rects, const BlurMode& mode,
                      const LayerInsets& insets, uint32_t texture) {
    glDisable(GL_BLEND);  // the shader writes the saturated sum itself
    const FrameLayout& frame = frameLayout();
    glEnable(GL_SCISSOR_TEST);
    for (const ScreenRect& rect : rects) {
        glScissor(frame.pictureX + rect.x, frame.pictureY + rect.y, rect.width, rect.height);
        drawShaderBlur(mode.layers, insets.values, mode.layerAlpha, texture);
    }
    glDisable(GL_SCISSOR_TEST);
}

// Stretched over the frame, the layers sum over the cleared frame.
void drawBlur(const BlurMode& mode, const LayerInsets& insets, uint32_t texture,
              const std::vector<ScreenRect>& rects) {
    glPushMatrix();
    glDisable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, texture);
    setOrtho2D();
    if (blurPath() == BlurPath::Shader) {
        drawShaderBlurIn(rects, mode, insets, texture);
    } else {
        for (int i = 0; i < mode.layers; ++i) drawLayer(insets.values[i], mode.layerAlpha);
    }
    setPerspective(90);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glPopMatrix();
}
}  // namespace

void createCaptureTextures() {
    const int edge = frameLayout().captureEdge;
    createRenderTexture(captureTextures, edge, 3, GL_RGB, 0);
    capturedEdge[0] = edge;
}

void beginCapture(float fov) {
    setPerspective(fov);
    glPushMatrix();
    const FrameLayout& frame = frameLayout();
    glViewport(frame.pictureX, frame.pictureY, frame.captureEdge, frame.captureEdge);
}

void endCapture(int slot, int mode, float fov) {
    copyCapture(slot);
    const BlurMode* blur = findBlurMode(mode);
    // The one-pass blur writes every pixel it is drawn over, so only the layered sum and the
    // tiles the blur leaves out need the frame cleared.
    std::vector<ScreenRect> rects;
    const LayerInsets insets = blur ? layerInsets(*blur) : LayerInsets{};
    bool onePass = blur && blurPath() == BlurPath::Shader;
    if (onePass) rects = litRects(*blur, insets);
    if (onePass && !coversPicture(rects)) clearOpaqueBlack();
    glClear(onePass ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    setPictureViewport();
    glPopMatrix();
    glPushMatrix();
    glBlendFunc(GL_ONE, GL_ONE);
    if (blur) drawBlur(*blur, insets, captureTextures[slot], rects);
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
