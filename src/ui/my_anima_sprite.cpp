/*
 * Shows a picture either as a strip of frames stacked downwards or as one source area drawn at a
 * list of positions. Both kinds of creation fill a table of draw shifts and a table of source
 * shifts of equal length, so Recalc can serve both by looking up the current index in each. Draw
 * uses the values Recalc last stored, so Recalc has to follow a change of base, source rectangle
 * or index.
 */
#include "ui/my_anima_sprite.h"

#include <memory>

#include "ui/control_pic.h"
#include "ui/frame_hit.h"
#include "ui/my_pic.h"

// Last step of both creations: the tables must be filled before it, as Recalc reads them.
void MyAnimaSprite::Finish(int id, const MyRect& base, const MyRect& source, bool visible) {
    m_nID = id;
    m_rcBase = base;
    m_nIndex = 0;
    MyObject::Init(nullptr, nullptr);
    SetSrcRect(source.left, source.top, source.Width(), source.Height());
    m_nAlpha = 255;
    // A sprite with id 0 is for show only: disabled objects fail both hit tests.
    m_bEnabled = id != 0;
    m_bVisible = visible;
    Recalc();
}

bool MyAnimaSprite::CreateFromPic(int id, const MyRect* base, MyPic* pic, const MyRect* source,
                                  int frame_height, bool visible) {
    if (!base || base->IsEmpty() || !pic || !pic->Image() || frame_height < 1) return false;
    // Only the frames inside the picture count.
    const MyRect strip = source ? ClipToPicture(*source, pic->Width(), pic->Height())
                                : MyRect::At(0, 0, pic->Width(), pic->Height());
    // A partial last frame is dropped: a strip 100 high with frames of 30 counts 3, with source
    // shifts 0, 30 and 60.
    const int count = strip.Height() / frame_height;
    if (count < 1) return false;
    // One frame of the strip is drawn at a time: the top frame, moved down per index.
    const MyRect frame = MyRect::At(strip.left, strip.top, strip.Width(), frame_height);
    // The sprite changes only from here on, so a refused call leaves it as it was.
    ResetPic(pic, false);
    m_nCount = count;
    m_nFrameHeight = frame_height;
    m_Positions.assign(count, MyPoint{});
    m_SrcOffsets.clear();
    for (int i = 0; i < count; ++i) m_SrcOffsets.push_back({0, i * frame_height});
    Finish(id, *base, frame, visible);
    return true;
}

bool MyAnimaSprite::SetupList(int id, const MyRect* base, MyPic* pic, bool owns,
                              const MyRect* source, const MyPoint* positions, int count,
                              bool visible) {
    // Holds an owned picture during the checks, so that a refusal deletes it; release() then
    // passes it on.
    std::unique_ptr<MyPic> owned(owns ? pic : nullptr);
    if (!base || base->IsEmpty() || !source || source->IsEmpty() || !pic || !pic->Image() ||
        !positions || count < 1) {
        return false;
    }
    ResetPic(owned ? owned.release() : pic, owns);
    m_nCount = count;
    m_nFrameHeight = -1;
    m_Positions.assign(positions, positions + count);
    // Zero shifts: the same source area is shown at each position.
    m_SrcOffsets.assign(count, MyPoint{});
    Finish(id, *base, ClipToPicture(*source, pic->Width(), pic->Height()), visible);
    return true;
}

bool MyAnimaSprite::CreateFromPicList(int id, const MyRect* base, MyPic* pic, const MyRect* source,
                                      const MyPoint* positions, int count, bool visible) {
    return SetupList(id, base, pic, false, source, positions, count, visible);
}

bool MyAnimaSprite::Create(int id, const MyRect* base, std::string_view path, const MyPoint* key,
                           const MyRect* source, const MyPoint* positions, int count,
                           bool visible) {
    MyPic* pic = LoadControlPic(path, key).release();
    return pic && SetupList(id, base, pic, true, source, positions, count, visible);
}

void MyAnimaSprite::SetPosition(int index) {
    // An index out of range keeps the current frame.
    if (index < 0 || index >= m_nCount) return;
    m_nIndex = index;
    Recalc();
}

// Tables and source rectangle stay, so the new picture needs the same frame layout.
void MyAnimaSprite::SetPicture(MyPic* pic) {
    if (pic != m_pPic) ResetPic(pic, false);  // the picture held stays as it is held
}

void MyAnimaSprite::ReleasePicture() {
    ResetPic(nullptr, false);
    // A later SetPicture does not show the sprite again.
    m_bVisible = false;
}

void MyAnimaSprite::Recalc() {
    // Before creation the tables are empty and no shift is applied.
    const bool valid = m_nIndex >= 0 && m_nIndex < static_cast<int>(m_Positions.size());
    const MyPoint at = valid ? m_Positions[m_nIndex] : MyPoint{};
    const MyPoint shift = valid ? m_SrcOffsets[m_nIndex] : MyPoint{};
    m_nDrawX = MyClampedSum(m_rcBase.left, at.x);
    m_nDrawY = MyClampedSum(m_rcBase.top, at.y);
    m_nSrcX = MyClampedSum(m_rcSrc.left, shift.x);
    // Source top 10 with frames of 30 gives 70 at index 2.
    m_nSrcY = MyClampedSum(m_rcSrc.top, shift.y);
    m_nSrcW = m_rcSrc.Width();
    m_nSrcH = m_rcSrc.Height();
    m_nDrawW = m_nSrcW;
    m_nDrawH = m_nSrcH;
}

bool MyAnimaSprite::Draw(const GfxTarget& target) {
    BlitPic(target, m_nDrawX, m_nDrawY, m_nSrcX, m_nSrcY, m_nSrcW, m_nSrcH, m_nAlpha);
    return true;
}

bool MyAnimaSprite::PtIn(int x, int y) {
    return FramePtIn(*this, x, y);
}

MyObject* MyAnimaSprite::HitTest(int x, int y) {
    return FrameHitTest(*this, x, y);
}
