// The window title line: music time, the credits scene's local time and the frame rate.
#pragma once
#include <cstddef>
#include <cstdint>

// "Ostrel | %d ms [%d] | %3.0f fps | by Vantor"; a frame rate that is not finite shows as 0.
void formatTitle(char* buffer, size_t size, int32_t ms, int32_t bracket, float fps);
void updateTitle(int32_t ms, float fps);
