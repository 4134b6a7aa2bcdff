/*
 * Shows one seat's played cards as two rows of 13 images, one cut from a large sheet and one from
 * a small sheet. Create makes all the images once; after that a play only changes their source
 * rectangles and visibility. SetCards and Clear change m_Cards and then call Layout, which gives
 * both rows their faces, and ShowBig or ShowSmall then narrows the display to one row.
 */
#include "panels/drop_cards_ctrl.h"

#include <string>

#include "ui/my_group.h"
#include "ui/my_pic.h"
#include "ui/my_screen.h"

DropCardsCtrl::DropCardsCtrl(MyScreen* screen, int id) : BaseDialog(screen) {
    m_nID = id;
    CreateGroup(nullptr);
}

bool DropCardsCtrl::Create(MyPic* large, MyPic* small, std::string_view script) {
    // Checked before anything is built, so a missing sheet leaves the members as they were.
    if (!large || !large->Image() || !small || !small->Image()) return false;
    int large_cell[2] = {}, small_cell[2] = {}, large_size[2] = {}, large_step[2] = {},
        small_step[2] = {};
    MyRect small_first;
    // The script is positional, so the order of these rows is its format.
    const LayoutRow rows[] = {
        {"large cell size", large_cell, 0, {.count = 2}},
        {"small cell size", small_cell, 0, {.count = 2}},
        {"panel", LayoutGroup{}},
        {"large card size", large_size, 0, {.count = 2}},
        {"large step", large_step, 0, {.count = 2}},
        {"small card 0", &small_first},
        {"small step", small_step, 0, {.count = 2}},
    };
    LayoutLoader loader;
    if (!BindLayout(loader, {script, ScriptForm::kPositional}, rows)) return false;
    m_pGroup->SetEnabled(false);  // the piles are never hit

    m_pLargePic = large;
    m_pSmallPic = small;
    // Cell size and card size are separate in the script: the cell gives the distance between
    // faces on the sheet, the card size how much of a cell is cut out.
    m_LargeOrigins = MakeCardCellOrigins(large_cell[0], large_cell[1]);
    m_SmallOrigins = MakeCardCellOrigins(small_cell[0], small_cell[1]);
    m_rcLargeCut = MyRect::At(0, 0, large_size[0], large_size[1]);
    m_rcSmallCut = MyRect::At(0, 0, small_first.Width(), small_first.Height());

    // Image i lies at the first rectangle plus i steps: with a step of (20, 0), image 3 is 60
    // pixels to the right. All start on the sheet's top left cell until Layout gives them a card.
    auto make = [&](std::array<OwnedPtr<MyImage>, kSlots>& set, MyPic* pic, const MyRect& first,
                    const int* step, const MyRect& cut) {
        for (int i = 0; i < kSlots; ++i) {
            const MyRect at = MyRect::At(first.left + i * step[0], first.top + i * step[1],
                                         first.Width(), first.Height());
            auto* image = new MyImage;
            // The slot owns the image before it is created, so a failed creation leaks nothing.
            set[i].Reset(image);
            if (!image->CreateFromPic(0, &at, nullptr, pic, &cut, false)) return false;
            m_pGroup->AddChild(image, 0);
        }
        return true;
    };
    if (!make(m_Large, large, m_rcLargeCut, large_step, m_rcLargeCut) ||
        !make(m_Small, small, small_first, small_step, m_rcSmallCut)) {
        layout_error_ = {std::string(script), -1, "", "a card image cannot be made"};
        return false;
    }
    // Drawn from now on (every image hidden until a play); the hidden flag stays on, as the
    // piles take no input.
    m_pGroup->Active();
    return true;
}

void DropCardsCtrl::SetCards(const std::vector<int>& cards) {
    // Only valid codes are kept, at most 13, so each place below GetCardCount has a face and an
    // image slot.
    m_Cards = HandOfCards(cards);
    Layout();
}

void DropCardsCtrl::Layout() {
    for (int i = 0; i < kSlots; ++i) {
        for (auto* set : {&m_Large, &m_Small}) {
            MyImage* image = (*set)[i].Get();
            // Slots are empty until Create has made their images.
            if (!image) continue;
            const bool large = set == &m_Large;
            MyRect source;
            if (i < GetCardCount() &&
                CardCellRect(large ? m_LargeOrigins : m_SmallOrigins,
                             large ? m_rcLargeCut : m_rcSmallCut, m_Cards[i], source)) {
                image->SetSrcRect(source.left, source.top, source.Width(), source.Height());
                image->Recalc();
                image->Active();
            } else {
                image->DeActive();
            }
        }
    }
    // Both rows are visible after this, so ShowBig or ShowSmall has to follow each change of
    // cards, not precede it.
    ShowAll();
}

void DropCardsCtrl::ShowSet(std::array<OwnedPtr<MyImage>, kSlots>& set, bool shown) {
    for (int i = 0; i < kSlots; ++i) {
        if (set[i].IsNull()) continue;
        if (shown && i < GetCardCount())
            set[i]->Active();
        else
            set[i]->DeActive();
    }
}

void DropCardsCtrl::ShowAll() {
    ShowSet(m_Large, true);
    ShowSet(m_Small, true);
}

void DropCardsCtrl::ShowBig() {
    ShowSet(m_Small, false);
    ShowSet(m_Large, true);
}

void DropCardsCtrl::ShowSmall() {
    ShowSet(m_Large, false);
    ShowSet(m_Small, true);
}

void DropCardsCtrl::Clear() {
    m_Cards.clear();
    Layout();
}

void DropCardsCtrl::RaiseToTop() {
    if (m_pScreen && m_pGroup.Get()) m_pScreen->BringToTop(m_pGroup.Get());
}
