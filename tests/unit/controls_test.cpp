// The players' keys: a table of what each key asks for from a music time, paused or not, and
// how a burst of key messages within one frame leaves one target (a held key never queues
// catch-ups), with nothing done before the controls are armed.
#include <gtest/gtest.h>

#include "render/show_state.h"
#include "shell/controls.h"
#include "shell/timeline.h"

namespace {
constexpr double kPeriod60 = 1000.0 / 60;

WindowMessage keyDown(int key, bool repeat = false) {
    WindowMessage message = {WindowMessageKind::KeyDown, key, false};
    message.repeat = repeat;
    return message;
}
}  // namespace

TEST(Controls, WhatEachKeyAsksFor) {
    struct Case {
        int key;
        int32_t t;
        bool paused;
        KeyEffect effect;
        int32_t target;
    };
    const Case cases[] = {
        {kKeySpace, 70000, false, KeyEffect::TogglePause, 70000},
        {kKeyP, 70000, true, KeyEffect::TogglePause, 70000},
        {kKeyRight, 70000, false, KeyEffect::Seek, 75000},
        {kKeyRight, 158000, false, KeyEffect::Seek, 163000},  // past the end: the show ends
        {kKeyLeft, 70000, false, KeyEffect::Seek, 65000},
        {kKeyLeft, 3000, false, KeyEffect::Seek, 0},
        {kKeyPageDown, 70000, false, KeyEffect::Seek, 87997},  // office -> pulse
        {kKeyPageDown, 0, false, KeyEffect::Seek, 21387},
        {kKeyPageDown, 155000, false, KeyEffect::Seek, kShowEndMs},  // from the last scene
        {kKeyPageUp, 70000, false, KeyEffect::Seek, 53359},  // office -> second city
        {kKeyPageUp, 64003, false, KeyEffect::Seek, 53359},
        {kKeyPageUp, 10000, false, KeyEffect::Seek, 0},
        {kKeyHome, 120000, true, KeyEffect::Seek, 0},
        {kKeyComma, 70000, true, KeyEffect::Seek, 69983},
        {kKeyComma, 10, true, KeyEffect::Seek, 0},
        {kKeyPeriod, 70000, true, KeyEffect::Step, 70017},
        {kKeyComma, 70000, false, KeyEffect::None, 70000},  // frame steps only while paused
        {kKeyPeriod, 70000, false, KeyEffect::None, 70000},
        {'A', 70000, false, KeyEffect::None, 70000},
        {kKeyEscape, 70000, false, KeyEffect::None, 70000},  // the window procedure's
    };
    for (const Case& c : cases) {
        const KeyAction action = controlKeyAction(c.key, c.t, c.paused, kPeriod60);
        EXPECT_EQ(int(action.effect), int(c.effect)) << "key " << c.key << " at " << c.t;
        if (action.effect != KeyEffect::None && action.effect != KeyEffect::TogglePause) {
            EXPECT_EQ(action.target, c.target) << "key " << c.key << " at " << c.t;
        }
    }
}

TEST(Controls, KeysOfOneFrameLeaveOneTargetAndNothingBeforeTheShow) {
    musicTime = 70000;
    controlsArm(false);
    controlsMessage(keyDown(kKeyRight), 0);
    EXPECT_EQ(int(controlsTakeFrame(0).kind), int(FrameKind::Play)) << "keys before the show";
    EXPECT_FALSE(controlsBarShown(0));

    controlsArm(true);
    // A held Right: the press and its repeats within one frame move one target on.
    controlsMessage(keyDown(kKeyRight), 1000);
    controlsMessage(keyDown(kKeyRight, true), 1030);
    controlsMessage(keyDown(kKeyRight, true), 1060);
    FrameControl frame = controlsTakeFrame(1070);
    EXPECT_EQ(int(frame.kind), int(FrameKind::Seek));
    EXPECT_EQ(frame.target, 85000);
    EXPECT_EQ(frame.askedAtMs, 1000);
    EXPECT_EQ(int(controlsTakeFrame(1080).kind), int(FrameKind::Play)) << "taken once";

    // Home then Page Down within a frame: the newest target wins, counted from the waiting one.
    controlsMessage(keyDown(kKeyHome), 2000);
    controlsMessage(keyDown(kKeyPageDown), 2010);
    frame = controlsTakeFrame(2020);
    EXPECT_EQ(frame.target, 21387);

    // Right past the end ends the show.
    musicTime = 158000;
    controlsMessage(keyDown(kKeyRight), 3000);
    EXPECT_EQ(int(controlsTakeFrame(3010).kind), int(FrameKind::End));

    // The bar shows after a control and hides 2.5 s after the last.
    EXPECT_TRUE(controlsBarShown(3000 + kBarShownMs - 1));
    EXPECT_FALSE(controlsBarShown(3000 + kBarShownMs));
}

TEST(Controls, PausedThePictureIsHeldUntilSomethingOnItChanges) {
    musicTime = 40000;
    controlsArm(true);
    controlsMessage(keyDown(kKeySpace), 10000);
    ASSERT_TRUE(controlsPaused());
    EXPECT_EQ(int(controlsTakeFrame(10010).kind), int(FrameKind::Redraw)) << "the bar comes up";
    EXPECT_EQ(int(controlsTakeFrame(10020).kind), int(FrameKind::Hold));
    EXPECT_EQ(int(controlsTakeFrame(10000 + kBarShownMs).kind), int(FrameKind::Redraw))
        << "the bar goes";
    EXPECT_EQ(int(controlsTakeFrame(10000 + kBarShownMs + 10).kind), int(FrameKind::Hold));
    controlsMessage(keyDown(kKeyPeriod), 20000);
    const FrameControl frame = controlsTakeFrame(20010);
    EXPECT_EQ(int(frame.kind), int(FrameKind::Step));
    EXPECT_EQ(frame.target, 40017);
    controlsMessage(keyDown(kKeySpace), 21000);
    EXPECT_FALSE(controlsPaused());
    EXPECT_EQ(int(controlsTakeFrame(21010).kind), int(FrameKind::Play));
}
