// The page draws its picture at the canvas's size: the fixed-function layer over WebGL keeps
// no offscreen buffer of its own, so the picture buffer is reported missing here.
#include "platform/picture_buffer.h"

bool pictureBufferSupported() { return false; }
bool pictureBufferBegin(int, int) { return false; }
void pictureBufferEnd(int, int, int, int, int, int) {}
