// The frame the show draws into: its size in pixels and the 4:3 picture centred in it, with
// black bars where the frame's aspect differs. Every viewport, capture and full-frame quad
// reads the layout from here; overlays keep their 800x600 units, mapped onto the picture.
#pragma once

struct FrameLayout {
    int width, height;                 // the whole frame (window drawable, offscreen target)
    int pictureX, pictureY;            // bottom-left corner of the picture in the frame
    int pictureWidth, pictureHeight;   // the largest 4:3 rectangle that fits, at least 1x1
    int captureEdge;                   // the zoom blur's square capture: 512 at 800x600
};

constexpr int kOverlayWidth = 800;   // overlay units across the picture
constexpr int kOverlayHeight = 600;

// The layout of a frame of width x height pixels (pure arithmetic).
FrameLayout layoutFrame(int width, int height);
// Sets the frame the following drawing goes to (800x600 until set). Cheap; call it whenever
// the drawable may have changed size.
void setFrameSize(int width, int height);
const FrameLayout& frameLayout();
// glViewport over the picture.
void setPictureViewport();
// "WxH" with two whole numbers from 1 up (as on command lines); false when the text is
// anything else. Whether the GL can draw that size is a separate question.
bool parseFrameSize(const char* text, int& width, int& height);
