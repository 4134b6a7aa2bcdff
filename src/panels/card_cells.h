#pragma once
// Where a card's face lies on a card sheet of 13 columns and 4 rows, shared by every panel
// and animation that cuts cards from one.
#include <array>
#include <optional>
#include <vector>

#include "session/card_code.h"
#include "ui/my_rect.h"

// Cell i of a sheet whose cells are width x height: (i mod 13 x width, i div 13 x height).
using CardCellOrigins = std::array<MyPoint, session::kDeckSize>;
CardCellOrigins MakeCardCellOrigins(int cell_width, int cell_height);

// The cut rectangle moved to the card's cell; false (and `out` untouched) for a code that is
// no card, so a bad code never picks a place outside the sheet.
bool CardCellRect(const CardCellOrigins& origins, const MyRect& cut, int code, MyRect& out);

// Keeps the valid card codes, at most 13 of them, in their order.
std::vector<int> HandOfCards(const std::vector<int>& cards);

// A sheet's cell origins with the one cut every cell shares, for the table animations.
struct CardCells {
    CardCellOrigins origins{};
    MyRect cut;  // (0, 0, cell width, cell height)

    static CardCells OfSize(int width, int height) {
        CardCells cells;
        cells.cut = MyRect::At(0, 0, width, height);
        cells.origins = MakeCardCellOrigins(width, height);
        return cells;
    }
    // None for a code outside the 52 valid ones.
    std::optional<MyRect> FaceOf(int card) const {
        MyRect face;
        if (!CardCellRect(origins, cut, card, face)) return std::nullopt;
        return face;
    }
};
