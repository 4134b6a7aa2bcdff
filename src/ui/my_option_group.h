#pragma once
// Common ground of the radio group and the select group: one picture of four frames of
// equal height (frame height = picture height / 4) drawn at one of N option positions,
// relative to the group offset. Each option is hit inside its rectangle (its position,
// picture width x frame height), right and bottom edges excluded; the option found by the
// last PtIn is the candidate that a click takes. The control is enabled only when its id
// is above 0.
#include <string_view>
#include <vector>

#include "ui/my_object.h"

class MyPic;
class WadArchive;

class MyOptionGroup : public MyObject {
  public:
    // False when locked; otherwise the first option under the point becomes the candidate.
    bool PtIn(int x, int y) override;
    // The control when enabled and the last PtIn was true.
    MyObject* HitTest(int x, int y) override;
    // Draw position = the origin (the anchor, which then also becomes the offset) plus the
    // selected option's position; source from the source rectangle.
    void Recalc() override;

    // For 0 <= index < count; others are ignored.
    void SetSelection(int index);
    int GetSelection() const { return m_nSelected; }
    int Candidate() const { return m_nCandidate; }
    int Count() const { return static_cast<int>(m_Positions.size()); }
    int FrameHeight() const { return m_nFrameHeight; }
    // An option's rectangle relative to the group offset; empty for a bad index.
    MyRect OptionRect(int index) const;

  protected:
    MyOptionGroup();

    // Common creation; an owned picture is deleted on failure too. Fails without an image,
    // on a picture less than 4 rows high, or without options.
    bool Setup(int id, const MyPoint* offset, MyPic* pic, bool owns, const MyPoint* positions,
               int count, bool visible);
    // Frame `frame` (rows frame x frame height, the source rectangle's left and width) at
    // option `index`.
    void DrawFrame(const GfxTarget& target, int frame, int index, int alpha) const;

    int m_nSelected = 0;
    int m_nCandidate = 0;
    std::vector<MyPoint> m_Positions;
    std::vector<MyRect> m_OptionRects;
    bool m_bHit = false;
    bool m_bLocked = false;
    int m_nFrameHeight = 0;
};
