// The timeline picks the right window and hands its scene the right local time at every bound,
// including the remainder wrap-arounds on the last millisecond of some windows.
#include <gtest/gtest.h>

#include "shell/timeline.h"

TEST(Timeline, WindowsAndLocalTimesAtTheirBounds) {
    struct Case {
        int32_t t;
        int window;
        int32_t local;
    };
    const Case cases[] = {
        {0, 0, 0},           {1332, 0, 1332},     {1333, 0, 0},        {21386, 0, 58},
        {21387, 1, 0},       {32045, 1, 10658},   {32046, 1, 0},       // wraps to the start
        {32047, 2, 1},       {53358, 2, 21312},
        {53359, 3, 10659},   {64001, 3, 21301},   {64002, 3, 10659},   // wraps
        {64003, 4, 1},       {87995, 4, 23993},   {87996, 4, 0},       // wraps
        {87997, 5, 87997},   {109311, 5, 109311},
        {109312, 6, 0},      {130623, 6, 21311},  {130624, 6, 0},      // wraps
        {130625, 7, 1},      {151940, 7, 21316},
        {151941, 8, 0},      {160704, 8, 8763},
        {160705, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(timelineWindow(c.t), c.window);
        if (c.window >= 0) {
            EXPECT_EQ(timelineLocalTime(c.window, c.t), c.local);
        }
    }
}

// The truncating remainder keeps the dividend's sign: -32046 % 21332 is -10714.
TEST(Timeline, CreditsTimeIsNegativeBeforeTheCredits) {
    EXPECT_EQ(timelineLocalTime(2, 0), -10714);
    EXPECT_EQ(timelineLocalTime(2, 32045), -1);
    EXPECT_EQ(timelineLocalTime(2, 32046), 0);
}

TEST(Timeline, WindowsFollowEachOtherWithoutGaps) {
    for (int window = 1; window < 9; ++window) {
        int32_t start = timelineWindowStart(window);
        EXPECT_EQ(timelineWindow(start - 1), window - 1);
        EXPECT_EQ(timelineWindow(start), window);
    }
}
