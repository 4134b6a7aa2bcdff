#pragma once
// The cards one seat has played, in the middle of the table: drawn large (the last play)
// or small (an earlier play of the trick). The frame keeps one per screen position.
//
// Script (positional): cell width and height of the large sheet; of the small sheet; the
// panel's x y w h; the large card's width and height (card 0 at (0, 0) in the panel); the
// step dx dy between large cards; small card 0's x y w h; the step dx dy between small cards.
#include <array>
#include <string_view>
#include <vector>

#include "panels/card_cells.h"
#include "ui/base_dialog.h"
#include "ui/my_image.h"
#include "ui/owned_ptr.h"

class MyPic;

class DropCardsCtrl : public BaseDialog {
  public:
    static constexpr int kSlots = 13;

    DropCardsCtrl(MyScreen* screen, int id);

    using BaseDialog::Create;
    // Both sheets are borrowed. False when either is missing, the script cannot be read or
    // ends early, or an image cannot be made. The small images are drawn over the large.
    bool Create(MyPic* large, MyPic* small, std::string_view script);

    // The pile becomes these cards (valid codes, at most 13, in the order given); Layout.
    void SetCards(const std::vector<int>& cards);
    // Both images of each held place take the card's face; then ShowAll.
    void Layout();
    void ShowAll();
    void ShowBig();
    void ShowSmall();
    // No cards; every image hidden.
    void Clear();
    // Drawn above every other layer.
    void RaiseToTop();

    int GetCardCount() const { return static_cast<int>(m_Cards.size()); }
    const std::vector<int>& Cards() const { return m_Cards; }

    std::array<OwnedPtr<MyImage>, kSlots> m_Small;
    std::array<OwnedPtr<MyImage>, kSlots> m_Large;
    MyPic* m_pSmallPic = nullptr;
    MyPic* m_pLargePic = nullptr;
    CardCellOrigins m_SmallOrigins{};
    CardCellOrigins m_LargeOrigins{};
    MyRect m_rcSmallCut;
    MyRect m_rcLargeCut;
    std::vector<int> m_Cards;

  private:
    // Shows the held places of one set and hides the rest of it.
    void ShowSet(std::array<OwnedPtr<MyImage>, kSlots>& set, bool shown);
};
