/*
 * Shows one frame of a vertical strip and changes frames by shifting the source area. Setup builds
 * a table with one offset per frame. NextFrame, PrevFrame and SetFrame change the index and call
 * Recalc, which adds that frame's offset to the base source rectangle, and Draw copies the
 * resulting area.
 */
#include "ui/my_frame_image.h"

#include <memory>

#include "ui/control_pic.h"
#include "ui/frame_hit.h"
#include "ui/my_pic.h"

// All checks come before the first change to the control, so a failed call keeps its former
// picture and frames. An owned picture passed to that call is deleted.
bool MyFrameImage::Setup(int id, const MyRect* layout, const MyPoint* offset, MyPic* pic, bool owns,
                         int frame_height, bool visible) {
    std::unique_ptr<MyPic> owned(owns ? pic : nullptr);
    if (!pic || !pic->Image() || frame_height < 1) return false;
    const int count = pic->Height() / frame_height;
    if (count < 1) return false;

    ResetPic(owned ? owned.release() : pic, owns);
    m_nID = id;
    m_nFrameHeight = frame_height;
    m_nFrameCount = count;
    m_nFrame = 0;
    const MyRect first = MyRect::At(0, 0, pic->Width(), frame_height);
    MyObject::Init(layout ? layout : &first, offset);
    SetSrcRect(0, 0, pic->Width(), frame_height);
    // Cleared first, or a second creation would append to the old strip's offsets. With a frame
    // height of 30 the entries are (0, 0), (0, 30), (0, 60) and so on.
    m_FrameOffset.clear();
    for (int i = 0; i < count; ++i) m_FrameOffset.push_back({0, i * frame_height});
    m_nAlpha = 255;
    m_bEnabled = id != 0;
    m_bVisible = visible;
    Recalc();
    return true;
}

bool MyFrameImage::CreateFromPic(int id, const MyRect* layout, const MyPoint* offset, MyPic* pic,
                                 int frame_height, bool visible) {
    return Setup(id, layout, offset, pic, false, frame_height, visible);
}

bool MyFrameImage::Create(int id, const MyRect* layout, const MyPoint* offset,
                          std::string_view path, int frame_height, const MyPoint* key,
                          bool visible) {
    if (frame_height < 1) return false;
    MyPic* pic = LoadControlPic(path, key).release();
    return pic && Setup(id, layout, offset, pic, true, frame_height, visible);
}

int MyFrameImage::NextFrame() {
    if (m_nFrameCount < 1) return 0;
    m_nFrame = (m_nFrame + 1) % m_nFrameCount;
    Recalc();
    return m_nFrame + 1;
}

int MyFrameImage::PrevFrame() {
    if (m_nFrameCount < 1) return 0;
    // The count is added so that the remainder is never taken of a negative number. With 3 frames,
    // index 0 gives (0 + 3 - 1) % 3 = 2, returned as 3.
    m_nFrame = (m_nFrame + m_nFrameCount - 1) % m_nFrameCount;
    Recalc();
    return m_nFrame + 1;
}

void MyFrameImage::SetFrame(int frame) {
    if (frame < 0 || frame >= m_nFrameCount) return;
    m_nFrame = frame;
    Recalc();
}

void MyFrameImage::Recalc() {
    MyObject::Recalc();
    // Before creation the table is empty, so even index 0 stops here and the base class's result
    // stands.
    if (m_nFrame < 0 || m_nFrame >= static_cast<int>(m_FrameOffset.size())) return;
    // Starts from m_rcSrc and not from the last m_nSrcX, so repeated calls do not add the offset
    // up.
    m_nSrcX = m_rcSrc.left + m_FrameOffset[m_nFrame].x;
    m_nSrcY = m_rcSrc.top + m_FrameOffset[m_nFrame].y;
}

bool MyFrameImage::Draw(const GfxTarget& target) {
    BlitPic(target, m_nDrawX, m_nDrawY, m_nSrcX, m_nSrcY, m_nSrcW, m_nSrcH, m_nAlpha);
    return true;
}

bool MyFrameImage::PtIn(int x, int y) {
    return FramePtIn(*this, x, y);
}

MyObject* MyFrameImage::HitTest(int x, int y) {
    return FrameHitTest(*this, x, y);
}
