/*
 * Maps card codes to source rectangles on a sheet and trims a list of codes to one hand.
 */
#include "panels/card_cells.h"

#include <vector>

CardCellOrigins MakeCardCellOrigins(int cell_width, int cell_height) {
    CardCellOrigins origins{};
    // With cells of 70 x 100, cell 15 is column 2 of row 1, so its origin is (140, 100).
    for (int i = 0; i < session::kDeckSize; ++i)
        origins[i] = {i % session::kRankCount * cell_width, i / session::kRankCount * cell_height};
    return origins;
}

bool CardCellRect(const CardCellOrigins& origins, const MyRect& cut, int code, MyRect& out) {
    const int cell = session::CardPictureCell(code);
    if (cell < 0) return false;
    const MyPoint at = origins[cell];
    out = MyRect::At(MyClampedSum(cut.left, at.x), MyClampedSum(cut.top, at.y), cut.Width(),
                     cut.Height());
    return true;
}

std::vector<int> HandOfCards(const std::vector<int>& cards) {
    constexpr std::size_t kMaxCards = session::kRankCount;
    std::vector<int> out;
    for (int code : cards) {
        // Bad codes take up no place; a 14th valid code is dropped.
        if (out.size() == kMaxCards) break;
        if (session::IsValidCard(code)) out.push_back(code);
    }
    return out;
}
