#pragma once
// A radio group: one picture of four frames drawn at the selected one of N option
// positions. Frame 1 marks the selected option; a locked group draws frame 3 at every
// option and frame 2 at the selected one, and takes no clicks. Frame 0 is never drawn: the
// dialog's background shows the unselected options. The rectangle given at creation is
// the source rectangle (default the whole picture); frames are drawn with its left and
// width.
#include <string_view>

#include "ui/my_option_group.h"

class MyRadioGroup : public MyOptionGroup {
  public:
    bool Create(int id, const MyPoint* offset, std::string_view path, const MyPoint* key,
                const MyRect* rect, const MyPoint* positions, int count, bool visible);
    bool CreateFromArchive(int id, const MyPoint* offset, WadArchive* archive,
                           std::string_view name, const MyPoint* key, const MyRect* rect,
                           const MyPoint* positions, int count, bool visible);
    // Borrows `pic`, which must hold an image.
    bool CreateFromPic(int id, const MyPoint* offset, MyPic* pic, const MyRect* rect,
                       const MyPoint* positions, int count, bool visible);

    // Locks the group; selects `index` when 0 <= index < count.
    void SetLockedSelection(int index);
    bool IsLocked() const { return m_bLocked; }

    // Unless locked: the candidate becomes the selection.
    void OnLButtonUp(int arg) override;
    bool Draw(const GfxTarget& target) override;

  private:
    bool Finish(bool ok, const MyRect* rect);
};
