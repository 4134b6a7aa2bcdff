#pragma once
// Picture buttons. The picture holds the frames stacked vertically: frame i starts at
// picture row i x frame height and is as wide as the picture. Each state shows one frame.
//
// MyButton: normal, pointer over it (or focused), pressed, disabled. Its frame-0 pixels
// decide hits. A disabled button ignores pointer and focus events and keeps its disabled
// frame until Enable.
#include <string_view>

#include "ui/my_object.h"

class MyPic;
class WadArchive;

// Button states; the state is also the number of the frame shown.
enum ButtonState : int {
    BUTTON_NORMAL = 0,
    BUTTON_OVER = 1,  // pointer over it or focused
    BUTTON_PRESSED = 2,
    BUTTON_DISABLED = 3,
};

class MyButton : public MyObject {
  public:
    MyButton();

    // Borrows `pic`, which must hold an image. The layout defaults to one frame at (0, 0).
    // Fails on a frame height below 1 or taller than the picture.
    bool CreateFromPic(int id, const MyRect* layout, const MyPoint* offset, MyPic* pic,
                       int frame_height, bool visible);
    // Loads the picture at the game path (key point default (0, 0)) and owns it.
    bool Create(int id, const MyRect* layout, const MyPoint* offset, std::string_view path,
                int frame_height, const MyPoint* key, bool visible);
    // Loads the entry `name` of the open archive; the loose file of that name when there is
    // no archive or no such entry.
    bool CreateFromArchive(int id, const MyRect* layout, const MyPoint* offset, WadArchive* archive,
                           std::string_view name, int frame_height, const MyPoint* key,
                           bool visible);

    // Enabled again, in the normal state (a toggle: its pressed or released state).
    virtual void Enable();
    void Disable() override;

    // Source (0, 0, frame width, frame height): hits test the first frame's pixels.
    void Recalc() override;
    // The frame of the current state at the draw position.
    bool Draw(const GfxTarget& target) override;

    void OnMouseOver() override;
    void OnLButtonDown(int arg) override;
    void OnLButtonUp(int arg) override;
    void OnSetFocus() override;
    void OnKillFocus() override;
    void OnMouseLeave() override;

    int GetState() const { return m_nState; }
    // The number of the frame drawn for the current state.
    int Frame() const;
    int FrameHeight() const { return m_nFrameHeight; }
    int FrameWidth() const { return m_nFrameWidth; }
    int FrameCount() const { return m_nFrameCount; }

  protected:
    // Common creation over a picture, owned (deleted on failure too) or borrowed.
    bool Setup(int id, const MyRect* layout, const MyPoint* offset, MyPic* pic, bool owns,
               int frame_height, bool visible);
    // The class's state-to-frame table.
    virtual int StateFrame(int state) const;
    // Clears what a class keeps beside the state, at every successful creation.
    virtual void ResetExtraState() {}

    int m_nFrameHeight = 0;
    int m_nFrameWidth = 0;
    int m_nFrameCount = 0;  // whole frames the picture holds
    int m_nState = BUTTON_NORMAL;
};
