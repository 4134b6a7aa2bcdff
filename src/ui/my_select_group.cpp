/*
 * Both creation paths run Setup and then Finish, which sets the rectangles and clears limit and
 * hover. The mouse handlers copy m_nCandidate into the hover or the selected index, and Draw turns
 * those two indexes into frames.
 */
#include "ui/my_select_group.h"

#include "ui/control_pic.h"
#include "ui/my_pic.h"

// A false `ok` must return before m_pPic is read: Create passes false when no picture was loaded.
bool MySelectGroup::Finish(bool ok, const MyRect* rect) {
    if (!ok) return false;
    const MyRect whole = MyRect::At(0, 0, m_pPic->Width(), m_pPic->Height());
    m_rcLayout = rect ? *rect : whole;
    SetSrcRect(0, 0, whole.Width(), whole.Height());
    m_nLimit = 0;
    m_nHover = -1;
    Recalc();
    return true;
}

bool MySelectGroup::Create(int id, const MyPoint* offset, std::string_view path, const MyPoint* key,
                           const MyRect* rect, const MyPoint* positions, int count, bool visible) {
    MyPic* pic = LoadControlPic(path, key).release();
    return Finish(pic && Setup(id, offset, pic, true, positions, count, visible), rect);
}

bool MySelectGroup::CreateFromPic(int id, const MyPoint* offset, MyPic* pic, const MyRect* rect,
                                  const MyPoint* positions, int count, bool visible) {
    return Finish(Setup(id, offset, pic, false, positions, count, visible), rect);
}

void MySelectGroup::OnMouseOver() {
    m_nHover = m_nCandidate;
}

void MySelectGroup::OnLButtonDown(int) {
    m_nHover = m_nCandidate;
}

void MySelectGroup::OnMouseLeave() {
    m_nHover = -1;
}

void MySelectGroup::OnLButtonUp(int) {
    if (m_nCandidate < m_nLimit) {
        m_nSelected = m_nCandidate;
        Recalc();
    }
}

// Changing the limit never changes the selection: with item 4 selected, limit 3 hides it and limit
// 5 shows it again.
bool MySelectGroup::SelectionShown() const {
    return m_nLimit != 0 && m_nSelected >= 0 && m_nSelected < m_nLimit;
}

bool MySelectGroup::Draw(const GfxTarget& target) {
    const bool shown = SelectionShown();
    if (shown) DrawFrame(target, 2, m_nSelected, m_nAlpha);
    // A selected item that is hidden by the limit can still get the hover frame.
    if (m_nHover >= 0 && m_nHover < Count() && !(shown && m_nHover == m_nSelected)) {
        DrawFrame(target, 3, m_nHover, kHoverAlpha);
    }
    return true;
}
