// The table's rules for one play: the play check and the plays of the computer players.
#include "session/play_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "card_notation.h"

namespace {

using card_notation::Card;
using card_notation::Cards;
using session::CardCombo;
using session::CheckPlay;
using session::PlayContext;

// One call of the play check: the cards to beat, the cards played, the hand and three rule flags,
// followed by the expected answer and reason.
struct CheckCase {
    const char* name;
    const char* last;  // "" = a lead
    const char* play;
    const char* hand;
    bool lowest, guard, no_payall;
    bool allowed;
    int reason;
};

class PlayCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(PlayCheckTest, GivesTheReasonOfThePlayCheck) {
    const CheckCase& c = GetParam();
    CardCombo last;
    // For a lead, last stays an empty combination and the context still points to it, not to null.
    // The context only borrows it, so last must live until the check is done.
    if (*c.last != '\0') last.SetCards(Cards(c.last));
    PlayContext context{&last, c.lowest, c.guard, c.no_payall};
    const session::DropCheck check = CheckPlay(Cards(c.play), Cards(c.hand), context);
    EXPECT_EQ(check.ok, c.allowed);
    EXPECT_EQ(check.reason, c.reason);
}

// The reasons also show the order of the checks. An empty first lead gives 2, not the 6 of a lead
// that is no combination, so the lowest-card rule comes first. A single 9 on a pair gives the
// guard's 1, not the 0 of a plain mismatch, so the guard comes before the comparison. Reason and
// answer are separate: GuardPaysAll is allowed with reason 7, while LowerPair is refused with
// reason 0.
const CheckCase kChecks[] = {
    {"EmptyLead", "", "", "3.0 4.0", false, false, false, false, 6},
    {"EmptyFirstLead", "", "", "3.0 4.0", true, false, false, false, 2},
    {"FirstLeadWithoutTheLowest", "", "4.0 4.1", "3.0 4.0 4.1", true, false, false, false, 2},
    {"FirstLeadWithTheLowest", "", "3.0", "3.0 4.0 4.1", true, false, false, true, 0},
    {"LeadNoCombination", "", "3.0 5.1", "3.0 5.1", false, false, false, false, 6},
    {"HigherPair", "7.1 7.2", "8.0 8.1", "8.0 8.1", false, false, false, true, 0},
    {"LowerPair", "7.1 7.2", "6.0 6.1", "6.0 6.1", false, false, false, false, 0},
    {"TrioOnAPair", "7.1 7.2", "8.0 8.1 8.2", "8.0 8.1 8.2", false, false, false, false, 0},
    {"FlushOnAStraight", "3.0 4.1 5.0 6.0 7.0", "3.1 5.1 7.1 9.1 J.1", "3.1 5.1 7.1 9.1 J.1", false,
     false, false, true, 0},
    {"StraightOnAFlush", "3.1 5.1 7.1 9.1 J.1", "3.0 4.1 5.0 6.0 7.0", "3.0 4.1 5.0 6.0 7.0", false,
     false, false, false, 0},
    {"GuardRefusedOnAPair", "7.1 7.2", "9.0", "9.0 2.3", false, true, true, false, 1},
    {"GuardPaysAll", "5.0", "9.0", "9.0 2.3", false, true, false, true, 7},
    {"GuardHighest", "5.0", "2.3", "9.0 2.3", false, true, false, true, 0},
    {"GuardLeadRefused", "", "9.0", "9.0 2.3", false, true, true, false, 1},
    {"GuardLeavesPairsAlone", "5.0 5.1", "9.0 9.1", "9.0 9.1 2.3", false, true, true, true, 0},
};

// The case name becomes part of the test name, so it must be unique and hold no blanks or
// punctuation, or GoogleTest rejects it.
INSTANTIATE_TEST_SUITE_P(Cases, PlayCheckTest, ::testing::ValuesIn(kChecks),
                         [](const auto& info) { return std::string(info.param.name); });

// Plays come with their cards in ascending code order.
std::vector<int> Play(const char* text) {
    std::vector<int> cards = Cards(text);
    std::sort(cards.begin(), cards.end());
    return cards;
}

TEST(SimplePlay, LeadsTheLargestCombinationHoldingTheLowestCard) {
    CardCombo none;
    PlayContext first{&none, true, false, false};
    EXPECT_EQ(session::SimplePlay(Cards("3.0 3.1 3.2 K.0 K.1 A.2"), first),
              Play("3.0 3.1 3.2 K.0 K.1"));  // a full house holding the 3
    // The 3 forms nothing with the 5 and the 9, so it is led alone.
    EXPECT_EQ(session::SimplePlay(Cards("3.0 5.1 9.2"), first), Cards("3.0"));
}

TEST(SimplePlay, FollowsWithTheLowestThatBeatsOrPasses) {
    CardCombo last;
    last.SetCards(Cards("7.1"));
    PlayContext follow{&last, false, false, false};
    // 7.0 has the same rank as 7.1 but does not beat it, while 7.3 does, so the suit decides
    // between equal ranks. 2.0 would win too, but it is higher than needed.
    EXPECT_EQ(session::SimplePlay(Cards("3.0 7.0 7.3 2.0"), follow), Cards("7.3"));
    EXPECT_TRUE(session::SimplePlay(Cards("3.0 7.0"), follow).empty());
    PlayContext guard{&last, false, true, false};
    // The guard turns the choice round: 2.0, the highest single, is played in place of the cheaper
    // 7.3.
    EXPECT_EQ(session::SimplePlay(Cards("3.0 7.3 2.0"), guard), Cards("2.0"));
}

TEST(ListCombinations, FindsEveryKindOnce) {
    // Two of a rank and a straight flush: 7 singles, 1 pair, and the straight flush.
    const auto combos = session::ListCombinations(Cards("3.0 4.0 5.0 6.0 7.0 7.1 K.2"));
    EXPECT_EQ(combos.size(), 7u + 1u + 2u);  // plus 3-4-5-6-7 with the other 7: a straight
}

}  // namespace
