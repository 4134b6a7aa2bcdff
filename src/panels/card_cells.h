#pragma once
// Where a card's face lies on a card-face sheet of 13 columns and 4 rows, for the table
// animations: the sheet's cell origins and the one cut every cell shares.
#include <array>
#include <optional>

#include "session/card_code.h"
#include "ui/my_rect.h"

struct CardCells {
    std::array<MyPoint, session::kDeckSize> origins{};
    MyRect cut;  // (0, 0, cell width, cell height)

    // Cells of width x height, cell i at (i mod 13 x width, i div 13 x height).
    static CardCells OfSize(int width, int height) {
        CardCells cells;
        cells.cut = MyRect::At(0, 0, width, height);
        for (int i = 0; i < session::kDeckSize; ++i)
            cells.origins[i] = {i % session::kRankCount * width, i / session::kRankCount * height};
        return cells;
    }
    // The cut moved to the card's cell; none for a code outside the 52 valid ones, so a bad
    // code never picks a part of the sheet.
    std::optional<MyRect> FaceOf(int card) const {
        const int cell = session::CardPictureCell(card);
        if (cell < 0) return std::nullopt;
        return MyRect::At(origins[cell].x, origins[cell].y, cut.Width(), cut.Height());
    }
};
