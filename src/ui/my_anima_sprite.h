#pragma once
// A picture shown at one of a list of positions relative to an absolute base point (the
// position form), or a frame strip shown one frame at a time (the strip form). Panels move
// it from their animation steps with SetPosition. Its place ignores the group offset and
// anchor. Drawn, tested and hit as a frame image: hits test the pixels of the source
// rectangle's first frame. The source rectangle is cut to the picture. Enabled when its id
// is not 0.
#include <string_view>
#include <vector>

#include "ui/my_object.h"

class MyPic;

class MyAnimaSprite : public MyObject {
  public:
    // The strip form over a borrowed picture: count = source height (inside the picture) /
    // frame height (at least 1), or picture height / frame height with the source (0, 0, picture
    // width, frame height) when none is given; index i shows the source's frame i at the base
    // point. The base rectangle must not be empty.
    bool CreateFromPic(int id, const MyRect* base, MyPic* pic, const MyRect* source,
                       int frame_height, bool visible);
    // The position form over a borrowed picture: the source at the given positions. Base
    // and source must not be empty; at least one position.
    bool CreateFromPicList(int id, const MyRect* base, MyPic* pic, const MyRect* source,
                           const MyPoint* positions, int count, bool visible);
    // The position form over a picture loaded from the game path (key point default
    // (0, 0)) and owned.
    bool Create(int id, const MyRect* base, std::string_view path, const MyPoint* key,
                const MyRect* source, const MyPoint* positions, int count, bool visible);

    // For 0 <= index < count; others are ignored.
    void SetPosition(int index);
    int GetPosition() const { return m_nIndex; }
    int Count() const { return m_nCount; }
    // -1 for the position form.
    int FrameHeight() const { return m_nFrameHeight; }
    // Deletes an owned picture and borrows `pic`.
    void SetPicture(MyPic* pic);
    // Deletes an owned picture; no picture; hidden.
    void ReleasePicture();
    // Hit or not: panels switch off the sprites they do not use (Disable, the router's
    // operation, leaves a sprite as it is).
    void SetEnabled(bool on) { m_bEnabled = on; }

    // Draw position = base left/top + the current index's position; source = the source
    // rectangle moved by the index's source offset. Layout and offset are stored but
    // neither moves nor resizes the sprite.
    void Recalc() override;
    bool Draw(const GfxTarget& target) override;
    bool PtIn(int x, int y) override;
    MyObject* HitTest(int x, int y) override;

  private:
    bool SetupList(int id, const MyRect* base, MyPic* pic, bool owns, const MyRect* source,
                   const MyPoint* positions, int count, bool visible);
    void Finish(int id, const MyRect& base, const MyRect& source, bool visible);

    MyRect m_rcBase;
    int m_nIndex = 0;
    int m_nCount = 0;
    int m_nFrameHeight = -1;
    std::vector<MyPoint> m_Positions;   // per index, relative to the base point
    std::vector<MyPoint> m_SrcOffsets;  // per index, added to the source rectangle
};
