/*
 * Builds the hand-end score dialog from a keyed script and fills it from one score message. Create
 * binds pictures and controls, lays the avatar over the winner light and notes where the movable
 * controls stand; it has to run before the setters, which skip a control that was not made. Fill
 * hands one HandScoreView to the setters, while the avatar comes separately through
 * ShowWinnerAvatar. SetBonus records which kind each extra slot holds, and AnimateOtherItems reads
 * that record to step the pictures.
 */
#include "dialogs/new_score_dlg.h"

#include <algorithm>

#include "dialogs/placed_control.h"
#include "dialogs/score_rows.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
// Colours keep red in the lowest byte and blue in the third, so yellow (red plus green) is
// 0x00FFFF.
constexpr std::uint32_t kYellow = 0x00FFFF;
// The part of the avatar's layers the dialog shows.
constexpr int kAvatarWidth = 250;
constexpr int kAvatarHeight = 300;
// How long an animation frame of the extra items stays.
constexpr std::uint32_t kAnimaFrameMs = 120;

}  // namespace

NewScoreDlg::NewScoreDlg(MyScreen* screen, int id, const DarOviExports* avatars)
    : BaseDialog(screen), m_AvatarCtrl(avatars) {
    m_nID = id;
}

NewScoreDlg::~NewScoreDlg() = default;

bool NewScoreDlg::Create(std::string_view script) {
    // The placing lambdas read the offset members when they are called, not here, so the script's
    // offsets must be in before a control is placed with them. Only the vertical label step is
    // used.
    const auto label_row = [this](int s, const MyRect& r) {
        return r.Moved(0, s * m_LabelOffset[1]);
    };
    // Twelve images make four seats of three: index 7 is column 1 of row 2, that is seat 2, slot
    // 1.
    const auto item_cell = [this](int i, const MyRect& r) {
        return r.Moved(i % 3 * m_ScoreItemOffset[0], i / 3 * m_ScoreItemOffset[1]);
    };
    // Four numbers per seat, each with its own horizontal offset instead of a multiple of one
    // step; index 13 is number 1 of seat 3. The row step is the items', so numbers stay level with
    // them.
    const auto number_cell = [this](int i, const MyRect& r) {
        return r.Moved(m_ScoreNumOffset[i % 4], i / 4 * m_ScoreItemOffset[1]);
    };
    const auto sign_cell = [this](int i, const MyRect& r) {
        return r.Moved(m_ScoreMultiOffset[i % 2], i / 2 * m_ScoreItemOffset[1]);
    };
    const LayoutText name_text{.text = "uid", .color = kWhite, .font_height = 14};
    const LayoutText sum_text{.text = "sum", .color = kWhite, .font_height = 14};
    const LayoutText count_text{.text = "0", .color = kYellow, .font_height = 12};
    constexpr LayoutValues kRect = LayoutValues::kRect;

    // Each picture row stands ahead of the controls that borrow it, and each offset row ahead of
    // the controls placed by it; keep that order when adding rows. Controls without a picture
    // here, such as the score items, get one from a setter.
    const LayoutRow rows[] = {
        {"GROUP", LayoutGroup{}},
        {"BACK_PIC", &m_BackPic, 0, {.with_alpha = true}},
        {"BACK_IMG",
         &m_BackImg,
         0,
         {.values = kRect,
          .place = [](int, const MyRect& r) { return MyRect::At(0, 0, r.Width(), r.Height()); },
          .pic = &m_BackPic}},
        {"CLOSE_PIC", &m_ClosePic, 0, {.with_alpha = true}},
        {"CLOSE_BTN", &m_CloseBtn, kCloseId, {.values = kRect, .pic = &m_ClosePic}},
        {"SELF_PIC", &m_SelfPic, 0, {.with_alpha = true}},
        {"SELF_IMG",
         m_SelfImg,
         0,
         {.values = kRect, .line = 1, .visible = false, .count = 4, .pic = &m_SelfPic}},
        {"LABEL_OFFSET", m_LabelOffset, 0, {.count = 2}},
        {"UID_LABEL", m_UidLabel, 0, {.count = 4, .place = label_row, .text = name_text}},
        {"SCOREITEM_PIC", m_ScoreItemPic, 0, {.line = 1, .count = 3, .with_alpha = true}},
        {"SCOREITEM_OFFSET", m_ScoreItemOffset, 0, {.count = 2}},
        {"SCOREITEM_IMG", m_ItemImg, 0, {.values = kRect, .count = 12, .place = item_cell}},
        {"SCORENUM_PIC", &m_ScoreNumPic, 0, {.with_alpha = true}},
        {"SCORENUM_OFFSET", m_ScoreNumOffset, 0, {.count = 4}},
        {"SCORENUM_NUM",
         m_ScoreNum,
         0,
         {.values = kRect,
          .visible = false,
          .count = 16,
          .place = number_cell,
          .pic = &m_ScoreNumPic,
          .spacing = -2}},
        {"OTHER_NUM",
         &m_OtherNum,
         0,
         {.values = kRect, .visible = false, .pic = &m_ScoreNumPic, .spacing = -2}},
        {"SCOREMULTI_PIC", &m_MultiPic, 0, {.with_alpha = true}},
        {"SCOREMULTI_OFFSET", m_ScoreMultiOffset, 0, {.count = 2}},
        {"SCOREMULTI_IMG",
         m_MultiImg,
         0,
         {.values = kRect, .visible = false, .count = 8, .place = sign_cell, .pic = &m_MultiPic}},
        {"OTHERMULTI_IMG",
         &m_OtherMultiImg,
         0,
         {.values = kRect, .visible = false, .pic = &m_MultiPic}},
        {"OTHERITEM_BACKPIC", &m_OtherBackPic, 0, {.with_alpha = true}},
        {"OTHERITEM_BACKIMG",
         m_OtherBackImg,
         0,
         {.values = kRect, .line = 1, .visible = false, .count = 3, .pic = &m_OtherBackPic}},
        {"OTHERITEM_PIC", m_OtherItemPic, 0, {.line = 1, .count = 3, .with_alpha = true}},
        {"OTHERITEM_IMG", m_OtherItemImg, 0, {.values = kRect, .line = 1, .count = 3}},
        {"OTHERITEM_ANIMAPIC", m_AnimaPic, 0, {.line = 1, .count = 9, .with_alpha = true}},
        {"OTHERITEM_ANIMAIMG", m_OtherAnimaImg, 0, {.values = kRect, .line = 1, .count = 3}},
        {"SUM_LABEL", m_SumLabel, 0, {.count = 4, .place = label_row, .text = sum_text}},
        {"COUNT_DOWN", &m_CountDownLabel, 0, {.text = count_text}},
        {"CROWN_PIC", &m_CrownPic, 0, {.with_alpha = true}},
        {"CROWN_IMG",
         m_CrownImg,
         0,
         {.values = kRect, .visible = false, .count = 4, .place = label_row, .pic = &m_CrownPic}},
        {"PAYALL_PIC", &m_PayAllPic, 0, {.with_alpha = true}},
        {"PAYALL_IMG",
         m_PayAllImg,
         0,
         {.values = kRect, .visible = false, .count = 4, .place = label_row, .pic = &m_PayAllPic}},
        {"BONUS_BACKPIC", &m_BonusBackPic, 0, {.with_alpha = true}},
        {"BONUS_BACKIMG",
         &m_BonusBackImg,
         0,
         {.values = kRect, .visible = false, .pic = &m_BonusBackPic}},
        {"BONUS_NUMPIC", &m_BonusNumPic, 0, {.with_alpha = true}},
        {"BONUS_NUM", &m_BonusNum, 0, {.values = kRect, .visible = false, .pic = &m_BonusNumPic}},
        {"BONUS_FLUSHPIC", &m_BonusTypePic[0]},
        {"BONUS_QUADPIC", &m_BonusTypePic[1]},
        {"BONUS_TYPEIMG", &m_BonusTypeImg, 0, {.values = kRect}},
        {"WINNERLIGHT_PIC", &m_WinnerLightPic, 0, {.with_alpha = true}},
        {"WINNERLIGHT_IMG",
         &m_WinnerLightImg,
         0,
         {.values = kRect, .visible = false, .pic = &m_WinnerLightPic}},
    };
    LayoutLoader loader;
    bool ok = BindLayout(loader, {script, ScriptForm::kKeyed}, rows);
    // The avatar needs the group and the light's rectangle, so it is made only once the whole
    // script is bound.
    if (ok) ok = CreateAvatarPicture();
    // Homes are taken before any setter can move a control. After a failed load this still runs,
    // but MoveFromHome ignores controls that were not placed.
    for (int i = 0; i < 16; ++i) m_ScoreNumHome[i] = m_ScoreNum[i].Layout();
    for (int i = 0; i < 8; ++i) m_MultiHome[i] = m_MultiImg[i].Layout();
    for (int i = 0; i < 3; ++i) m_OtherItemHome[i] = m_OtherItemImg[i].Layout();
    if (ok) CompleteCreate();
    Hide();
    return ok;
}

bool NewScoreDlg::CreateAvatarPicture() {
    // The avatar shares the light's rectangle and is drawn over it, its layers seen from
    // their origin; shown, with no layers yet.
    const MyRect at = m_WinnerLightImg.Layout();
    const MyRect view = MyRect::At(0, 0, kAvatarWidth, kAvatarHeight);
    // A failed Init returns before the picture joins the group, so IsPlaced stays false and
    // ShowWinnerAvatar leaves it alone.
    if (!m_AvatarPic.Init(0, &at, nullptr, &view)) return false;
    m_AvatarPic.Active();
    m_pGroup->AddChild(&m_AvatarPic, 0);
    return m_AvatarCtrl.SetPic(&m_AvatarPic);
}

// The offset is added to the stored home, not to the present position: with home left 200 and dx
// -15 the control lands at 185 however often this is called. The size stays the home's.
void NewScoreDlg::MoveFromHome(MyObject& control, const MyRect& home, int dx, int dy) {
    if (!IsPlaced(control)) return;
    const MyRect at = home.Moved(dx, dy);
    control.MoveTo(at.left, at.top, at.Width(), at.Height());
}

// If the picture did not load, the image keeps whatever it showed before.
void NewScoreDlg::ShowPicture(MyImage& image, MyPic& pic) {
    if (IsPlaced(image) && IsLoaded(pic)) image.SetPicture(&pic, nullptr);
}

// The value is set before the control is shown, as the numbers are created hidden.
void NewScoreDlg::ShowNumber(MyNumber& number, int value) {
    if (!IsPlaced(number)) return;
    number.SetNumber(value);
    number.Active();
}

void NewScoreDlg::SetNames(std::span<const std::string> names) {
    score_rows::SetNames(m_UidLabel, names);
}

bool NewScoreDlg::ShowSeatMark(int seat) {
    return score_rows::ShowSeatMark(m_SelfImg, seat);
}

void NewScoreDlg::SetSeatMark(int seat) {
    score_rows::SetSeatMark(m_SelfImg, seat);
}

// Packs the row to the left: a value that passes its test takes the next free item slot, so later
// ones move up when an earlier one is absent. With a = -1, c = 3, d = 5, c takes slot 0 and d slot
// 1. The method only adds to the row; a value that fails its test leaves its controls as they
// were.
void NewScoreDlg::SetScoreItems(int seat, int a, int b, int c, int d, bool /*flag*/) {
    if (seat < 0 || seat > 3) return;
    MyNumber* num = &m_ScoreNum[seat * 4];
    const MyRect* num_home = &m_ScoreNumHome[seat * 4];
    MyImage* sign = &m_MultiImg[seat * 2];
    const MyRect* sign_home = &m_MultiHome[seat * 2];
    MyImage* item = &m_ItemImg[seat * 3];

    int slot = 0;
    // Zero is a real value for a and is shown; only a negative one leaves the slot free. The
    // multiplier b depends on a and is ignored without it.
    if (a >= 0) {
        ShowPicture(item[0], m_ScoreItemPic[0]);
        ShowNumber(num[0], a);
        // b uses number 3, which the packing of a, c and d never reaches, since slot is at most 2.
        if (b > 0) {
            if (IsPlaced(sign[0])) sign[0].Active();
            ShowNumber(num[3], b);
            // A one-digit count leaves room: the multiplier closes up to it.
            if (a < 10) {
                MoveFromHome(num[3], num_home[3], -15, 0);
                MoveFromHome(sign[0], sign_home[0], -15, 0);
            }
        }
        slot = 1;
    }
    // A count below 2 is not shown and does not use up a slot.
    if (c >= 2) {
        ShowPicture(item[slot], m_ScoreItemPic[1]);
        ShowNumber(num[slot], c);
        // Sign 1 and number 1 are placed for c in the second slot. When c comes first, its sign
        // moves 137 to the left and number 0, laid out for a, moves 14 to the right.
        if (slot == 0) {
            MoveFromHome(sign[1], sign_home[1], -137, 0);
            MoveFromHome(num[0], num_home[0], 14, 0);
        }
        if (IsPlaced(sign[1])) sign[1].Active();
        ++slot;
    }
    if (d != 0) {
        ShowPicture(item[slot], m_ScoreItemPic[2]);
        ShowNumber(num[slot], d);
        // Number 1 is placed for c, which has a sign beside it; d has none, so it is moved 14 to
        // the left when it lands there. In slot 2 it stays at home.
        if (slot == 1) MoveFromHome(num[1], num_home[1], -14, 0);
    }
}

// Fills the extra slots from the left in the order first, second, factor. Only first has its count
// drawn; the other two appear as pictures alone. With first = 0, second = 3, factor = 2.0, kind 1
// goes to slot 0 and kind 2 to slot 1.
void NewScoreDlg::SetBonus(int first, int second, double factor) {
    // Slot k holds kind k's item and its animation, from the left.
    auto take = [this](int slot, int kind) {
        ShowPicture(m_OtherItemImg[slot], m_OtherItemPic[kind]);
        ShowPicture(m_OtherAnimaImg[slot], m_AnimaPic[kind * 3]);
        m_OtherKind[slot] = kind;
    };
    int slot = 0;
    if (first >= 2) {
        take(0, 0);
        ShowNumber(m_OtherNum, first);
        if (IsPlaced(m_OtherMultiImg)) m_OtherMultiImg.Active();
        slot = 1;
    }
    if (second >= 2) {
        take(slot, 1);
        // Slot 0 is laid out for kind 0, so another kind landing there is shifted to fit; in a
        // later slot it stays where the script put it.
        if (slot == 0) MoveFromHome(m_OtherItemImg[0], m_OtherItemHome[0], -23, 11);
        ++slot;
    }
    if (factor > 1.0) {
        take(slot, 2);
        if (slot == 0) MoveFromHome(m_OtherItemImg[0], m_OtherItemHome[0], -24, 11);
    }
}

void NewScoreDlg::SetScores(const int (&money)[4]) {
    score_rows::SetScores(m_SumLabel, m_CrownImg, money);
}

// Only the exact value 1 shows the mark; any other value hides it.
void NewScoreDlg::ShowSeatFlags(const std::uint8_t (&flags)[4]) {
    for (int s = 0; s < 4; ++s) score_rows::ShowIf(m_PayAllImg[s], flags[s] == 1);
}

// Types count from 1 and pictures from 0, so type 2 takes picture 1. The check comes first because
// the type is used as an index.
void NewScoreDlg::SetBonusType(int type, int value) {
    if (type != 1 && type != 2) {
        MyObject* box[] = {&m_BonusBackImg, &m_BonusNum, &m_BonusTypeImg};
        for (MyObject* o : box)
            if (IsPlaced(*o)) o->DeActive();
        return;
    }
    ShowPicture(m_BonusTypeImg, m_BonusTypePic[type - 1]);
    if (IsPlaced(m_BonusBackImg)) m_BonusBackImg.Active();
    ShowNumber(m_BonusNum, value);
}

// The light goes on even when no avatar can be shown. With null codes the layers already built are
// left as they are.
void NewScoreDlg::ShowWinnerAvatar(const char* avatar_codes) {
    if (IsPlaced(m_WinnerLightImg)) m_WinnerLightImg.Active();
    if (avatar_codes == nullptr || !IsPlaced(m_AvatarPic)) return;
    // The old layers are cleared first so that the new codes do not add to the previous avatar.
    m_AvatarCtrl.Clear();
    m_AvatarCtrl.ParseAvatarString(avatar_codes);
    m_AvatarPic.Active();
}

// The unsigned difference stays right when the tick wraps: from 0xFFFFFFF0 to 0x00000070 is 128
// ms, enough for a step. A late call advances one frame only, because the time is then set to now.
int NewScoreDlg::AnimateOtherItems(std::uint32_t now) {
    if (now - m_nAnimaTime < kAnimaFrameMs) return 0;
    // One frame number serves all slots, so they move in step. Each kind owns three pictures in a
    // row: kind 2 at frame 1 shows picture 7. Slots still at -1 are passed over.
    m_nAnimaFrame = (m_nAnimaFrame + 1) % 3;
    for (int slot = 0; slot < 3; ++slot)
        if (m_OtherKind[slot] >= 0)
            ShowPicture(m_OtherAnimaImg[slot], m_AnimaPic[m_OtherKind[slot] * 3 + m_nAnimaFrame]);
    m_nAnimaTime = now;
    return 0;
}

// Names and marks are replaced as a whole, whereas items and bonus only add to what is shown.
void NewScoreDlg::Fill(const HandScoreView& view) {
    SetNames(view.names);
    SetSeatMark(view.mark_seat);
    for (int s = 0; s < 4; ++s) {
        const auto& it = view.items[s];
        SetScoreItems(s, it[0], it[1], it[2], it[3]);
    }
    SetBonus(view.bonus_first, view.bonus_second, view.factor);
    const int money[4] = {view.money[0], view.money[1], view.money[2], view.money[3]};
    SetScores(money);
    const std::uint8_t flags[4] = {view.pay_all[0], view.pay_all[1], view.pay_all[2],
                                   view.pay_all[3]};
    ShowSeatFlags(flags);
    // Without the flag the bonus box is not touched, neither shown nor hidden.
    if (view.show_bonus_type) SetBonusType(view.bonus_type, view.bonus_value);
}
