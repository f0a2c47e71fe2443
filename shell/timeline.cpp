// Placeholder until this part is built.
#include "shell/timeline.h"

int32_t creditsTime = 0;
int32_t renderFrame() { return 1; }
int timelineWindow(int32_t) { return 0; }
const char* const kTimelineWindowNames[9] = {};
