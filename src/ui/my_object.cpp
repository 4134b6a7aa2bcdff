/*
 * Turns an object's layout, source rectangle and origin into the draw and source fields that
 * painting and hit tests read. MoveTo and SetOffset end in the virtual Recalc, so a derived
 * control refreshes its own fields on the same path. Init and SetSrcRect do not call it: after
 * Init the draw fields are stale until a Recalc runs. ResetPic swaps the picture and its ownership
 * flag together.
 */
#include "ui/my_object.h"

#include "ui/my_group.h"
#include "ui/my_pic.h"

MyObject::~MyObject() {
    // Leaving first keeps the group from holding a pointer to a destroyed child.
    if (m_pParent) m_pParent->RemoveChild(this);
    ResetPic(nullptr, false);
}

bool MyObject::Init(const MyRect* layout, const MyPoint* offset) {
    m_rcLayout = layout ? *layout : MyRect{};
    m_ptOffset = offset ? *offset : MyPoint{};
    return true;
}

void MyObject::Active() {
    m_bVisible = true;
}

void MyObject::DeActive() {
    m_bVisible = false;
}

void MyObject::MoveTo(int x, int y, int w, int h) {
    m_rcLayout = MyRect::At(x, y, w, h);
    // Set before Recalc for overrides that leave the draw size alone; the base Recalc derives it
    // again from the layout.
    m_nDrawW = w;
    m_nDrawH = h;
    Recalc();  // controls place their frames and sources in their own Recalc
}

void MyObject::SetSrcRect(int x, int y, int w, int h) {
    m_rcSrc = MyRect::At(x, y, w, h);
    m_nSrcX = x;
    m_nSrcY = y;
    m_nSrcW = w;
    m_nSrcH = h;
}

void MyObject::SetOffset(int x, int y) {
    m_ptOffset = {x, y};
    Recalc();
}

void MyObject::Recalc() {
    RecalcPosition();
    m_nDrawW = m_rcLayout.Width();
    m_nDrawH = m_rcLayout.Height();
    m_nSrcX = m_rcSrc.left;
    m_nSrcY = m_rcSrc.top;
    m_nSrcW = m_rcSrc.Width();
    m_nSrcH = m_rcSrc.Height();
}

bool MyObject::Draw(const GfxTarget&) {
    return true;
}

bool MyObject::PtIn(int x, int y) {
    // In 64 bits: draw position + size may pass the limits of int.
    const long long px = x;
    const long long py = y;
    return m_nDrawX <= px && px <= static_cast<long long>(m_nDrawX) + m_nDrawW && m_nDrawY <= py &&
           py <= static_cast<long long>(m_nDrawY) + m_nDrawH;
}

MyObject* MyObject::HitTest(int x, int y) {
    if (!m_bEnabled || !m_pPic) return nullptr;
    // Screen point to picture point: with draw x 100 and source x 32, x = 105 gives column 37. A
    // clamped extreme still falls outside the picture and misses.
    const int px = MyClampedSum(static_cast<long long>(x) - m_nDrawX, m_nSrcX);
    const int py = MyClampedSum(static_cast<long long>(y) - m_nDrawY, m_nSrcY);
    return m_pPic->HitTest(px, py) ? this : nullptr;
}

void MyObject::OnMouseOver() {}
void MyObject::OnLButtonDown(int) {}
void MyObject::OnLButtonUp(int) {}
void MyObject::Spare13() {}
void MyObject::OnSetFocus() {}
void MyObject::OnKillFocus() {}
void MyObject::OnMouseLeave() {}
void MyObject::Spare17() {}
void MyObject::Disable() {}
void MyObject::OnChar(unsigned int, unsigned int) {}

void MyObject::SetAlpha(int value) {
    if (value >= 0 && value <= 255) m_nAlpha = value;
}

void MyObject::ResetPic(MyPic* pic, bool owns) {
    // Must precede the delete below, or setting the owned picture again would free it and keep its
    // pointer.
    if (m_pPic == pic) {
        // Handing over the picture already held never gives up owning it: that would leak.
        m_bOwnPic = m_bOwnPic || owns;
        return;
    }
    if (m_bOwnPic) delete m_pPic;
    m_pPic = pic;
    m_bOwnPic = owns;
}

void MyObject::BlitPic(const GfxTarget& target, int dx, int dy, int sx, int sy, int w, int h,
                       int alpha, int flags) const {
    if (!m_pPic || !m_pPic->Image()) return;
    GfxBlit(m_pPic->Image(), target, dx, dy, sx, sy, w, h, alpha, flags);
}

MyPoint MyObject::Origin() const {
    // Reads the anchor through its pointer, so a moved group takes effect at the next Recalc.
    return (m_bAnchored && m_pAnchor) ? *m_pAnchor : m_ptOffset;
}

void MyObject::RecalcShowingTopLeft(int width, int height) {
    RecalcPosition();
    m_nDrawW = m_rcLayout.Width();
    m_nDrawH = m_rcLayout.Height();
    m_nSrcX = 0;
    m_nSrcY = 0;
    m_nSrcW = width;
    m_nSrcH = height;
}

void MyObject::RecalcPosition() {
    const MyPoint origin = Origin();
    m_nDrawX = MyClampedSum(m_rcLayout.left, origin.x);
    m_nDrawY = MyClampedSum(m_rcLayout.top, origin.y);
}
