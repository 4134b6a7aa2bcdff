/*
 * Lays out a compact score dialog from a positional script and passes its per-seat updates on to
 * the score_rows helpers, handing them its arrays of labels and images. Create ties the script's
 * entries to members through one table; the seat setters then work on those controls. The dialog
 * is hidden when Create returns, so showing it is up to the caller.
 */
#include "dialogs/small_score_dlg.h"

#include "dialogs/score_rows.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kYellow = 0x00FFFF;

}  // namespace

SmallScoreDlg::SmallScoreDlg(MyScreen* screen, int id) : BaseDialog(screen) {
    m_nID = id;
}

SmallScoreDlg::~SmallScoreDlg() = default;

bool SmallScoreDlg::Create(std::string_view script) {
    // Seat s is shifted down by s steps: with m_RowOffset[1] = 20, seat 3 moves by 60. The member
    // is read when the lambda runs, so the row step must stand before the rows placed with it.
    const auto row = [this](int s, const MyRect& r) { return r.Moved(0, s * m_RowOffset[1]); };
    const LayoutRow rows[] = {
        {"group", LayoutGroup{}},
        {"background", &m_BackImg, 0},
        {"close button", &m_CloseBtn, kCloseId},
        {"own-row markers", m_SelfImg, 0, {.visible = false, .count = 4}},
        {"row step", m_RowOffset, 0, {.count = 2}},
        {"name labels",
         m_UidLabel,
         0,
         {.count = 4, .place = row, .text = {.text = "uid", .color = kWhite, .font_height = 14}}},
        {"money labels",
         m_SumLabel,
         0,
         {.count = 4, .place = row, .text = {.text = "sum", .color = kWhite, .font_height = 14}}},
        {"countdown", &m_CountDownLabel, 0, {.text = {.text = "0", .color = kYellow}}},
        {"crown picture", &m_CrownPic, 0, {.with_alpha = true}},
        {"crowns",
         m_CrownImg,
         0,
         {.values = LayoutValues::kRect,
          .visible = false,
          .count = 4,
          .place = row,
          .pic = &m_CrownPic}},
    };
    LayoutLoader loader;
    const bool ok = BindLayout(loader, {script, ScriptForm::kPositional}, rows);
    // CompleteCreate runs only for a full layout, Hide in either case.
    if (ok) CompleteCreate();
    Hide();
    return ok;
}

void SmallScoreDlg::SetNames(std::span<const std::string> names) {
    score_rows::SetNames(m_UidLabel, names);
}

bool SmallScoreDlg::ShowSeatMark(int seat) {
    return score_rows::ShowSeatMark(m_SelfImg, seat);
}

void SmallScoreDlg::SetSeatMark(int seat) {
    score_rows::SetSeatMark(m_SelfImg, seat);
}

void SmallScoreDlg::SetScores(const int (&money)[4]) {
    score_rows::SetScores(m_SumLabel, m_CrownImg, money);
}
