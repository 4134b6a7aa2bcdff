/*
 * Paints one card from back to front: the body, then the corner index, then a large suit or a
 * court panel. Sizes left unset in the style are worked out from the canvas, and later positions
 * build on earlier ones, so the margin and the index column also limit where the panel may start.
 * The rank is rendered into a mask to measure its ink before it is drawn. Failure comes from the
 * text calls and can leave a partly drawn canvas.
 */
#include "respack/card_face.h"

#include <algorithm>
#include <cmath>

#include "respack/shapes.h"
#include "respack/suit_shapes.h"
#include "respack/text_draw.h"

namespace respack {
namespace {

constexpr const char* kRankLabels[13] = {"3",  "4", "5", "6", "7", "8", "9",
                                         "10", "J", "Q", "K", "A", "2"};
// Ranks count from 1, one more than the index in kRankLabels: J sits at index 8 and is rank 9. The
// queen, 10, is reached through the range test from kJack to kKing.
constexpr int kJack = 9, kKing = 11, kAce = 12;

// A crown over the court emblem: a band with three points (king), five (queen) or a
// plain cap (jack).
void DrawCrown(Canvas& canvas, float cx, float top, float w, int rank, const Rgba& gold,
               const Rgba& edge) {
    const float h = w * 0.55f;
    std::vector<Point> p;
    const float l = cx - w / 2, r = cx + w / 2, b = top + h;
    if (rank == kKing) {
        p = {{l, b},
             {l, top + h * 0.2f},
             {l + w * 0.25f, top + h * 0.55f},
             {cx, top},
             {r - w * 0.25f, top + h * 0.55f},
             {r, top + h * 0.2f},
             {r, b}};
    } else if (rank == kJack) {
        p = {{l, b},
             {l + w * 0.1f, top + h * 0.35f},
             {cx, top + h * 0.1f},
             {r - w * 0.1f, top + h * 0.35f},
             {r, b}};
    } else {
        p = {{l, b},
             {l, top + h * 0.3f},
             {l + w * 0.2f, top + h * 0.6f},
             {l + w * 0.35f, top + h * 0.15f},
             {cx, top + h * 0.5f},
             {r - w * 0.35f, top + h * 0.15f},
             {r - w * 0.2f, top + h * 0.6f},
             {r, top + h * 0.3f},
             {r, b}};
    }
    ShapePtr crown = MakePolygon(p);
    FillShape(canvas, *crown, Paint::Solid(gold));
    StrokeShape(canvas, *crown, Paint::Solid(edge), std::max(1.0f, w / 14));
    ShapePtr jewel = MakeEllipse(cx, top + h * 0.72f, w * 0.08f, w * 0.08f);
    FillShape(canvas, *jewel, Paint::Solid(edge));
}

}  // namespace

const char* RankLabel(int rank) {
    return rank >= 1 && rank <= 13 ? kRankLabels[rank - 1] : "?";
}

bool DrawCardFace(Canvas& canvas, int suit, int rank, const CardFaceStyle& style,
                  std::string& error) {
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    // Zero is a valid radius and gives square corners, so only a negative one means automatic.
    const float radius = style.radius >= 0 ? style.radius : std::max(2.0f, std::round(w * 0.09f));
    const Rgba ink = IsRedSuit(suit) ? style.red : style.black;

    ShapePtr body = MakeRect(0, 0, w, h, radius);
    FillShape(canvas, *body, style.face);
    StrokeShape(canvas, *body, Paint::Solid(style.border), 1.0f);

    // Corner index: the rank, then a small suit centred under it.
    const int rank_size =
        style.rank_size > 0 ? style.rank_size : static_cast<int>(std::lround(h * 0.28f));
    const float margin = std::max(2.0f, std::round(w * 0.07f));
    TextStyle text;
    text.face = style.rank_font;
    text.size = rank_size;
    text.bold = true;
    text.colour = Paint::Solid(ink);
    TextMask mask;
    // The rank must be 1..13, since the table is indexed without the range test of RankLabel. The
    // mask is needed first: its ink width picks the centre line and its ink height places the
    // suit.
    if (!RenderText(kRankLabels[rank - 1], text, mask, error)) return false;
    const int ink_w = mask.ink_right - mask.ink_left + 1;
    const int ink_h = mask.ink_bottom - mask.ink_top + 1;
    const float column = std::round(rank_size * 0.62f);  // width of a one-digit index
    // A narrow label is centred in a fixed column, so such labels share one centre line; a wider
    // one keeps its left edge at the margin. On a 71 x 96 canvas the margin is 5 and the column
    // 17: ink 12 wide is centred at 13.5, ink 30 wide at 20.
    const float rank_cx = ink_w > column ? margin + ink_w / 2.0f : margin + column / 2.0f;
    const float top = std::max(2.0f, std::round(h * 0.055f));
    if (!DrawText(canvas, kRankLabels[rank - 1], rank_cx, top, Align::kCentre, Align::kStart, text,
                  error))
        return false;
    const float index_suit = style.index_suit > 0 ? style.index_suit : std::round(h * 0.15f);
    ShapePtr small = MakeSuit(suit, rank_cx, top + ink_h + 2 + index_suit / 2, index_suit);
    FillShape(canvas, *small, Paint::Solid(ink));

    // The middle: a large suit, right of and below the index.
    const float centre = style.centre_suit > 0 ? style.centre_suit : std::round(h * 0.44f);
    // The suit aims at 0.6 of the width and moves left if it would cross the right margin, but not
    // past the middle. At 71 x 96 with a suit of 42 this is max(35.5, min(42.6, 45)) = 42.6.
    const float mx = std::max(w / 2, std::min(w * 0.6f, w - margin - centre / 2));
    const float my = std::max(h * 0.58f, std::min(h * 0.62f, h - margin - centre / 2));
    if (rank >= kJack && rank <= kKing) {
        // Court cards: a framed panel with a crown above the suit.
        // Kept clear of the corner index and inside the card's margin.
        const float ph = centre * 1.45f;
        // At 71 x 96 the panel would start at 18.45, but the index column ends at 22, so px
        // becomes 24 and pw min(48.3, 42) = 42. The crown and suit are centred on px + pw / 2, not
        // mx, because the panel may have been pushed right.
        const float px = std::max(mx - centre * 0.575f, margin + column + 2);
        const float pw = std::min(centre * 1.15f, w - margin - px);
        const float py = my - ph / 2;
        ShapePtr panel = MakeRect(px, py, pw, ph, std::max(2.0f, pw * 0.12f));
        const Rgba light = Mix(style.court, Rgba{1, 1, 1, 1}, 0.72f);
        Paint fill;
        fill.kind = Paint::Kind::kLinear;
        fill.stops = {Mix(light, Rgba{1, 1, 1, 1}, 0.5f), light};
        fill.x0 = px;
        fill.y0 = py;
        fill.x1 = px;
        fill.y1 = py + ph;
        FillShape(canvas, *panel, fill);
        StrokeShape(canvas, *panel, Paint::Solid(style.court), std::max(1.0f, pw / 16));
        DrawCrown(canvas, px + pw / 2, py + ph * 0.07f, pw * 0.62f, rank, style.court,
                  Mix(ink, style.court, 0.25f));
        ShapePtr big = MakeSuit(suit, px + pw / 2, py + ph * 0.66f, centre * 0.72f);
        FillShape(canvas, *big, Paint::Solid(ink));
    } else {
        const float size = centre;
        ShapePtr big = MakeSuit(suit, mx, my, size);
        FillShape(canvas, *big, Paint::Solid(ink));
        if (rank == kAce) {
            // The ring stays two pixels inside the right and lower edges: at 71 x 96, min(27.72,
            // 26.4, 34.48) = 26.4.
            const float r = std::min({size * 0.66f, w - mx - 2, h - my - 2});
            ShapePtr ring = MakeEllipse(mx, my, r, r);
            StrokeShape(canvas, *ring, Paint::Solid(Mix(ink, Rgba{1, 1, 1, 1}, 0.45f)),
                        std::max(1.0f, size / 22));
        }
    }
    return true;
}

}  // namespace respack
