// Placeholder until this part is built.
#include "shell/overlays.h"

void setOrtho2D() {}
void setPerspective(float) {}
void setPerspectiveNear(float) {}
void fadeScreen(float, float, float, float, float) {}
void drawLoadingImage() {}
void formatTitle(char*, size_t, int32_t, int32_t, float) {}
void updateTitle(int32_t, float) {}
