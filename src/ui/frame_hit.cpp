/*
 * Two point tests on an object: one against its drawn rectangle, the other against its picture's
 * pixels without checking that rectangle first.
 */
#include "ui/frame_hit.h"

#include "ui/my_pic.h"

bool FramePtIn(const MyObject& object, int x, int y) {
    // In 64 bits: draw position + size may pass the limits of int.
    const long long px = x;
    const long long py = y;
    const long long left = object.DrawX();
    const long long top = object.DrawY();
    return object.IsEnabled() && left <= px && px <= left + object.SrcW() && top <= py &&
           py <= top + object.SrcH();
}

MyObject* FrameHitTest(MyObject& object, int x, int y) {
    if (!object.IsEnabled() || !object.GetPic()) return nullptr;
    // Widened before subtracting, so extreme coordinates cannot overflow: x 110, draw x 100 and
    // source left 40 give picture column 50.
    const int px = MyClampedSum(static_cast<long long>(x) - object.DrawX(), object.SrcRect().left);
    const int py = MyClampedSum(static_cast<long long>(y) - object.DrawY(), object.SrcRect().top);
    return object.GetPic()->HitTest(px, py) ? &object : nullptr;
}
