#include "session/card_combo.h"

#include <algorithm>
#include <array>

namespace session {

namespace {

// The internals work on plain arrays: the exhaustive checks run them millions of times in
// unoptimised, sanitised builds, where every container call costs.
constexpr int kFiveCards = 5;

// How many cards of each rank a set holds; ranks outside 1..13 are not counted.
struct RankCounts {
    int count[kRankCount + 1] = {};  // by rank; [0] unused
    int mask = 0;                    // bit (rank - 1) for each rank held
};

RankCounts CountRanks(const int* cards, int n) {
    RankCounts counts;
    for (int i = 0; i < n; ++i) {
        const int rank = CardRank(cards[i]);
        if (rank < 1 || rank > kRankCount) continue;
        ++counts.count[rank];
        counts.mask |= 1 << (rank - 1);
    }
    return counts;
}

int Size(const std::vector<int>& cards) {
    return static_cast<int>(cards.size());
}

int StraightIndexOfMask(int mask) {
    for (const StraightRanks& s : kStraightOrder) {
        if ((mask & s.mask) == s.mask) return s.index;
    }
    return 0;
}

// The first card in stored order whose rank occurs `times` times, or -1.
int FirstCardOfRankCount(const int* cards, int n, int times) {
    const RankCounts counts = CountRanks(cards, n);
    for (int i = 0; i < n; ++i) {
        const int rank = CardRank(cards[i]);
        if (rank >= 1 && rank <= kRankCount && counts.count[rank] == times) return cards[i];
    }
    return -1;
}

// The first card in stored order of the highest rank.
int FirstCardOfTopRank(const int* cards, int n) {
    int best = cards[0];
    for (int i = 1; i < n; ++i) {
        if (CardRank(cards[i]) > CardRank(best)) best = cards[i];
    }
    return best;
}

int HighestCode(const int* cards, int n) {
    int best = cards[0];
    for (int i = 1; i < n; ++i) best = cards[i] > best ? cards[i] : best;
    return best;
}

// Small lists (a hand at most) sort faster by insertion than by std::sort.
void SortCodes(int* cards, int n) {
    if (n > 16) {
        std::sort(cards, cards + n);
        return;
    }
    for (int i = 1; i < n; ++i) {
        const int code = cards[i];
        int j = i;
        for (; j > 0 && cards[j - 1] > code; --j) cards[j] = cards[j - 1];
        cards[j] = code;
    }
}

// Five distinct valid cards sorted by code.
int ClassifyFive(const int* cards) {
    bool one_suit = true;
    for (int i = 1; i < kFiveCards; ++i) {
        if (CardSuit(cards[i]) != CardSuit(cards[0])) one_suit = false;
    }
    const RankCounts counts = CountRanks(cards, kFiveCards);
    const int distinct = __builtin_popcount(static_cast<unsigned>(counts.mask));

    // A straight holds five distinct ranks that form one of the straight sets.
    if (distinct == kFiveCards && StraightIndexOfMask(counts.mask) != 0) {
        return one_suit ? COMBO_FLUSHSTRAIGHT : COMBO_STRAIGHT;
    }
    // Two ranks: four of one and a fifth card (either side), or three and two.
    if (distinct == 2) {
        for (int count : counts.count) {
            if (count == 4) return COMBO_QUAD;
        }
        return COMBO_FULLHOUSE;
    }
    // Five cards of one suit always hold five ranks; J-Q-K-A-2 of one suit is a flush.
    return one_suit ? COMBO_FLUSH : COMBO_INVALID;
}

// Cards sorted by code.
int ClassifySorted(const int* cards, int n) {
    for (int i = 0; i < n; ++i) {
        if (!IsValidCard(cards[i])) return COMBO_INVALID;
        if (i > 0 && cards[i] == cards[i - 1]) return COMBO_INVALID;  // one card twice
    }
    switch (n) {
        case 1:
            return COMBO_SINGLE;
        case 2:
            return CardRank(cards[0]) == CardRank(cards[1]) ? COMBO_PAIR : COMBO_INVALID;
        case 3:
            return CardRank(cards[0]) == CardRank(cards[1]) &&
                           CardRank(cards[1]) == CardRank(cards[2])
                       ? COMBO_TRIO
                       : COMBO_INVALID;
        case 5:
            return ClassifyFive(cards);
        default:
            return COMBO_INVALID;  // four cards are never a combination, nor 0 or 6+
    }
}

// Key cards: the higher rank wins, then the higher suit.
int CompareKeys(int mine, int theirs) {
    if (CardRank(mine) != CardRank(theirs)) {
        return CardRank(mine) > CardRank(theirs) ? kComboBeats : kComboDoesNotBeat;
    }
    return CardSuit(mine) > CardSuit(theirs) ? kComboBeats : kComboDoesNotBeat;
}

int CompareFlushes(const std::vector<int>& mine, const std::vector<int>& theirs) {
    int a[kFiveCards];
    int b[kFiveCards];
    std::copy_n(mine.data(), kFiveCards, a);
    std::copy_n(theirs.data(), kFiveCards, b);
    // Within one suit, code order is rank order.
    SortCodes(a, kFiveCards);
    SortCodes(b, kFiveCards);
    for (int i = kFiveCards - 1; i >= 0; --i) {
        if (CardRank(a[i]) != CardRank(b[i])) {
            return CardRank(a[i]) > CardRank(b[i]) ? kComboBeats : kComboDoesNotBeat;
        }
    }
    if (CardSuit(a[0]) == CardSuit(b[0])) return kComboNotComparable;
    return CardSuit(a[0]) > CardSuit(b[0]) ? kComboBeats : kComboDoesNotBeat;
}

int CompareByRankOfCount(const std::vector<int>& mine, const std::vector<int>& theirs, int times) {
    const int a = CardRank(FirstCardOfRankCount(mine.data(), Size(mine), times));
    const int b = CardRank(FirstCardOfRankCount(theirs.data(), Size(theirs), times));
    return a > b ? kComboBeats : kComboDoesNotBeat;
}

}  // namespace

bool CardCombo::SetCards(const std::vector<int>& cards) {
    if (cards.empty()) return false;
    m_Cards = cards;
    Classify();
    ComputeKeyCard();
    return true;
}

int CardCombo::Classify() {
    SortCodes(m_Cards.data(), Size(m_Cards));
    m_KeyCard = -1;
    m_Type = ClassifySorted(m_Cards.data(), Size(m_Cards));
    return m_Type;
}

int CardCombo::ComputeKeyCard() {
    const int* cards = m_Cards.data();
    const int n = Size(m_Cards);
    if (n == 0) {
        m_KeyCard = -1;
        return m_KeyCard;
    }
    switch (m_Type) {
        case COMBO_STRAIGHT:
        case COMBO_FLUSHSTRAIGHT:
            // The card of the highest rank: the 2 of 3-4-5-A-2 and 3-4-5-6-2, the top card
            // of every other run.
            m_KeyCard = FirstCardOfTopRank(cards, n);
            break;
        case COMBO_FULLHOUSE:
            m_KeyCard = FirstCardOfRankCount(cards, n, 3);
            break;
        case COMBO_QUAD:
            m_KeyCard = FirstCardOfRankCount(cards, n, 4);
            break;
        default:
            m_KeyCard = HighestCode(cards, n);
            break;
    }
    return m_KeyCard;
}

int CardCombo::StraightIndex() const {
    return StraightIndexOfMask(CountRanks(m_Cards.data(), Size(m_Cards)).mask);
}

int CardCombo::Compare(CardCombo& other) {
    if (m_Type == COMBO_NONE) Classify();
    if (other.m_Type == COMBO_NONE) other.Classify();
    if (m_Type == COMBO_INVALID || m_Type == COMBO_NONE || other.m_Type == COMBO_INVALID ||
        other.m_Type == COMBO_NONE) {
        return kComboNotComparable;
    }

    if (m_Type != other.m_Type) {
        if (m_Type < COMBO_STRAIGHT || other.m_Type < COMBO_STRAIGHT) return kComboNotComparable;
        return m_Type > other.m_Type ? kComboBeats : kComboDoesNotBeat;
    }

    switch (m_Type) {
        case COMBO_STRAIGHT:
        case COMBO_FLUSHSTRAIGHT: {
            const int mine = StraightIndex();
            const int theirs = other.StraightIndex();
            if (mine != theirs) return mine > theirs ? kComboBeats : kComboDoesNotBeat;
            break;  // equal places: the key cards decide
        }
        case COMBO_FLUSH:
            return CompareFlushes(m_Cards, other.m_Cards);
        case COMBO_FULLHOUSE:
            return CompareByRankOfCount(m_Cards, other.m_Cards, 3);
        case COMBO_QUAD:
            return CompareByRankOfCount(m_Cards, other.m_Cards, 4);
        default:
            break;  // single, pair, trio: the key cards decide
    }
    if (m_KeyCard == -1) ComputeKeyCard();
    if (other.m_KeyCard == -1) other.ComputeKeyCard();
    return CompareKeys(m_KeyCard, other.m_KeyCard);
}

bool CardCombo::Clear() {
    m_Cards.clear();
    m_Type = COMBO_NONE;
    m_KeyCard = -1;
    return true;
}

}  // namespace session
