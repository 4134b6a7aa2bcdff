/*
 * Creates the group from a file, an archive or a borrowed picture, turns a click into a selection
 * and draws the marks. The creators hand the result of Setup to Finish, which completes the source
 * and draw fields. A lock lasts until a new successful Setup clears it.
 */
#include "ui/my_radio_group.h"

#include "ui/control_pic.h"
#include "ui/my_pic.h"

bool MyRadioGroup::Finish(bool ok, const MyRect* rect) {
    if (!ok) return false;
    // Read only after the test above, since m_pPic may be null when Setup has not succeeded.
    const MyRect whole = MyRect::At(0, 0, m_pPic->Width(), m_pPic->Height());
    const MyRect& src = rect ? *rect : whole;
    SetSrcRect(src.left, src.top, src.Width(), src.Height());
    Recalc();
    return true;
}

bool MyRadioGroup::Create(int id, const MyPoint* offset, std::string_view path, const MyPoint* key,
                          const MyRect* rect, const MyPoint* positions, int count, bool visible) {
    // Setup takes over the released pointer and deletes it on failure; a null one stops at the &&
    // before Setup.
    MyPic* pic = LoadControlPic(path, key).release();
    return Finish(pic && Setup(id, offset, pic, true, positions, count, visible), rect);
}

bool MyRadioGroup::CreateFromArchive(int id, const MyPoint* offset, WadArchive* archive,
                                     std::string_view name, const MyPoint* key, const MyRect* rect,
                                     const MyPoint* positions, int count, bool visible) {
    MyPic* pic = LoadControlPicFromArchive(archive, name, key).release();
    return Finish(pic && Setup(id, offset, pic, true, positions, count, visible), rect);
}

bool MyRadioGroup::CreateFromPic(int id, const MyPoint* offset, MyPic* pic, const MyRect* rect,
                                 const MyPoint* positions, int count, bool visible) {
    return Finish(Setup(id, offset, pic, false, positions, count, visible), rect);
}

void MyRadioGroup::SetLockedSelection(int index) {
    m_bLocked = true;
    // Makes HitTest return null at once, without waiting for another PtIn. A bad index still locks
    // and keeps the selection.
    m_bHit = false;
    if (index >= 0 && index < Count()) {
        m_nSelected = index;
        Recalc();
    }
}

void MyRadioGroup::OnLButtonUp(int) {
    if (m_bLocked) return;
    m_nSelected = m_nCandidate;
    Recalc();
}

bool MyRadioGroup::Draw(const GfxTarget& target) {
    if (!m_bLocked) {
        DrawFrame(target, 1, m_nSelected, m_nAlpha);
        return true;
    }
    // Frame 3 also goes under the selected option, so frame 2 has to be drawn last.
    for (int i = 0; i < Count(); ++i) DrawFrame(target, 3, i, m_nAlpha);
    DrawFrame(target, 2, m_nSelected, m_nAlpha);
    return true;
}
