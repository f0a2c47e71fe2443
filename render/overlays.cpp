// Projections, the full-picture fade quad and the loading image. Overlays use an 800x600
// orthographic space with the origin at the bottom left, quads at depth 0; the viewport maps
// it onto the picture, whatever the frame's size.
#include "render/overlays.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "render/frame.h"
#include "render/show_state.h"

namespace {
void setProjection(float fov, float nearPlane, float farPlane) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(fov, 1.3333333333333333, double(nearPlane), double(farPlane));
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

}  // namespace

void emitScreenQuad() {
    glBegin(GL_QUADS);
    glVertex2f(0, 0);
    glVertex2f(0, kOverlayHeight);
    glVertex2f(kOverlayWidth, kOverlayHeight);
    glVertex2f(kOverlayWidth, 0);
    glEnd();
}

void setOrtho2D() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kOverlayWidth, 0, kOverlayHeight, 0, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void setPerspective(float fov) { setProjection(fov, 0.1f, 5000); }
void setPerspectiveNear(float fov) { setProjection(fov, 0.5f, 80); }

// Alpha outside 0..1 is clamped by GL's colour path, which the ramps rely on.
void fadeScreen(float red, float green, float blue, float alpha, float fov) {
    setOrtho2D();
    glPushMatrix();
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(red, green, blue, alpha);
    emitScreenQuad();
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glPopMatrix();
    setPerspective(fov);
}

// Leaves the orthographic projection in place.
void drawLoadingImage() {
    glDisable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_BLEND);
    setOrtho2D();
    glPushMatrix();
    glTranslatef(0, 0, 0);
    glColor4f(1, 1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, loadingTexture);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex2f(0, 0);
    glTexCoord2f(0, 0);
    glVertex2f(0, kOverlayHeight);
    glTexCoord2f(1, 0);
    glVertex2f(kOverlayWidth, kOverlayHeight);
    glTexCoord2f(1, 1);
    glVertex2f(kOverlayWidth, 0);
    glEnd();
    glPopMatrix();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}
