// Projections, the full-screen fade quad, the loading image and the title line. Overlays use
// an 800x600 orthographic space with the origin at the bottom left, quads at depth 0.
#include "shell/overlays.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/display.h"
#include "shell/show.h"
#include "shell/timeline.h"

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
    glVertex2f(0, 600);
    glVertex2f(800, 600);
    glVertex2f(800, 0);
    glEnd();
}

void setOrtho2D() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 800, 0, 600, 0, 1);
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
    glVertex2f(0, 600);
    glTexCoord2f(1, 0);
    glVertex2f(800, 600);
    glTexCoord2f(1, 1);
    glVertex2f(800, 0);
    glEnd();
    glPopMatrix();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

void formatTitle(char* buffer, size_t size, int32_t ms, int32_t bracket, float fps) {
    double shown = std::isfinite(fps) ? double(fps) : 0.0;  // musicTime 0 gives no rate yet
    std::snprintf(buffer, size, "Ostrel | %d ms [%d] | %3.0f fps | by Vantor", ms, bracket, shown);
}

void updateTitle(int32_t ms, float fps) {
    std::vector<char> buffer(4096);
    formatTitle(buffer.data(), buffer.size(), ms, creditsTime, fps);
    displaySetTitle(buffer.data());
}
