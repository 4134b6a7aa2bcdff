#pragma once
// The dialog that closes a game: one column per seat with the name, the score, the result
// seal and (in a result with money) the money; the own column's mark; leave (1100) and
// continue (1101); a ten-second countdown; in a result without scores a note and two link
// lines, the lower one (1102) leading to the portal's page for buying game points. Laid
// out by one of three positional scripts read from the loose file. The frame's command
// switch acts on every id; the dialog itself only lights the two links together.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "dialogs/dialog_count_down.h"
#include "ui/base_dialog.h"
#include "ui/my_button.h"
#include "ui/my_image.h"
#include "ui/my_label.h"
#include "ui/my_link_label.h"
#include "ui/my_pic.h"

// Result codes of a seat.
enum ResultCode : int {
    RESULT_WIN = 1,
    RESULT_LOSS = 2,
    RESULT_DRAW = 3,
    RESULT_LEFT = 4,  // left early (a disconnection)
};

// What one result message and the table give the dialog, as plain values (seats 0..3).
struct GameResultView {
    int kind = 1;  // 0 with money, 2 without scores, others plain
    std::array<std::string, 4> names;
    int mark_seat = -1;  // -1 for a viewer
    std::array<int, 4> scores{};
    std::array<int, 4> codes{};
    std::array<int, 4> money{};  // kind 0 only
    bool can_continue = true;    // see ContinueAllowed
};

class ResultDlg : public BaseDialog {
  public:
    static constexpr int DialogId = 14;
    static constexpr int kLeaveId = 1100;
    static constexpr int kContinueId = 1101;
    static constexpr int kHomePageLinkId = 1102;
    static constexpr int kRecordLinkId = 1103;
    static constexpr int kCountDownSeconds = 10;

    ResultDlg(MyScreen* screen, int id = DialogId);
    ~ResultDlg() override;

    // The script of a result kind: 0 "resource//gresult.scp", 2 "resource//fresult.scp",
    // any other "resource//result.scp".
    static const char* ScriptOfKind(int kind);
    // Continue plays on only for a seated gamer who did not come by matched play, while the
    // server has not ended the game with its exit.
    static bool ContinueAllowed(bool seated_gamer, bool matched, bool server_ended);

    using BaseDialog::Create;
    // False at the first object the script cannot make (LoadFailure names it); left hidden.
    bool Create(std::string_view script);
    const LayoutError& LoadFailure() const { return LayoutFailure(); }

    // Seats outside 0..3 are ignored.
    void SetName(int seat, std::string_view name);
    void SetScore(int seat, int score);
    void SetMoney(int seat, int money);
    // The seat's seal of result code 1..4; another code or seat changes nothing.
    void SetRankImage(int seat, int code);
    // Hides all four marks, then shows the seat's; -1 leaves them hidden; other values
    // outside 0..3 change nothing.
    void ShowSelfMark(int seat);

    // What the frame reaches directly.
    void EnableContinue(bool on);
    void ShowMoneyLabels(bool on);
    // The note label and both link lines.
    void ShowNoteAndLinks();

    // The frame's fill of one result, in its order (kind 2: every score 0, every code a
    // draw, the note and links shown; kind 0: money shown).
    void Fill(const GameResultView& view);

    void StartCountDown(int seconds, std::uint32_t now) { m_CountDown.Start(seconds, now); }
    bool UpdateCountDown(std::uint32_t now) { return m_CountDown.Update(now); }
    int GetCountDown() const { return m_CountDown.Get(); }

    // Events 4 and 5 of any control: the record line lights with the home-page line.
    void OnCommand(int control_id, int event) override;

    const MyLabel& NameLabel(int seat) const { return m_NameLabel[seat]; }
    const MyLabel& ScoreLabel(int seat) const { return m_ScoreLabel[seat]; }
    const MyLabel& MoneyLabel(int seat) const { return m_MoneyLabel[seat]; }
    const MyImage& RankImage(int seat) const { return m_RankImg[seat]; }
    const MyImage& SelfMark(int seat) const { return m_SelfImg[seat]; }
    const MyLabel& NoteLabel() const { return m_NoteLabel; }
    const MyLabel& CountDownLabel() const { return m_CountDownLabel; }
    MyLinkLabel& RecordLink() { return m_RecordLink; }
    MyLinkLabel& HomePageLink() { return m_HomePageLink; }
    const MyButton& LeaveButton() const { return m_LeaveBtn; }
    const MyButton& ContinueButton() const { return m_ContinueBtn; }
    MyPic* RankPicture(int code) { return &m_RankPic[code - 1]; }

  private:
    MyPic m_RankPic[4];
    MyImage m_BackImg;
    MyButton m_LeaveBtn;
    MyButton m_ContinueBtn;
    MyImage m_SelfImg[4];
    int m_SeatStep[2] = {};
    MyLabel m_NameLabel[4];
    MyLabel m_ScoreLabel[4];
    MyImage m_RankImg[4];
    MyLabel m_CountDownLabel;
    MyLabel m_MoneyLabel[4];
    MyLabel m_NoteLabel;
    MyLinkLabel m_RecordLink;
    MyLinkLabel m_HomePageLink;
    DialogCountDown m_CountDown{&m_CountDownLabel};
};
