#pragma once
// A set of cards played together: its kind, its key card and the comparison that decides
// whether one play beats another. The frame keeps the play on the table as one of these;
// the play check and the combination finders classify and compare with the same rules.
#include <vector>

#include "session/card_code.h"

namespace session {

// The kind of a set of cards. The five-card kinds rank among themselves by value:
// straight < flush < full house < four of a kind < straight flush. 2, 9 and 10 are never
// produced.
enum CardComboType : int {
    COMBO_NONE = -1,          // not classified: a fresh or cleared set
    COMBO_SINGLE = 0,         // one card
    COMBO_PAIR = 1,           // two cards of one rank
    COMBO_TRIO = 3,           // three cards of one rank
    COMBO_STRAIGHT = 4,       // five ranks of the straight order, not all one suit
    COMBO_FLUSH = 5,          // five cards of one suit that form no straight
    COMBO_FULLHOUSE = 6,      // three of one rank and two of another
    COMBO_QUAD = 7,           // four of one rank plus any fifth card
    COMBO_FLUSHSTRAIGHT = 8,  // a straight of one suit
    COMBO_INVALID = 11,       // no combination
};

// Results of CardCombo::Compare.
inline constexpr int kComboBeats = 1;
inline constexpr int kComboDoesNotBeat = -1;
inline constexpr int kComboNotComparable = -7;

// Straights rank by a fixed order of rank sets, highest first: 3-4-5-A-2 (index 10),
// 3-4-5-6-2 (9), then 10-J-Q-K-A (8) down to 3-4-5-6-7 (1). Five ranks in a row whose
// lowest card is above the 10 (J-Q-K-A-2) are no straight, nor is any wrap such as
// K-A-2-3-4.
struct StraightRanks {
    int mask;   // bit (rank - 1) for each of the five ranks
    int index;  // StraightIndex of that set
};
inline constexpr StraightRanks kStraightOrder[] = {
    {0x1807, 10}, {0x100F, 9}, {0x0F80, 8}, {0x07C0, 7}, {0x03E0, 6},
    {0x01F0, 5},  {0x00F8, 4}, {0x007C, 3}, {0x003E, 2}, {0x001F, 1},
};

class CardCombo {
  public:
    CardCombo() = default;

    // An empty list returns false and changes nothing. Otherwise the cards become a copy
    // of the list, then the type is classified and the key card computed; true.
    bool SetCards(const std::vector<int>& cards);

    // Sorts the cards into ascending code order and classifies them. The result is always
    // stored as the type, and the key card is reset to -1 (ComputeKeyCard or Compare set
    // it again), so a reused set never keeps a stale kind or key. Sets of 0, 4 or six or
    // more cards, sets holding a code twice and sets holding a code that is no card of
    // the deck are COMBO_INVALID.
    int Classify();

    // Computes, stores and returns the key card by the stored type: for a straight the 2
    // when it is 3-4-5-A-2 or 3-4-5-6-2, else its highest-rank card; for a full house the
    // first card of its trio rank, for a four of a kind the first of its four; for every
    // other type the card with the highest code. -1 for an empty set.
    int ComputeKeyCard();

    // The set's place in the straight order (kStraightOrder): 1..10, 0 when its ranks hold
    // no straight set.
    int StraightIndex() const;

    // This set against the other: kComboBeats (1) when this set beats it,
    // kComboDoesNotBeat (-1) when not, kComboNotComparable (-7) when either is no
    // combination, or the kinds differ and one of them is below five cards, or two
    // flushes are of the very same cards. Unclassified sets are classified first and
    // missing key cards computed, hence non-const.
    int Compare(CardCombo& other);

    void SetOwner(int seat) { m_Owner = seat; }

    // Empties the cards; type COMBO_NONE, key card -1; the owner stays. Returns true.
    bool Clear();

    // The cards: in the order given until Classify sorts them by code.
    const std::vector<int>& GetCards() const { return m_Cards; }
    int GetType() const { return m_Type; }
    int GetKeyCard() const { return m_KeyCard; }
    // The seat (0..3) that played the set; -1 until set.
    int GetOwner() const { return m_Owner; }

  private:
    std::vector<int> m_Cards;
    int m_Type = COMBO_NONE;
    int m_Owner = -1;
    int m_KeyCard = -1;
};

}  // namespace session
