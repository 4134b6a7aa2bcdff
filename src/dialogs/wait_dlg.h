#pragma once
// The dialog of a player who asks to sit down at a private table: a waiting animation, a
// text list that receives the chief's answer, and the leave button (1900). The frame
// steps the animation every 80 ms with InitAnimate / Animate.
//
// Script (positional, the loose file): group x y w h; background file; leave button
// file x y w h; text list x y w h; animation file x y w h (frames of height h).
#include <cstdint>
#include <string_view>

#include "ui/base_dialog.h"
#include "ui/my_button.h"
#include "ui/my_frame_image.h"
#include "ui/my_image.h"
#include "ui/my_text_list.h"

class MyScreen;

class Wait : public BaseDialog {
  public:
    static constexpr int kDialogId = 34;
    static constexpr int kLeaveId = 1900;
    static constexpr std::uint32_t kStepMs = 80;
    // What Animate answers.
    static constexpr int kFinished = 1;
    static constexpr int kStepped = 2;
    static constexpr int kNotDue = 3;

    explicit Wait(MyScreen* screen);
    // False when the script fails (Failure tells why). The dialog is left hidden.
    bool Create(std::string_view script);
    bool IsCreated() const { return m_bCreated; }
    const LayoutError& Failure() const { return LayoutFailure(); }

    // Starts the waiting animation at `now`.
    int InitAnimate(std::uint32_t now);
    // The next frame once 80 ms have passed since the last step; finished after an answer.
    int Animate(std::uint32_t now);
    // The chief's answer: the animation stops, the line is added in `color` (a Windows
    // colour value) and scrolled to, and the leave button is disabled.
    void ShowAnswer(std::string_view text, std::uint32_t color);
    bool Answered() const { return m_bAnswered; }

    const MyFrameImage& Animation() const { return m_Anim; }
    const MyTextList& Lines() const { return m_List; }
    const MyButton& LeaveButton() const { return m_Leave; }

  private:
    bool m_bCreated = false;
    bool m_bAnswered = false;
    std::uint32_t m_nLastStep = 0;

    MyImage m_Back;
    MyButton m_Leave;
    MyTextList m_List;
    MyFrameImage m_Anim;
};

// The chief's answers as the wait dialog shows them.
inline constexpr const char* kWaitApproved = "桌長已同意您加入遊戲。";
inline constexpr std::uint32_t kWaitApprovedColor = 0x00FFFF;
inline constexpr const char* kWaitRejected = "抱歉 ，桌長請您移駕別桌。";
inline constexpr std::uint32_t kWaitRejectedColor = 0x0000FF;
