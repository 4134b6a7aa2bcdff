#pragma once
// The frame at a table with the pack's accept and wait dialogs: server lines handed to
// SessionEvent, clicks through the input router, the chat's system lines kept.
#include <string>
#include <vector>

#include "frame_test_support.h"
#include "platform/input_event.h"
#include "real_session.h"
#include "roster_test_support.h"
#include "shell/frame_timers.h"
#include "shell/table/approval_texts.h"

// Where the pack's acceptdlg.scp and waitdlg.scp put their controls on the screen.
namespace entry_layout {
inline constexpr int kAcceptX = 170, kAcceptY = 150;
// The list's rows (x, y of row i) and the two buttons' middles.
inline constexpr int kRowX = kAcceptX + 20 + 8, kRowY = kAcceptY + 76 + 8, kRowStep = 24;
inline constexpr int kRejectX = kAcceptX + 246 + 45, kRejectY = kAcceptY + 252 + 17;
inline constexpr int kApproveX = kAcceptX + 350 + 45, kApproveY = kAcceptY + 252 + 17;
inline constexpr int kLeaveX = 240 + 115 + 45, kLeaveY = 190 + 164 + 17;
}  // namespace entry_layout

class EntryFixture : public FrameFixture {
  protected:
    void SetUp() override {
        FrameFixture::SetUp();
        CopyApprovalDialogs(game);
    }

    // A click of the left button at a point of the screen, as the window delivers it.
    void Click(int x, int y) {
        using platform::InputEvent;
        using platform::InputKind;
        frame()->OnInput(InputEvent::Mouse(InputKind::MouseMove, x, y));
        frame()->OnInput(InputEvent::Mouse(InputKind::LButtonDown, x, y));
        frame()->OnInput(InputEvent::Mouse(InputKind::LButtonUp, x, y));
    }
    void ClickRow(int row) {
        Click(entry_layout::kRowX, entry_layout::kRowY + row * entry_layout::kRowStep);
    }

    // The records of these players are complete, as their record lines make them.
    void RecordsArrived(std::initializer_list<const char*> uids) {
        for (const char* uid : uids) {
            auto& records = frame()->player_records().m_IDToZorvikDB;
            auto it = records.find(uid);
            ASSERT_NE(it, records.end()) << uid;
            it->second.fBasic = true;
            it->second.fRecord = true;
        }
    }

    std::vector<std::string> ApplicantUids() const {
        std::vector<std::string> out;
        const AcceptDlg* dlg = const_cast<EntryFixture*>(this)->frame()->accept_dlg();
        if (dlg == nullptr) return out;
        for (int i = 0; i < dlg->Applicants().Count(); ++i)
            out.push_back(dlg->Applicants().At(i).uid);
        return out;
    }

    std::vector<std::string> NoticeTexts() const {
        std::vector<std::string> out;
        for (const auto& n : chat) out.push_back(n.first);
        return out;
    }
};

// The same against the scripted game server, through the real stand-in session library.
class EntryServerFixture : public RealSessionTest<EntryFixture> {
  protected:
    // Handles whatever is queued now, without waiting.
    void DispatchQueued() {
        for (int i = 0; i < 1000 && app->loop().DispatchOne(); ++i) {
        }
    }
    // The server's next lines go out once it has the keep-alive the test triggers here.
    void Release() { frame()->OnTimer(shell::TIMER_KEEPALIVE); }
};

// The notice of a text as the chat shows it.
inline std::string NoticeLine(const std::string& text) {
    return "[系統公告]: " + text;
}
