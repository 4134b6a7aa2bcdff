/*
 * Draws a hand in thirteen image slots, either as backs with some of them marked or as faces cut
 * from a card sheet. Create reads the script and builds the images; afterwards Refresh picks
 * DrawBacks or Layout by the mode. Backs follow the counters m_nBacks and m_nMarked, faces follow
 * m_Cards, and changing one does not update the other. The methods that remove cards or lower a
 * counter change only this state, so a caller needs Refresh to see the result.
 */
#include "panels/other_cards_ctrl.h"

#include <algorithm>
#include <string>

#include "session/card_code.h"
#include "ui/my_group.h"
#include "ui/my_pic.h"
#include "ui/positional_script.h"

bool MakeFaceSheetCut(int sheet_width, int sheet_height, int cut_width, int cut_height, MyPoint at,
                      FaceSheetCut& out) {
    const int cell_width = sheet_width / session::kRankCount;
    const int cell_height = sheet_height / session::kSuitCount;
    if (cell_width <= 0 || cell_height <= 0) return false;
    // Limiting the size to the cell first keeps the upper bounds of the position clamps below at
    // zero or more, which std::clamp needs.
    const int width = std::clamp(cut_width, 0, cell_width);
    const int height = std::clamp(cut_height, 0, cell_height);
    out.cell_width = cell_width;
    out.cell_height = cell_height;
    // With 100 x 200 cells, a 30 x 40 cut asked for at (90, 10) moves to (70, 10), so nothing of
    // the neighbouring card shows.
    out.cut = MyRect::At(std::clamp(at.x, 0, cell_width - width),
                         std::clamp(at.y, 0, cell_height - height), width, height);
    return true;
}

OtherCardsCtrl::OtherCardsCtrl(MyScreen* screen, int id) : BaseDialog(screen) {
    m_nID = id;
    CreateGroup(nullptr);
}

bool OtherCardsCtrl::Create(MyPic* faces, MyPic* back, MyPic* mark, std::string_view script) {
    if (!faces || !faces->Image() || !back || !back->Image()) return false;
    int cell[2] = {}, step[2] = {};
    MyRect first;
    const LayoutRow rows[] = {
        {"cell size", cell, 0, {.count = 2}},
        {"panel", LayoutGroup{}},
        {"card 0", &first},
        {"step", step, 0, {.count = 2}},
    };
    LayoutLoader loader;
    if (!BindLayout(loader, {script, ScriptForm::kPositional}, rows)) return false;
    // The optional face corner: nothing after the step leaves it at the cell's top left.
    MyPoint corner{0, 0};
    PositionalScript& rest = loader.Positional();
    if (int x = 0; rest >> x) {
        int y = 0;
        if (!(rest >> y)) {
            layout_error_ = {std::string(script), -1, "face corner", "the face corner ends early"};
            return false;
        }
        corner = {x, y};
    }
    FaceSheetCut face;
    if (!MakeFaceSheetCut(faces->Width(), faces->Height(), cell[0], cell[1], corner, face)) {
        layout_error_ = {std::string(script), -1, "", "the face picture is no 13 x 4 sheet"};
        return false;
    }
    m_pGroup->SetEnabled(false);  // the hands are never hit

    m_pFacePic = faces;
    m_pBackPic = back;
    // A mark picture without an image counts as none, so DrawBacks has only the pointer to test.
    m_pMarkPic = mark && mark->Image() ? mark : nullptr;
    m_CellOrigins = MakeCardCellOrigins(face.cell_width, face.cell_height);
    m_rcBackCut = MyRect::At(0, 0, cell[0], cell[1]);
    m_rcFaceCut = face.cut;
    for (int i = 0; i < kSlots; ++i) {
        // Slot i lies i steps from card 0: with card 0 at x 5 and a step of (18, 0), slot 3 is at
        // x 59.
        const MyRect at = MyRect::At(first.left + i * step[0], first.top + i * step[1],
                                     first.Width(), first.Height());
        auto* image = new MyImage;
        // The slot takes the image before its creation can fail. Slots after a failed one may stay
        // empty, which is why the drawing methods test for null.
        m_Images[i].Reset(image);
        if (!image->CreateFromPic(0, &at, nullptr, back, &m_rcBackCut, true)) {
            layout_error_ = {std::string(script), -1, "", "a card image cannot be made"};
            return false;
        }
        m_pGroup->AddChild(image, 0);
    }
    Hide();
    Refresh();
    return true;
}

void OtherCardsCtrl::DrawBacks() {
    for (int i = 0; i < kSlots; ++i) {
        MyImage* image = m_Images[i].Get();
        if (!image) continue;
        image->SetPicture(m_pBackPic, &m_rcBackCut);  // shows it
        // Hiding has to come after SetPicture, which would show the image again.
        if (i >= m_nBacks) image->DeActive();
    }
    // Marks run back from the last back shown: 10 backs with 3 marked puts them on slots 9, 8 and
    // 7. A mark count above the number of backs draws no marks.
    if (m_nMarked > 0 && m_nMarked <= m_nBacks && m_pMarkPic) {
        for (int i = m_nBacks - 1; i >= m_nBacks - m_nMarked; --i)
            if (!m_Images[i].IsNull()) m_Images[i]->SetPicture(m_pMarkPic, &m_rcBackCut);
    }
}

void OtherCardsCtrl::ShowBacks() {
    ShowPlain();
    m_Mode = Mode::kBacks;
    DrawBacks();
}

void OtherCardsCtrl::SetCount(int count) {
    m_nBacks = std::clamp(count, 0, kSlots);
    // Setting a count also leaves faces mode, so GetCount and Refresh go by the backs from here
    // on.
    m_Mode = Mode::kBacks;
    DrawBacks();
}

void OtherCardsCtrl::ShowFaces() {
    ShowPlain();
    m_Mode = Mode::kFaces;
    Layout();
}

void OtherCardsCtrl::SetCards(const std::vector<int>& cards) {
    m_Cards = HandOfCards(cards);
    Layout();
}

void OtherCardsCtrl::Layout() {
    for (int i = 0; i < kSlots; ++i) {
        MyImage* image = m_Images[i].Get();
        if (!image) continue;
        MyRect source;
        if (i >= static_cast<int>(m_Cards.size())) {
            image->DeActive();
        } else if (m_Mode == Mode::kFaces &&
                   CardCellRect(m_CellOrigins, m_rcFaceCut, m_Cards[i], source)) {
            image->SetPicture(m_pFacePic, &source);  // shown
        } else {
            // Reached for a card in backs mode, or when CardCellRect yields no cell for the code;
            // the slot then still shows that a card is held.
            image->SetPicture(m_pBackPic, &m_rcBackCut);
        }
    }
}

void OtherCardsCtrl::Refresh() {
    if (m_Mode == Mode::kBacks)
        DrawBacks();
    else
        Layout();
}

void OtherCardsCtrl::RemoveCards(const std::vector<int>& cards) {
    // The remaining cards close up, so the next Layout moves them into the first slots and hides
    // the freed ones at the end.
    for (int code : cards) std::erase(m_Cards, code);
}

void OtherCardsCtrl::DecCount(int count) {
    // The sum is made in long long so that an extreme count cannot overflow before the clamp; 5
    // backs less 8 gives 0.
    m_nBacks = static_cast<int>(std::clamp<long long>(0LL + m_nBacks - count, 0, kSlots));
}

void OtherCardsCtrl::DecMarked(int count) {
    m_nMarked = static_cast<int>(std::clamp<long long>(0LL + m_nMarked - count, 0, kMaxMarked));
}

void OtherCardsCtrl::SetMarked(int count) {
    m_nMarked = std::clamp(count, 0, kMaxMarked);
}

int OtherCardsCtrl::GetCount() const {
    return m_Mode == Mode::kBacks ? m_nBacks : static_cast<int>(m_Cards.size());
}

// The mode is kept, and with both hands empty a later Refresh shows nothing until a count or cards
// are set.
void OtherCardsCtrl::Reset() {
    m_nBacks = 0;
    m_nMarked = 0;
    m_Cards.clear();
    if (m_Mode == Mode::kFaces) Layout();
    for (auto& image : m_Images)
        if (!image.IsNull()) image->DeActive();
}
