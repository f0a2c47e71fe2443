// The window procedure: key table, activation flag, the close request (music stopped, quit
// queued) and the system commands it swallows.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/music.h"
#include "shell/window.h"

namespace {
WindowMessage message(WindowMessageKind kind, int key = 0, bool minimized = false) {
    return {kind, key, minimized};
}

bool quitQueued() {
    WindowMessage next;
    return displayPollMessage(&next) && next.kind == WindowMessageKind::Quit;
}
}  // namespace

TEST(WindowProc, KeysFollowDownAndUp) {
    const int keysUsed[] = {kKeyEscape, 'A', 0, 255};
    for (int key : keysUsed) {
        windowProc(message(WindowMessageKind::KeyDown, key));
        EXPECT_EQ(keys[key], 1) << key;
        windowProc(message(WindowMessageKind::KeyUp, key));
        EXPECT_EQ(keys[key], 0) << key;
    }
    windowProc(message(WindowMessageKind::KeyDown, -1));  // out of the table: ignored
    windowProc(message(WindowMessageKind::KeyDown, 256));
    for (int key = 0; key < 256; ++key) EXPECT_EQ(keys[key], 0) << key;
}

TEST(WindowProc, OnlyMinimisingStopsDrawing) {
    EXPECT_EQ(windowActive, 1);  // drawing from the start
    windowProc(message(WindowMessageKind::Activate, 0, true));
    EXPECT_EQ(windowActive, 0);
    windowProc(message(WindowMessageKind::Activate, 0, false));  // restored, or focus changes
    EXPECT_EQ(windowActive, 1);
}

TEST(WindowProc, SystemCommandChangesNothing) {
    windowProc(message(WindowMessageKind::SystemCommand));
    EXPECT_EQ(windowActive, 1);
    EXPECT_EQ(keys[kKeyEscape], 0);
    EXPECT_FALSE(quitQueued());
}

TEST(WindowProc, CloseStopsTheMusicAndQueuesQuit) {
    musicPlay();  // no sound output opened: the clock runs on its own
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    windowProc(message(WindowMessageKind::Close));
    const int32_t stoppedAt = musicPositionMs();
    EXPECT_GE(stoppedAt, 20);
    EXPECT_TRUE(quitQueued());
    EXPECT_FALSE(quitQueued());  // one quit per close
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(musicPositionMs(), stoppedAt);
}
