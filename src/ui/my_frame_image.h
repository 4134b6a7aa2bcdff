#pragma once
// A strip of equal frames stacked vertically, one shown at a time; panels step it from
// their animation steps with NextFrame and PrevFrame. Hits test the first frame's pixels.
// Enabled when its id is not 0.
#include <string_view>
#include <vector>

#include "ui/my_object.h"

class MyPic;

class MyFrameImage : public MyObject {
  public:
    // Borrows `pic`, which must hold an image. Frame count = picture height / frame
    // height (at least 1). Layout default (0, 0, picture width, frame height); source
    // (0, 0, picture width, frame height).
    bool CreateFromPic(int id, const MyRect* layout, const MyPoint* offset, MyPic* pic,
                       int frame_height, bool visible);
    // Loads the picture at the game path (key point default (0, 0)) and owns it.
    bool Create(int id, const MyRect* layout, const MyPoint* offset, std::string_view path,
                int frame_height, const MyPoint* key, bool visible);

    // Advance / step back, wrapping; the new frame counted from 1.
    int NextFrame();
    int PrevFrame();
    // For 0 <= frame < count; others are ignored.
    void SetFrame(int frame);
    int GetFrame() const { return m_nFrame; }
    int FrameCount() const { return m_nFrameCount; }
    int FrameHeight() const { return m_nFrameHeight; }

    // Draw position = origin + the frame's draw position; source = the source rectangle
    // moved by the frame's offset.
    void Recalc() override;
    bool Draw(const GfxTarget& target) override;
    // Enabled and inside (draw x .. draw x + source width, draw y .. + source height),
    // edges included.
    bool PtIn(int x, int y) override;
    // The picture's hit test against the first frame.
    MyObject* HitTest(int x, int y) override;

  private:
    bool Setup(int id, const MyRect* layout, const MyPoint* offset, MyPic* pic, bool owns,
               int frame_height, bool visible);

    int m_nFrame = 0;
    int m_nFrameCount = 0;
    int m_nFrameHeight = 0;
    // Per frame: source offset (0, i x frame height). Every frame is drawn at the layout's
    // left and top.
    std::vector<MyPoint> m_FrameOffset;
};
