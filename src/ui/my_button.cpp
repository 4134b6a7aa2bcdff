/*
 * Turns a vertical strip of frames into a push button that shows one frame per state. The creation
 * functions all end in Setup, which takes the picture, the frame size and the starting state.
 * Mouse and focus events afterwards only change m_nState, and Draw turns that state into a source
 * row at paint time. The event handlers do not call Recalc, since neither the position nor the
 * source used for hits depends on the state.
 */
#include "ui/my_button.h"

#include <array>
#include <memory>

#include "ui/control_pic.h"
#include "ui/my_pic.h"

namespace {

// State to frame: each state has a frame of its own.
constexpr std::array<int, 4> kButtonStateFrame = {0, 1, 2, 3};

}  // namespace

MyButton::MyButton() {
    m_bTabStop = true;
}

// An owned picture sits in a unique_ptr until ResetPic takes it, so each early return deletes it,
// while a borrowed one is left alone. The frame count is a whole division: a picture 100 rows high
// with frames of 30 gives 3, and the last 10 rows are not counted.
bool MyButton::Setup(int id, const MyRect* layout, const MyPoint* offset, MyPic* pic, bool owns,
                     int frame_height, bool visible) {
    std::unique_ptr<MyPic> owned(owns ? pic : nullptr);
    if (!pic || !pic->Image() || frame_height < 1) return false;
    const int frames = pic->Height() / frame_height;
    if (frames < 1) return false;

    m_nFrameHeight = frame_height;
    m_nFrameWidth = pic->Width();
    m_nFrameCount = frames;
    ResetPic(owned ? owned.release() : pic, owns);
    m_nID = id;
    const MyRect one_frame = MyRect::At(0, 0, m_nFrameWidth, m_nFrameHeight);
    MyObject::Init(layout ? layout : &one_frame, offset);
    SetSrcRect(0, 0, m_nFrameWidth, m_nFrameHeight);
    m_nAlpha = 255;
    m_bEnabled = true;
    m_bVisible = visible;
    m_nState = BUTTON_NORMAL;
    ResetExtraState();
    Recalc();
    return true;
}

bool MyButton::CreateFromPic(int id, const MyRect* layout, const MyPoint* offset, MyPic* pic,
                             int frame_height, bool visible) {
    return Setup(id, layout, offset, pic, false, frame_height, visible);
}

bool MyButton::Create(int id, const MyRect* layout, const MyPoint* offset, std::string_view path,
                      int frame_height, const MyPoint* key, bool visible) {
    if (frame_height < 1) return false;
    MyPic* pic = LoadControlPic(path, key).release();
    // Setup becomes the owner even when it fails, so the picture must not be deleted here as well.
    return pic && Setup(id, layout, offset, pic, true, frame_height, visible);
}

bool MyButton::CreateFromArchive(int id, const MyRect* layout, const MyPoint* offset,
                                 WadArchive* archive, std::string_view name, int frame_height,
                                 const MyPoint* key, bool visible) {
    if (frame_height < 1) return false;
    MyPic* pic = LoadControlPicFromArchive(archive, name, key).release();
    return pic && Setup(id, layout, offset, pic, true, frame_height, visible);
}

int MyButton::StateFrame(int state) const {
    if (state < 0 || state >= static_cast<int>(kButtonStateFrame.size())) return 0;
    return kButtonStateFrame[state];
}

int MyButton::Frame() const {
    return StateFrame(m_nState);
}

void MyButton::Enable() {
    m_bEnabled = true;
    m_nState = BUTTON_NORMAL;
}

void MyButton::Disable() {
    m_bEnabled = false;
    m_nState = BUTTON_DISABLED;
}

// The base class runs first, then the source is put on frame 0 whatever the state, so the shape
// that takes hits stays the same while the button is pressed or disabled.
void MyButton::Recalc() {
    MyObject::Recalc();
    m_nSrcX = 0;
    m_nSrcY = 0;
    m_nSrcW = m_nFrameWidth;
    m_nSrcH = m_nFrameHeight;
}

bool MyButton::Draw(const GfxTarget& target) {
    // The row comes from the state and not from m_nSrcY, which stays 0. Pressed is frame 2 in the
    // table above, so with a frame height of 20 it starts at row 40.
    BlitPic(target, m_nDrawX, m_nDrawY, 0, Frame() * m_nFrameHeight, m_nFrameWidth, m_nFrameHeight,
            m_nAlpha);
    return true;
}

void MyButton::OnMouseOver() {
    if (m_bEnabled) m_nState = BUTTON_OVER;
}

void MyButton::OnLButtonDown(int) {
    if (m_bEnabled) m_nState = BUTTON_PRESSED;
}

void MyButton::OnLButtonUp(int) {
    if (m_bEnabled) m_nState = BUTTON_NORMAL;
}

void MyButton::OnSetFocus() {
    if (m_nState != BUTTON_DISABLED) m_nState = BUTTON_OVER;
}

void MyButton::OnKillFocus() {
    if (m_nState != BUTTON_DISABLED) m_nState = BUTTON_NORMAL;
}

// A disabled button keeps its disabled frame when the pointer leaves it.
void MyButton::OnMouseLeave() {
    if (m_bEnabled) m_nState = BUTTON_NORMAL;
}
