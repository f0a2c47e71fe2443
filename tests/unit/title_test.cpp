// The window title line: music time, the credits scene's local time (negative before the
// credits first start) and the frame rate, which shows 0 while there is no rate yet.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shell/title.h"

TEST(Title, FormatsTimeCreditsTimeAndRate) {
    struct Case { int32_t ms, bracket; float fps; const char* expected; };
    const Case cases[] = {
        {0, -32046, 0.0f, "Ostrel | 0 ms [-32046] |   0 fps | by Vantor"},
        {0, -32046, std::numeric_limits<float>::infinity(), "Ostrel | 0 ms [-32046] |   0 fps | by Vantor"},
        {0, -32046, std::nanf(""), "Ostrel | 0 ms [-32046] |   0 fps | by Vantor"},
        {1539, -9175, 14.2f, "Ostrel | 1539 ms [-9175] |  14 fps | by Vantor"},
        {70000, 16622, 59.6f, "Ostrel | 70000 ms [16622] |  60 fps | by Vantor"},
        {160705, 667, 1234.4f, "Ostrel | 160705 ms [667] | 1234 fps | by Vantor"},
    };
    for (const Case& c : cases) {
        char title[128];
        formatTitle(title, sizeof title, c.ms, c.bracket, c.fps);
        EXPECT_STREQ(title, c.expected);
    }
}
