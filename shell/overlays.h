// Projection set-ups, the full-screen fade quad, the loading-image overlay and the window
// title. Every routine leaves the modelview current and holding the identity.
#pragma once
#include <cstddef>
#include <cstdint>

void setOrtho2D();
void setPerspective(float fov);      // aspect 4/3, near 0.1, far 5000
void setPerspectiveNear(float fov);  // aspect 4/3, near 0.5, far 80
void fadeScreen(float red, float green, float blue, float alpha, float fov);
void drawLoadingImage();
// One quad over the whole 800x600 overlay space (the caller has begun nothing).
void emitScreenQuad();

// "Ostrel | %d ms [%d] | %3.0f fps | by Vantor"; a frame rate that is not finite shows as 0.
void formatTitle(char* buffer, size_t size, int32_t ms, int32_t bracket, float fps);
void updateTitle(int32_t ms, float fps);
