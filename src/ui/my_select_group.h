#pragma once
// A select group: N item positions over one picture of four frames. Frame 2 marks the
// selected item, but only while a selectable limit L is set and the selection is below it;
// frame 3 at half alpha marks the item under the pointer. A click selects the candidate
// item when it is below L. The rectangle given at creation is the layout rectangle
// (default the whole picture).
#include <string_view>

#include "ui/my_option_group.h"

class MySelectGroup : public MyOptionGroup {
  public:
    bool Create(int id, const MyPoint* offset, std::string_view path, const MyPoint* key,
                const MyRect* rect, const MyPoint* positions, int count, bool visible);
    // Borrows `pic`, which must hold an image.
    bool CreateFromPic(int id, const MyPoint* offset, MyPic* pic, const MyRect* rect,
                       const MyPoint* positions, int count, bool visible);

    void SetLimit(int limit) { m_nLimit = limit; }
    int GetLimit() const { return m_nLimit; }
    // The item under the pointer, -1 for none.
    int Hover() const { return m_nHover; }

    void OnMouseOver() override;
    void OnLButtonDown(int arg) override;
    void OnLButtonUp(int arg) override;
    void OnMouseLeave() override;
    bool Draw(const GfxTarget& target) override;

    // Alpha of the hover frame.
    static constexpr int kHoverAlpha = 128;

  private:
    bool Finish(bool ok, const MyRect* rect);
    // The selection is shown (limit set and selection below it).
    bool SelectionShown() const;

    int m_nLimit = 0;
    int m_nHover = -1;
};
