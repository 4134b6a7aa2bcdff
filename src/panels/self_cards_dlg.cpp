/*
 * Keeps a hand of card codes and a parallel array of selection flags, both indexed by position,
 * and draws them through one sprite per position. Create makes the sprites; SetCards or
 * SetPlaceholders then fills the hand, and Layout gives each sprite its face. Clicks arrive
 * through OnCommand and flip a flag in ToggleCard, after which Refresh turns the flags into raised
 * or resting sprites. CheckDrop hands the cards and flags to the session rules and keeps the
 * reason. RemoveCards changes only the data, so the faces stay as they were until Layout runs.
 */
#include "panels/self_cards_dlg.h"

#include <algorithm>
#include <string>

#include "ui/my_group.h"
#include "ui/my_pic.h"
#include "ui/my_screen.h"

namespace {

// The hover frame's picture name is a short word of the script.
constexpr std::size_t kMaxPictureName = 31;

}  // namespace

// The group exists from here on, and Create fills it. ResetHints is needed because the cycle
// indexes are declared as zeros, while their cleared value is -1.
SelfCardsDlg::SelfCardsDlg(MyScreen* screen, int id) : BaseDialog(screen) {
    m_nID = id;
    CreateGroup(nullptr);
    ResetHints();
}

// Ids 200 to 212 give positions 0 to 12; 199 and 213 both give -1.
int SelfCardsDlg::SlotOf(int control_id) {
    const int slot = control_id - kFirstCardId;
    return slot >= 0 && slot < kSlots ? slot : -1;
}

bool SelfCardsDlg::Create(MyPic* faces, std::string_view script) {
    if (!faces || !faces->Image()) return false;
    int cell[2] = {};
    MyRect first;
    int raise[2] = {};
    int spacing[2] = {};
    const LayoutRow rows[] = {
        {"cell size", cell, 0, {.count = 2}},
        {"panel", LayoutGroup{}},
        {"card 0", &first},
        {"raise offset", raise, 0, {.count = 2}},
        {"card spacing", spacing, 0, {.count = 2}},
    };
    LayoutLoader loader;
    // The rows consume the script in order, so their order here is part of the script format. The
    // hover frame's values are then read from the same stream, at the point where the rows
    // stopped.
    if (!BindLayout(loader, {script, ScriptForm::kPositional}, rows)) return false;
    std::string hover_file;
    int hover[4] = {};
    int step[2] = {};
    PositionalScript& in = loader.Positional();
    in >> hover_file >> hover[0] >> hover[1] >> hover[2] >> hover[3] >> step[0] >> step[1];
    if (!in || hover_file.size() > kMaxPictureName) {
        layout_error_ = {std::string(script), -1, "", "the hover frame's values are missing"};
        return false;
    }

    // The picture and the measures are stored only after the whole script has been read, so a
    // script that ends early leaves the former ones in place.
    m_pCardPic = faces;
    m_CellOrigins = MakeCardCellOrigins(cell[0], cell[1]);
    m_rcCell = MyRect::At(0, 0, cell[0], cell[1]);
    m_Raise = {raise[0], raise[1]};
    m_Spacing = {spacing[0], spacing[1]};

    // Sprites draw at absolute places: the script's places are inside the panel.
    const MyPoint origin = m_pGroup->Offset();
    // Index 0 is the resting place and index 1 the raised one; Refresh picks between them with the
    // selection flag.
    const MyPoint positions[2] = {{0, 0}, m_Raise};
    for (int p = 0; p < kSlots; ++p) {
        // With a spacing of (20, 0), position 3 lies 60 pixels to the right of position 0.
        const MyRect base =
            MyRect::At(origin.x + first.left + p * m_Spacing.x,
                       origin.y + first.top + p * m_Spacing.y, first.Width(), first.Height());
        auto* sprite = new MyAnimaSprite;
        // The slot owns the sprite before it is set up, so the early return below leaves nothing
        // unowned.
        m_Sprites[p].Reset(sprite);
        if (!sprite->CreateFromPicList(kFirstCardId + p, &base, faces, &m_rcCell, positions, 2,
                                       true))
            return false;
        m_pGroup->AddChild(sprite, kFirstCardId + p);
    }

    // The first thirteen entries are the resting row and the next thirteen the raised row. Entry
    // 15 is column 2 of row 1, which gives (2 * step[0], step[1]).
    for (int q = 0; q < kHoverPositions; ++q)
        m_HoverPositions[q] = {q % kSlots * step[0], q / kSlots * step[1]};
    const MyRect hover_base =
        MyRect::At(origin.x + hover[2], origin.y + hover[3], hover[0], hover[1]);
    const MyRect hover_source = MyRect::At(0, 0, hover[0], hover[1]);
    auto* frame = new MyAnimaSprite;
    m_pHover.Reset(frame);
    if (!frame->Create(0, &hover_base, hover_file, nullptr, &hover_source, m_HoverPositions.data(),
                       kHoverPositions, false)) {
        layout_error_ = {std::string(script), -1, "",
                         "the hover frame \"" + hover_file + "\" does not load"};
        return false;
    }
    m_pGroup->AddChild(frame, 0);
    m_pGroup->DeActive();
    m_bHidden = true;
    Refresh();
    return true;
}

// The loop comes after ShowPlain so that the held test has the last word on which card sprites are
// visible. It may run before Create, when the slots are still null.
void SelfCardsDlg::ShowDoMode() {
    ShowPlain();
    m_bModal = false;
    for (int p = 0; p < kSlots; ++p) {
        if (m_Sprites[p].IsNull()) continue;
        if (IsHeld(p))
            m_Sprites[p]->Active();
        else
            m_Sprites[p]->DeActive();
    }
}

void SelfCardsDlg::OnCommand(int control_id, int event) {
    // Drops every id that is no card, including the hover frame's id 0.
    if (SlotOf(control_id) < 0) return;
    switch (event) {
        case DLGEVENT_CLICK:
            ToggleCard(control_id);
            break;
        case DLGEVENT_MOUSEOVER:
            ShowHover(control_id);
            break;
        case DLGEVENT_MOUSELEAVE:
            HideHover();
            break;
        default:
            break;
    }
}

// The sort decides which position each card takes. The selection flags belong to positions and are
// not touched here.
void SelfCardsDlg::SetCards(const std::vector<int>& cards) {
    m_Cards = HandOfCards(cards);
    std::sort(m_Cards.begin(), m_Cards.end(), session::CardRankOrder());
    Layout();
}

// Sets the source rectangle from the card code. Refresh comes last and settles visibility again,
// this time by whether the code is valid.
void SelfCardsDlg::Layout() {
    for (int p = 0; p < kSlots; ++p) {
        MyAnimaSprite* sprite = m_Sprites[p].Get();
        if (!sprite) continue;
        MyRect source;
        if (IsHeld(p) && CardCellRect(m_CellOrigins, m_rcCell, m_Cards[p], source)) {
            sprite->SetSrcRect(source.left, source.top, source.Width(), source.Height());
            sprite->Active();
        } else {
            sprite->DeActive();
        }
    }
    Refresh();
}

void SelfCardsDlg::Refresh() {
    for (int p = 0; p < kSlots; ++p) {
        MyAnimaSprite* sprite = m_Sprites[p].Get();
        if (!sprite) continue;
        if (IsHeld(p) && session::IsValidCard(m_Cards[p])) {
            sprite->SetPosition(m_Selected[p] ? 1 : 0);
            sprite->SetEnabled(true);
            sprite->Active();
        } else {
            sprite->DeActive();
            sprite->SetEnabled(false);
        }
    }
    if (!m_pHover.IsNull()) m_pHover->DeActive();
}

void SelfCardsDlg::ClearCards() {
    m_Cards.clear();
    m_Selected.fill(0);
    Refresh();
}

bool SelfCardsDlg::RemoveCards(const std::vector<int>& cards) {
    const std::size_t before = m_Cards.size();
    // A card that is not held, or is listed twice, makes the count differ: asking for three cards
    // of which two are held removes those two, returns false and keeps the selection.
    for (int code : cards) std::erase(m_Cards, code);
    if (before - m_Cards.size() != cards.size()) return false;
    ClearSelection();
    return true;
}

void SelfCardsDlg::ClearSelection() {
    m_Selected.fill(0);
    if (!m_pHover.IsNull()) m_pHover->DeActive();
    Refresh();
}

// On false, position keeps the value the caller gave it.
bool SelfCardsDlg::FindFirstSelected(int& position) const {
    for (int p = 0; p < kSlots; ++p) {
        if (IsHeld(p) && m_Selected[p] && !m_Sprites[p].IsNull() && m_Sprites[p]->IsVisible()) {
            position = p;
            return true;
        }
    }
    return false;
}

void SelfCardsDlg::ToggleCard(int control_id) {
    const int p = SlotOf(control_id);
    if (p < 0) return;
    // The flag stays 0 or 1, which the sprite position in Refresh relies on.
    m_Selected[p] ^= 1;
    if (!m_pHover.IsNull()) {
        if (IsHeld(p))
            m_pHover->SetPosition(m_Selected[p] ? p + kSlots : p);
        else
            m_pHover->DeActive();
    }
    // Hides the frame until the pointer moves again.
    Refresh();
}

// For card 4 the frame takes position 4 while the card rests and 17 once it is raised. Create
// makes the frame after the card sprites, so a frame that exists implies that m_Sprites[p] does
// too.
void SelfCardsDlg::ShowHover(int control_id) {
    const int p = SlotOf(control_id);
    if (m_pHover.IsNull()) return;
    if (p < 0 || !IsHeld(p)) {
        m_pHover->DeActive();
        return;
    }
    m_pHover->SetPosition(m_Selected[p] ? p + kSlots : p);
    m_pHover->Active();
    // Under card p, over the cards to its left.
    m_pGroup->MoveChildBefore(m_pHover.Get(), m_Sprites[p].Get());
}

void SelfCardsDlg::HideHover() {
    if (!m_pHover.IsNull()) m_pHover->DeActive();
    Refresh();
}

// Only the picture is exchanged; the source rectangles are not worked out again, so the new sheet
// has to use the same cell layout. Null keeps the current picture.
void SelfCardsDlg::SetCardPicture(MyPic* faces) {
    if (!faces) return;
    m_pCardPic = faces;
    for (auto& sprite : m_Sprites)
        if (!sprite.IsNull()) sprite->SetPicture(faces);
}

// A count of 20 becomes 13 and a negative one 0. All the codes are equal, so no sort is needed.
void SelfCardsDlg::SetPlaceholders(int count) {
    m_Cards.assign(std::clamp(count, 0, kSlots), session::kLowestCard);
    Layout();
}

void SelfCardsDlg::RaiseToTop() {
    if (m_pScreen && m_pGroup.Get()) m_pScreen->BringToTop(m_pGroup.Get());
}

// Cards and flags are matched by position, so the selection must have been made on the hand in its
// present order. Nothing is removed from the hand here.
bool SelfCardsDlg::CheckDrop(const session::CardCombo& last_drop, bool must_hold_lowest,
                             bool guard_last_card) {
    const session::DropCheck check =
        session::CheckDrop(m_Cards, m_Selected, last_drop, must_hold_lowest, guard_last_card,
                           m_RuleFlags[session::RULE_NO_PAYALL] != 0);
    m_LastReason = check.reason;
    return check.ok;
}

int SelfCardsDlg::GetBiggestCard() const {
    return session::GetBiggestCard(m_Cards);
}

// Clears the masks and indexes only; the candidate lists and m_EnableFlag keep their contents.
void SelfCardsDlg::ResetHints() {
    m_HintMask = 0;
    m_OpeningMask = 0;
    m_HintIndex.fill(-1);
}
