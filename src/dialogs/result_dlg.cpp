/*
 * Builds the game-end dialog from a positional script and fills its four seat columns from one
 * result. Create must come before Fill, since every setter passes over controls that were not
 * made. The result kind steers Fill: it decides whether money is shown, or whether neutral scores
 * and seals replace the given ones and the note and links appear. OnCommand then keeps the look of
 * the record link in line with that of the home-page link.
 */
#include "dialogs/result_dlg.h"

#include "dialogs/placed_control.h"
#include "dialogs/score_rows.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kYellow = 0x00FFFF;
constexpr std::uint32_t kBlue = 0xFF0000;

// Kind 0 carries money, kind 2 no scores at all.
constexpr int kKindWithMoney = 0;
constexpr int kKindWithoutScores = 2;

constexpr const char* kRecordLinkText = "想要紀錄下你在Lumora輝煌的戰績嗎?";
constexpr const char* kHomePageLinkText = "請按此進行遊戲點數儲值";

// Callers test this ahead of IsPlaced in the same condition, so a bad seat never indexes an array.
bool IsSeat(int seat) {
    return seat >= 0 && seat <= 3;
}

}  // namespace

ResultDlg::ResultDlg(MyScreen* screen, int id) : BaseDialog(screen) {
    m_nID = id;
}

ResultDlg::~ResultDlg() = default;

const char* ResultDlg::ScriptOfKind(int kind) {
    if (kind == kKindWithMoney) return "resource//gresult.scp";
    if (kind == kKindWithoutScores) return "resource//fresult.scp";
    return "resource//result.scp";
}

// One bar is enough: a seated gamer from matched play gets false even while the server runs on.
// The caller passes the answer on as can_continue.
bool ResultDlg::ContinueAllowed(bool seated_gamer, bool matched, bool server_ended) {
    return seated_gamer && !matched && !server_ended;
}

bool ResultDlg::Create(std::string_view script) {
    // Seat columns lie side by side, a 16-bit step apart.
    const auto column = [this](int s, const MyRect& r) {
        // The step is cut to a signed 16-bit value, so a script can step to the left: 65526
        // becomes -10, and seat 3 then stands 30 to the left of seat 0.
        return r.Moved(s * static_cast<std::int16_t>(m_SeatStep[0]), 0);
    };
    const auto text = [](const char* t, std::uint32_t color, int height) {
        return LayoutText{.text = t, .color = color, .hover_color = kBlue, .font_height = height};
    };
    constexpr LayoutValues kRect = LayoutValues::kRect;
    // The script is read by position, so the order of these rows is the order of its objects, and
    // moving one upsets those after it. The seat step has to precede the columns that use it. The
    // seals fill m_RankPic in the order of the result codes, the last row taking entries 2 and 3.
    const LayoutRow rows[] = {
        {"group", LayoutGroup{}},
        {"background", &m_BackImg, 0},
        {"leave button", &m_LeaveBtn, kLeaveId},
        {"continue button", &m_ContinueBtn, kContinueId},
        {"own-row marks", m_SelfImg, 0, {.visible = false, .count = 4}},
        {"seat step", m_SeatStep, 0, {.count = 2}},
        {"name labels",
         m_NameLabel,
         0,
         {.count = 4, .place = column, .text = text("uid", kWhite, 14)}},
        {"score labels",
         m_ScoreLabel,
         0,
         {.count = 4, .place = column, .text = text("money", kWhite, 14)}},
        {"win seal", &m_RankPic[0]},
        // The loss seal's corner is drawn on; its key colour sits inside.
        {"loss seal", &m_RankPic[1], 0, {.picture = {.key = {40, 40}}}},
        {"draw and left-early seals", &m_RankPic[2], 0, {.count = 2}},
        {"result images", m_RankImg, 0, {.values = kRect, .count = 4, .place = column}},
        {"countdown", &m_CountDownLabel, 0, {.text = text("0", kYellow, 12)}},
        {"money labels",
         m_MoneyLabel,
         0,
         {.visible = false, .count = 4, .place = column, .text = text("0", kYellow, 16)}},
        {"note label",
         &m_NoteLabel,
         0,
         {.values = LayoutValues::kRectText, .visible = false, .text = text("", kYellow, 12)}},
        {"record link",
         &m_RecordLink,
         kRecordLinkId,
         {.visible = false, .text = text(kRecordLinkText, kYellow, 12)}},
        {"home page link",
         &m_HomePageLink,
         kHomePageLinkId,
         {.visible = false, .text = text(kHomePageLinkText, kYellow, 12)}},
    };
    LayoutLoader loader;
    const bool ok =
        BindLayout(loader, {script, ScriptForm::kPositional, ScriptSource::kLooseOnly}, rows);
    // Only a complete layout is finished off, but the dialog is hidden in both cases.
    if (ok) CompleteCreate();
    Hide();
    return ok;
}

void ResultDlg::SetName(int seat, std::string_view name) {
    if (IsSeat(seat) && IsPlaced(m_NameLabel[seat])) m_NameLabel[seat].SetText(name);
}

void ResultDlg::SetScore(int seat, int score) {
    if (IsSeat(seat) && IsPlaced(m_ScoreLabel[seat])) m_ScoreLabel[seat].SetNumber(score);
}

// Changes the text only; whether the label is seen is up to ShowMoneyLabels.
void ResultDlg::SetMoney(int seat, int money) {
    if (IsSeat(seat) && IsPlaced(m_MoneyLabel[seat])) m_MoneyLabel[seat].SetNumber(money);
}

// Codes start at 1 and seals at 0, so code 4 takes entry 3. The range is checked before the index
// is formed, and a seal that did not load leaves the old picture in place.
void ResultDlg::SetRankImage(int seat, int code) {
    if (!IsSeat(seat) || code < RESULT_WIN || code > RESULT_LEFT) return;
    MyPic& seal = m_RankPic[code - 1];
    if (IsPlaced(m_RankImg[seat]) && IsLoaded(seal)) m_RankImg[seat].SetPicture(&seal, nullptr);
}

void ResultDlg::ShowSelfMark(int seat) {
    score_rows::SetSeatMark(m_SelfImg, seat);
}

void ResultDlg::EnableContinue(bool on) {
    if (!IsPlaced(m_ContinueBtn)) return;
    if (on)
        m_ContinueBtn.Enable();
    else
        m_ContinueBtn.Disable();
}

// All four labels switch together, whatever amounts they hold.
void ResultDlg::ShowMoneyLabels(bool on) {
    for (MyLabel& label : m_MoneyLabel) {
        if (!IsPlaced(label)) continue;
        if (on)
            label.Active();
        else
            label.DeActive();
    }
}

// These three are created hidden and this is what brings them up; Fill calls it only for a result
// without scores.
void ResultDlg::ShowNoteAndLinks() {
    MyObject* shown[] = {&m_NoteLabel, &m_RecordLink, &m_HomePageLink};
    for (MyObject* o : shown)
        if (IsPlaced(*o)) o->Active();
}

// For kind 2 the view's scores and codes are ignored: a seat given score 50 and code 1 still shows
// 0 and the draw seal.
void ResultDlg::Fill(const GameResultView& view) {
    EnableContinue(view.can_continue);
    const bool without_scores = view.kind == kKindWithoutScores;
    for (int s = 0; s < 4; ++s) {
        SetName(s, view.names[s]);
        SetScore(s, without_scores ? 0 : view.scores[s]);
        SetRankImage(s, without_scores ? RESULT_DRAW : view.codes[s]);
        if (view.kind == kKindWithMoney) SetMoney(s, view.money[s]);
    }
    ShowSelfMark(view.mark_seat);
    // Called for every kind, so that money labels left visible by an earlier result are hidden
    // again.
    ShowMoneyLabels(view.kind == kKindWithMoney);
    if (without_scores) ShowNoteAndLinks();
}

// The control id is ignored; the home-page link's own state tells whether the event concerns it.
// This relies on that link having changed its look before the event arrives. Entering another
// control while the link looks normal does nothing. The relay runs one way: the record link never
// lights the home-page link.
void ResultDlg::OnCommand(int /*control_id*/, int event) {
    if (!IsPlaced(m_HomePageLink) || !IsPlaced(m_RecordLink)) return;
    if (event == DLGEVENT_MOUSEOVER && !m_HomePageLink.ShowingNormal())
        m_RecordLink.OnMouseOver();
    else if (event == DLGEVENT_MOUSELEAVE && m_HomePageLink.ShowingNormal())
        m_RecordLink.OnMouseLeave();
}
