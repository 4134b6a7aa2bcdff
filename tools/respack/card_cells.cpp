#include "respack/card_cells.h"

#include "session/card_code.h"

namespace respack {
namespace {

constexpr const char* kSuitIds[session::kSuitCount] = {"club", "diamond", "heart", "spade"};

// The face label of a face value (1 the A, 11..13 the courts).
std::string FaceLabel(int value) {
    switch (value) {
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            return std::to_string(value);
    }
}

}  // namespace

bool AddCardCellValues(int cell, std::map<std::string, std::string>& values, std::string& error) {
    // The card whose picture the game takes from this cell.
    int code = -1;
    for (int suit = 0; suit < session::kSuitCount && code < 0; ++suit)
        for (int rank = 1; rank <= session::kRankCount && code < 0; ++rank)
            if (session::CardPictureCell(session::MakeCard(suit, rank)) == cell)
                code = session::MakeCard(suit, rank);
    if (code < 0) {
        error = "cell " + std::to_string(cell) + " holds no card";
        return false;
    }
    const int suit = session::CardSuit(code);
    const int value = session::CARD_REAL_NUM(code);
    const bool red = suit == 1 || suit == 2;
    const bool court = value >= 11;
    values["rank"] = FaceLabel(value);
    // The small index is as wide as one character: a rank of two is squeezed into it.
    values["narrow"] = values["rank"].size() > 1 ? "0.62" : "1";
    // One large index unless the picture asks for the small ones ("set index small").
    values.try_emplace("index", "big");
    values["suit"] = kSuitIds[suit];
    values["colour"] = red ? "red" : "black";
    values["pip"] = court ? "none" : "inline";
    values["court"] = court ? "inline" : "none";
    values["ace"] = value == 1 ? "inline" : "none";
    values["crown"] = value == 13 ? "king" : value == 12 ? "queen" : "jack";
    return true;
}

}  // namespace respack
