#pragma once
// An image of the table animations: besides what MyImage does, it moves where it is drawn
// without touching its layout (a spread or a gathering moves the drawn place step by step;
// the next Recalc puts the image back at its layout place), and takes a picture and source
// while keeping its visibility.
#include "ui/my_image.h"
#include "ui/my_rect.h"

class MyPic;

class AnimaImage : public MyImage {
  public:
    // The drawn place moves by (dx, dy); the layout stays.
    void ShiftDrawn(int dx, int dy) {
        m_nDrawX = MyClampedSum(m_nDrawX, dx);
        m_nDrawY = MyClampedSum(m_nDrawY, dy);
    }
    // Borrows `pic` showing `source`, recalculated; shown or hidden as before.
    void TakePicture(MyPic* pic, const MyRect& source) {
        const bool visible = IsVisible();
        SetPicture(pic, &source);
        if (!visible) DeActive();
    }
};
