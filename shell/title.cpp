// The window title line, rewritten once per main-loop pass.
#include "shell/title.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/display.h"
#include "shell/timeline.h"

void formatTitle(char* buffer, size_t size, int32_t ms, int32_t bracket, float fps) {
    double shown = std::isfinite(fps) ? double(fps) : 0.0;  // musicTime 0 gives no rate yet
    std::snprintf(buffer, size, "Ostrel | %d ms [%d] | %3.0f fps | by Vantor", ms, bracket, shown);
}

void updateTitle(int32_t ms, float fps) {
    std::vector<char> buffer(4096);
    formatTitle(buffer.data(), buffer.size(), ms, creditsTime, fps);
    displaySetTitle(buffer.data());
}
