#pragma once
// The own hand at the bottom of the table: up to thirteen cards face up in one overlapping
// row, lowest on the left. A click selects a card (drawn raised) or lowers it again; a
// hover frame marks the card under the pointer. The panel owns the hand and the selection,
// which the play check and the frame's play action read.
//
// The sprites are the hand positions, not the cards: after a play the cards left move to
// the left and keep their order.
//
// Script (positional): cell width and height of the card sheet; the panel's x y w h; the
// rectangle of hand position 0 inside the panel; the raise offset dx dy; the card spacing
// dx dy; the hover frame's picture; its width, height, x and y for position 0; the steps x y
// of its 26 positions (0..12 resting, 13..25 raised).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "panels/card_cells.h"
#include "panels/combo_candidate.h"
#include "session/card_combo.h"
#include "session/drop_check.h"
#include "session/rule_option_index.h"
#include "ui/base_dialog.h"
#include "ui/my_anima_sprite.h"
#include "ui/owned_ptr.h"

class MyPic;

class SelfCardsDlg : public BaseDialog {
  public:
    static constexpr int kSlots = 13;
    static constexpr int kFirstCardId = 200;  // card sprite p has id 200 + p
    static constexpr int kHoverPositions = 2 * kSlots;

    SelfCardsDlg(MyScreen* screen, int id);

    using BaseDialog::Create;
    // The card sprites on `faces` (borrowed) and the hover frame from the script. False
    // without a picture, when the script cannot be read or ends early, or when a sprite
    // cannot be made. The panel stays hidden.
    bool Create(MyPic* faces, std::string_view script);

    // Shown in place (the layer order is kept), with the sprites of the held positions.
    void ShowDoMode() override;
    // Click toggles a card, pointer over shows the hover frame, pointer leaving hides it.
    void OnCommand(int control_id, int event) override;

    // The hand becomes these cards (valid codes, at most 13) in rank-then-suit order.
    void SetCards(const std::vector<int>& cards);
    // Each held position shows its card's face; the others are hidden. Then Refresh.
    void Layout();
    // Raised or resting by the selection; held positions enabled and shown, the others
    // hidden and disabled; the hover frame hidden.
    void Refresh();
    // No cards, no selection.
    void ClearCards();
    // Removes every occurrence of each card. True when the hand shrank by exactly the
    // number given: the selection is then cleared. Does not lay the cards out again.
    bool RemoveCards(const std::vector<int>& cards);
    int GetCardCount() const { return static_cast<int>(m_Cards.size()); }
    // The first held, visible, selected position.
    bool FindFirstSelected(int& position) const;
    void ToggleCard(int control_id);
    void ShowHover(int control_id);
    void HideHover();
    // Lowers every card (the frame's clear-selection button and every echo of a play).
    void ClearSelection();

    // The picture the sprites cut their cards from: the faces, or a sheet of backs for a
    // viewer (borrowed).
    void SetCardPicture(MyPic* faces);
    // A hand of n placeholder cards (code 1, each showing the sheet's first cell), 0..13.
    void SetPlaceholders(int count);
    // Drawn above every other layer.
    void RaiseToTop();

    // May the selected cards be played on `last_drop`? Keeps the reason in m_LastReason.
    bool CheckDrop(const session::CardCombo& last_drop, bool must_hold_lowest,
                   bool guard_last_card);
    // The highest card of the hand, or -1.
    int GetBiggestCard() const;

    // The hints: both masks and every cycle index cleared.
    void ResetHints();

    std::array<OwnedPtr<MyAnimaSprite>, kSlots> m_Sprites;
    MyPic* m_pCardPic = nullptr;
    CardCellOrigins m_CellOrigins{};
    MyRect m_rcCell;
    MyPoint m_Spacing;
    MyPoint m_Raise;
    OwnedPtr<MyAnimaSprite> m_pHover;
    std::array<MyPoint, kHoverPositions> m_HoverPositions{};
    std::vector<int> m_Cards;
    std::array<std::uint8_t, kSlots> m_Selected{};

    // The combination hints (filled by the finders).
    std::array<int, kHintKinds> m_HintIndex{};
    HintMask m_HintMask = 0;
    HintMask m_OpeningMask = 0;
    HintMask m_EnableFlag = 0;
    std::vector<int> m_ByRank;
    std::vector<int> m_BySuit;
    std::vector<int> m_Ranks;
    std::vector<int> m_Suits;
    std::array<std::vector<ComboCandidate>, kHintKinds> m_Candidates;

    // The house rules in RuleOptionIndex order, copied in by the frame.
    std::array<std::uint8_t, session::kRuleOptionCount> m_RuleFlags{};
    session::DropReason m_LastReason = session::DROP_OK;

  private:
    // The hand position of a card sprite's id, or -1.
    static int SlotOf(int control_id);
    bool IsHeld(int slot) const { return slot >= 0 && slot < std::min(GetCardCount(), kSlots); }
};
