/*
 * Enumerates what a hand can play, filters it by the table's rules and picks one play from the
 * result. ListCombinations builds candidates from card subsets, LegalPlays keeps those CheckPlay
 * accepts and sorts them with LowerPlay, and SimplePlay chooses from that sorted list. The choice
 * depends on the ascending order, since both the front element and the first match of a size are
 * taken as the lowest.
 */
#include "session/play_rules.h"

#include <algorithm>

#include "session/card_code.h"

namespace session {

namespace {

bool Holds(const std::vector<int>& cards, int code) {
    return std::find(cards.begin(), cards.end(), code) != cards.end();
}

bool IsCombination(int type) {
    return type != COMBO_NONE && type != COMBO_INVALID;
}

// Every k-card subset of `cards`, in lexicographic order of positions.
void Subsets(const std::vector<int>& cards, int k, std::vector<std::vector<int>>& out) {
    const int n = static_cast<int>(cards.size());
    if (k > n) return;
    std::vector<int> at(k);
    for (int i = 0; i < k; ++i) at[i] = i;
    while (true) {
        std::vector<int> pick(k);
        for (int i = 0; i < k; ++i) pick[i] = cards[at[i]];
        out.push_back(std::move(pick));
        // Finds the rightmost position that can still move up; those after it restart right behind
        // it. With n = 5 and k = 3, {0,3,4} is followed by {1,2,3}, and {2,3,4} ends the loop.
        int i = k - 1;
        while (i >= 0 && at[i] == n - k + i) --i;
        if (i < 0) return;
        ++at[i];
        for (int j = i + 1; j < k; ++j) at[j] = at[j - 1] + 1;
    }
}

}  // namespace

DropCheck CheckPlay(const std::vector<int>& play, const std::vector<int>& hand,
                    const PlayContext& context) {
    // Stands in for a null context.last, so CheckPlayedCards gets an empty combination for a lead.
    static const CardCombo kNoPlay;
    return CheckPlayedCards(play, hand, context.last != nullptr ? *context.last : kNoPlay,
                            context.must_hold_lowest, context.guard_last_card,
                            context.no_payall);
}

std::vector<std::vector<int>> ListCombinations(const std::vector<int>& hand) {
    std::vector<int> cards = hand;
    // Subsets keeps the order of its input, so sorting once here puts every combination in
    // ascending code order.
    std::sort(cards.begin(), cards.end());
    std::vector<std::vector<int>> subsets;
    // No combination of four cards is listed. Thirteen cards give 13 + 78 + 286 + 1287 = 1664
    // subsets to classify.
    for (int k : {1, 2, 3, 5}) Subsets(cards, k, subsets);
    std::vector<std::vector<int>> combos;
    for (auto& subset : subsets) {
        CardCombo combo;
        combo.SetCards(subset);
        if (IsCombination(combo.GetType())) combos.push_back(std::move(subset));
    }
    return combos;
}

bool LowerPlay(const std::vector<int>& a, const std::vector<int>& b) {
    CardCombo ca;
    CardCombo cb;
    ca.SetCards(a);
    cb.SetCards(b);
    // Plays of different types are ordered by the numeric value of the type, so the order of those
    // constants matters here.
    if (ca.GetType() != cb.GetType()) return ca.GetType() < cb.GetType();
    if (cb.Compare(ca) == kComboBeats) return true;
    if (ca.Compare(cb) == kComboBeats) return false;
    return ca.GetCards() < cb.GetCards();  // equal in play: a fixed order all the same
}

std::vector<std::vector<int>> LegalPlays(const std::vector<int>& hand, const PlayContext& context) {
    std::vector<std::vector<int>> legal;
    for (auto& combo : ListCombinations(hand)) {
        if (CheckPlay(combo, hand, context).ok) legal.push_back(std::move(combo));
    }
    std::sort(legal.begin(), legal.end(), LowerPlay);
    return legal;
}

std::vector<int> SimplePlay(const std::vector<int>& hand, const PlayContext& context) {
    if (hand.empty()) return {};
    std::vector<std::vector<int>> plays;
    for (auto& play : LegalPlays(hand, context)) {
        if (CheckPlay(play, hand, context).reason == DROP_GUARD_PAYALL) continue;
        plays.push_back(std::move(play));
    }
    if (plays.empty()) return {};
    const bool leading = context.last == nullptr || context.last->GetCards().empty();
    if (!leading) return plays.front();

    // Lowest by CardRankOrder, not by card code; the empty hand was returned above, so the
    // iterator can be dereferenced.
    const int lowest = *std::min_element(hand.begin(), hand.end(), CardRankOrder());
    const std::vector<int>* best = nullptr;
    for (const auto& play : plays) {  // lowest first, so the first of a size wins
        if (!Holds(play, lowest)) continue;
        if (best == nullptr || play.size() > best->size()) best = &play;
    }
    // Falls back to the lowest remaining play when none of the allowed ones holds the lowest card.
    return best != nullptr ? *best : plays.front();
}

}  // namespace session
