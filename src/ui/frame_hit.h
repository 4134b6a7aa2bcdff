#pragma once
// Hit rules shared by the frame image and the animated sprite: inside the rectangle the
// source spans at the draw position (far edges included) while enabled, and a hit on the
// pixels of the source rectangle's first frame.
#include "ui/my_object.h"

// Enabled and draw x <= x <= draw x + source width, likewise for y.
bool FramePtIn(const MyObject& object, int x, int y);
// `object` when enabled, with a picture that is hit at (x - draw x + source left,
// y - draw y + source top); else null.
MyObject* FrameHitTest(MyObject& object, int x, int y);
