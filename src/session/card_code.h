#pragma once
// Card codes: rank in the low four bits, suit above them (code = suit * 16 + rank).
// Ranks 1..13 stand for 3, 4, 5, 6, 7, 8, 9, 10, J, Q, K, A, 2 (13, the 2, is the top
// rank); suits 0..3 break ties, 0 the lowest. The 52 valid codes are 1..13, 17..29,
// 33..45 and 49..61. Every helper here is defined for any int, valid or not.

namespace session {

inline constexpr int kLowestCard = 1;  // the 3 of suit 0; the first lead of a hand holds it
inline constexpr int kTopRank = 13;    // the 2
inline constexpr int kRankCount = 13;
inline constexpr int kSuitCount = 4;
inline constexpr int kDeckSize = 52;

constexpr int CardRank(int code) {
    return code & 15;
}
constexpr int CardSuit(int code) {
    return code >> 4;
}
constexpr int MakeCard(int suit, int rank) {
    return suit * 16 + rank;
}

// Rank 1..13 and suit 0..3. Line readers drop codes that fail this.
constexpr bool IsValidCard(int code) {
    return code >= 0 && code < kSuitCount * 16 && CardRank(code) >= 1 &&
           CardRank(code) <= kRankCount;
}

// The face value printed on the card: the 3 .. the K give 3 .. 13, the A gives 1 and the
// 2 gives 2. A code whose rank is not 1..13 gives 0.
constexpr int CARD_REAL_NUM(int code) {
    const int rank = CardRank(code);
    if (rank >= 1 && rank <= 11) return rank + 2;
    if (rank == 12 || rank == 13) return rank - 11;
    return 0;
}

// The card's cell on a 13 x 4 card sheet (suit * 13 + rank - 1), 0..51; -1 for an
// invalid code, so a bad code can never pick a cell outside the sheet.
constexpr int CardPictureCell(int code) {
    return IsValidCard(code) ? CardSuit(code) * kRankCount + CardRank(code) - 1 : -1;
}

// Game order of cards (rank first, then suit), lowest first. A strict total order over
// all ints, for std::sort and friends: std::sort(v.begin(), v.end(), CardRankOrder()).
// Plain integer order of codes is suit-major instead.
struct CardRankOrder {
    constexpr bool operator()(int a, int b) const {
        return CardRank(a) < CardRank(b) ||
               (CardRank(a) == CardRank(b) && CardSuit(a) < CardSuit(b));
    }
};

}  // namespace session
