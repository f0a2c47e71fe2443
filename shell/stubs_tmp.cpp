// Temporary: start-up, timeline and overlays not written yet.
#include "shell/overlays.h"
#include "shell/startup.h"
#include "shell/timeline.h"
// These loaders report success without setting error, so start-up continues with nothing loaded.
bool loadShowSettings(std::string&) { return true; }
bool loadLoadingImage(std::string&) { return true; }
bool loadShowTextures(std::string&) { return true; }
void initShowParticles() {}
int32_t creditsTime = 0;
// Always 1, so the show never reports itself over.
int32_t renderFrame() { return 1; }
int timelineWindow(int32_t) { return 0; }
// Every name is null until the timeline is defined.
const char* const kTimelineWindowNames[9] = {};
void setOrtho2D() {}
void setPerspective(float) {}
void setPerspectiveNear(float) {}
void fadeScreen(float, float, float, float, float) {}
void drawLoadingImage() {}
void formatTitle(char*, size_t, int32_t, int32_t, float) {}
void updateTitle(int32_t, float) {}
