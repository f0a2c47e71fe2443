// Projection set-ups, the full-picture fade quad and the loading-image overlay. Every routine
// leaves the modelview current and holding the identity.
#pragma once

void setOrtho2D();
void setPerspective(float fov);      // aspect 4/3, near 0.1, far 5000
void setPerspectiveNear(float fov);  // aspect 4/3, near 0.5, far 80
void fadeScreen(float red, float green, float blue, float alpha, float fov);
void drawLoadingImage();
// One quad over the whole 800x600 overlay space, which is the picture (the caller has begun
// nothing).
void emitScreenQuad();
