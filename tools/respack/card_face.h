#pragma once
// One card face, drawn upright: a white card with rounded corners, the rank and a small
// suit in the top-left corner (the part left visible when cards overlap in a hand) and a
// large suit, or a framed court emblem for J, Q and K, in the middle.
#include <string>

#include "respack/canvas.h"
#include "respack/paint.h"

namespace respack {

struct CardFaceStyle {
    Paint face = Paint::Solid(Rgba{1, 1, 1, 1});
    Rgba border{0.45f, 0.45f, 0.48f, 1};
    Rgba red{0.80f, 0.07f, 0.10f, 1};
    Rgba black{0.08f, 0.08f, 0.10f, 1};
    Rgba court{0.85f, 0.65f, 0.18f, 1};  // frame of the court emblem
    float radius = -1;                   // corner radius; < 0: from the card's size
    std::string rank_font = "DejaVu Sans";
    int rank_size = 0;    // 0: from the card's height
    int index_suit = 0;   // size of the suit under the rank; 0: from the height
    int centre_suit = 0;  // size of the middle suit; 0: from the height
};

// Rank 1..13 stands for 3, 4, ..., 10, J, Q, K, A, 2.
const char* RankLabel(int rank);

// Draws the card of `suit` (0..3) and `rank` (1..13) filling the canvas.
bool DrawCardFace(Canvas& canvas, int suit, int rank, const CardFaceStyle& style,
                  std::string& error);

}  // namespace respack
