/*
 * Keeps one state number from 0 to 3 and shows the strip frame of that number. Changes of state
 * are followed by UpdateSource, which moves the source rectangle to the matching row, while Draw
 * looks the row up from the state itself. Two values sit beside the state: the lock byte blocks
 * clicks and Disable when it is 1, and the saved state lets Enable undo a Disable.
 */
#include "ui/my_check_box.h"

#include "ui/my_pic.h"

MyCheckBox::MyCheckBox() {
    m_bMaskHit = false;
    m_bTabStop = true;
}

bool MyCheckBox::CreateFromPic(int id, const MyRect* layout, const MyPoint* offset, MyPic* pic,
                               int frame_height, bool visible) {
    if (!pic || !pic->Image() || frame_height < 1 || pic->Height() / frame_height < 1) {
        return false;
    }
    ResetPic(pic, false);
    m_nID = id;
    m_nFrameHeight = frame_height;
    m_nFrameWidth = pic->Width();
    for (int i = 0; i < 4; ++i) m_FrameRows[i] = i * frame_height;
    const MyRect one_frame = MyRect::At(0, 0, m_nFrameWidth, m_nFrameHeight);
    MyObject::Init(layout ? layout : &one_frame, offset);
    m_nAlpha = 255;
    m_bEnabled = true;
    m_bVisible = visible;
    // The state is reset before UpdateSource, which reads it to pick the row. In the other order,
    // a box created again would start on the row of its old state.
    m_nState = CHECK_OFF;
    m_byLock = 0;
    m_nStateBeforeDisable = -1;
    UpdateSource();  // the source rectangle of this picture's unchecked frame
    Recalc();
    return true;
}

int MyCheckBox::FrameRow(int state) const {
    return (state >= 0 && state < 4) ? m_FrameRows[state] : 0;
}

void MyCheckBox::UpdateSource() {
    SetSrcRect(0, FrameRow(m_nState), m_nFrameWidth, m_nFrameHeight);
}

// The lock byte is left alone, so a box locked with 1 still ignores clicks after it is set to
// unchecked.
void MyCheckBox::SetState(int state) {
    if (state < 0 || state > CHECK_LOCKED_OFF) return;
    m_nState = state;
    UpdateSource();
}

void MyCheckBox::SetLocked(int value) {
    m_byLock = static_cast<std::uint8_t>(value);
    m_nState = m_byLock == 1 ? CHECK_LOCKED_ON : CHECK_LOCKED_OFF;
    m_nStateBeforeDisable = -1;  // a lock decides the state from now on
    UpdateSource();
}

void MyCheckBox::Disable() {
    if (m_byLock == 1) return;
    // Only the first Disable saves the state. A second one would save state 3 over it, and Enable
    // could no longer bring back a checked box.
    if (m_bEnabled) m_nStateBeforeDisable = m_nState;
    m_bEnabled = false;
    m_nState = CHECK_LOCKED_OFF;
    UpdateSource();
}

void MyCheckBox::Enable() {
    m_bEnabled = true;
    // A state set by SetState while the box was disabled is kept, unless it is state 3.
    if (m_nState == CHECK_LOCKED_OFF && m_nStateBeforeDisable >= 0) {
        m_nState = m_nStateBeforeDisable;
        UpdateSource();
    }
    m_nStateBeforeDisable = -1;
}

void MyCheckBox::OnLButtonUp(int) {
    if (m_byLock == 1) return;
    if (m_nState == CHECK_OFF) {
        m_nState = CHECK_ON;
    } else if (m_nState == CHECK_ON) {
        m_nState = CHECK_OFF;
    }
    UpdateSource();
}

void MyCheckBox::Recalc() {
    for (int i = 0; i < 4; ++i) m_FrameRows[i] = i * m_nFrameHeight;
    MyObject::Recalc();
    m_nSrcX = 0;
    m_nSrcY = FrameRow(m_nState);
    m_nSrcW = m_nFrameWidth;
    m_nSrcH = m_nFrameHeight;
}

bool MyCheckBox::Draw(const GfxTarget& target) {
    BlitPic(target, m_nDrawX, m_nDrawY, 0, FrameRow(m_nState), m_nFrameWidth, m_nFrameHeight,
            m_nAlpha);
    return true;
}
