/*
 * Keeps a list of option positions and a selected index, and places one frame of a four-frame
 * picture at the selected option. Setup fills the positions and their rectangles. PtIn records
 * which option lies under the point and HitTest only reports that record, so PtIn has to run
 * first.
 */
#include "ui/my_option_group.h"

#include <memory>

#include "ui/my_pic.h"

namespace {

constexpr int kOptionFrames = 4;

}  // namespace

MyOptionGroup::MyOptionGroup() = default;

bool MyOptionGroup::Setup(int id, const MyPoint* offset, MyPic* pic, bool owns,
                          const MyPoint* positions, int count, bool visible) {
    // Held from the start so that each early return below deletes an owned picture; a borrowed one
    // is left alone.
    std::unique_ptr<MyPic> owned(owns ? pic : nullptr);
    if (!pic || !pic->Image() || !positions || count < 1) return false;
    // Rounds down: 130 rows give frames of 32 with 2 rows left over, and 3 rows give 0, which
    // fails.
    const int frame_height = pic->Height() / kOptionFrames;
    if (frame_height < 1) return false;

    ResetPic(owned ? owned.release() : pic, owns);
    m_nID = id;
    m_nFrameHeight = frame_height;
    m_Positions.assign(positions, positions + count);
    m_OptionRects.clear();
    // One rectangle per position, in the same order: PtIn and OptionRect index this list but take
    // their bound from m_Positions.
    for (const MyPoint& p : m_Positions) {
        m_OptionRects.push_back(MyRect::At(p.x, p.y, pic->Width(), frame_height));
    }
    // Leaves the source rectangle and draw fields alone; the derived class sets them afterwards.
    MyObject::Init(nullptr, offset);
    m_nSelected = 0;
    m_nCandidate = 0;
    m_bHit = false;
    m_bLocked = false;
    m_nAlpha = 255;
    m_bEnabled = id > 0;
    m_bVisible = visible;
    return true;
}

MyRect MyOptionGroup::OptionRect(int index) const {
    if (index < 0 || index >= Count()) return {};
    return m_OptionRects[index];
}

bool MyOptionGroup::PtIn(int x, int y) {
    // Cleared first so that a miss or a locked group makes HitTest return null; m_nCandidate keeps
    // its old value.
    m_bHit = false;
    if (m_bLocked) return false;
    // In 64 bits: positions and the offset come from scripts.
    const long long px = static_cast<long long>(x) - Origin().x;
    const long long py = static_cast<long long>(y) - Origin().y;
    for (int i = 0; i < Count(); ++i) {
        const MyRect& r = m_OptionRects[i];
        if (px >= r.left && px < r.right && py >= r.top && py < r.bottom) {
            m_nCandidate = i;
            m_bHit = true;
            return true;
        }
    }
    return false;
}

MyObject* MyOptionGroup::HitTest(int, int) {
    return (m_bEnabled && m_bHit) ? this : nullptr;
}

void MyOptionGroup::Recalc() {
    // Must come first, as the sums below read m_ptOffset rather than Origin().
    if (m_bAnchored && m_pAnchor) m_ptOffset = *m_pAnchor;
    const MyPoint at =
        (m_nSelected >= 0 && m_nSelected < Count()) ? m_Positions[m_nSelected] : MyPoint{};
    m_nDrawX = MyClampedSum(m_ptOffset.x, at.x);
    m_nDrawY = MyClampedSum(m_ptOffset.y, at.y);
    m_nDrawW = m_rcSrc.Width();
    m_nDrawH = m_nFrameHeight;
    m_nSrcX = m_rcSrc.left;
    m_nSrcY = m_rcSrc.top;
    m_nSrcW = m_rcSrc.Width();
    m_nSrcH = m_rcSrc.Height();
}

void MyOptionGroup::SetSelection(int index) {
    if (index < 0 || index >= Count()) return;
    m_nSelected = index;
    Recalc();
}

void MyOptionGroup::DrawFrame(const GfxTarget& target, int frame, int index, int alpha) const {
    if (index < 0 || index >= Count()) return;
    const MyPoint origin = Origin();
    // The row comes from the frame number: frame 2 at height 32 reads rows 64 to 95.
    BlitPic(target, MyClampedSum(origin.x, m_Positions[index].x),
            MyClampedSum(origin.y, m_Positions[index].y), m_rcSrc.left, frame * m_nFrameHeight,
            m_rcSrc.Width(), m_nFrameHeight, alpha);
}
