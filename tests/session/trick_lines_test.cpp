/*
 * Feeds protocol lines as text through ProtocolLine and the readers, and checks which lines are
 * refused and how the others are mended. Field 0 is the message number, and the readers take their
 * values by position after it. A wrong number or an unusable leading seat gives an empty optional,
 * while a missing or bad later field mostly falls back to a neutral value such as kNoSeat, 0 or
 * -1. Card lists lose their bad codes and are cut to thirteen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "card_notation.h"
#include "session/protocol_kinds.h"
#include "session/trick_lines.h"
#include "session/wire_checks.h"

using namespace session;

namespace {

ProtocolLine Line(const std::string& text) {
    ProtocolLine line;
    // EXPECT and not ASSERT, since GoogleTest's ASSERT macros return without a value and so do not
    // compile in a function that returns one.
    EXPECT_TRUE(line.Parse(text.data(), text.size()));
    return line;
}

// "174 1" followed by n valid card codes 1, 2, 3, ...
std::string ManyCards(const std::string& head, int n) {
    std::string text = head;
    // The codes jump from 13 to 17, passing over 14, which the hand test below shows to be no
    // card. Fifteen codes are thus 1 to 13, 17 and 18.
    for (int i = 1; i <= n; ++i) text += " " + std::to_string(i <= 13 ? i : i + 3);
    return text;
}

}  // namespace

TEST(WireChecks, Seats) {
    const ProtocolLine line = Line("175 0 3 4 -1 2x abc");
    EXPECT_EQ(0, ReadSeat(line, 1));
    EXPECT_EQ(3, ReadSeat(line, 2));
    EXPECT_EQ(kNoSeat, ReadSeat(line, 3));  // 4
    EXPECT_EQ(kNoSeat, ReadSeat(line, 4));  // -1
    EXPECT_EQ(2, ReadSeat(line, 5));        // the lenient reading of the protocol
    EXPECT_EQ(0, ReadSeat(line, 6));        // no number reads as 0, as every field does
    EXPECT_EQ(kNoSeat, ReadSeat(line, 7));  // missing
    // Field 0 holds the message number 175, which is out of the seat range 0 to 3.
    EXPECT_EQ(kNoSeat, ReadSeat(line, 0));
}

TEST(WireChecks, CountsAndHands) {
    // The count in field 2 is held to the number of fields behind it, so a reader that loops over
    // it stays within the line.
    EXPECT_EQ(3, ReadListCount(Line("182 1 3 1 2 3"), 2));
    EXPECT_EQ(2, ReadListCount(Line("182 1 5 1 2"), 2));  // clamped to the fields present
    EXPECT_EQ(0, ReadListCount(Line("182 1 -4 1 2"), 2));
    EXPECT_EQ(0, ReadListCount(Line("182 1"), 2));
    EXPECT_EQ(13, ClampCardCount(20));
    EXPECT_EQ(0, ClampCardCount(-2));
    EXPECT_EQ(13u, ReadHand(Line(ManyCards("174 1", 20)), 2, 20).size());
    // Eight fields are read from field 2 on. The codes 0, 14, 62, 64 and -1 are dropped, and 1, 61
    // and 17 stay in line order, not sorted.
    EXPECT_EQ((std::vector<int>{1, 61, 17}), ReadHand(Line("174 1 1 0 14 61 62 64 -1 17"), 2, 8));
}

TEST(TrickLines, DealCard) {
    auto deal = ReadDealCardLine(Line("174 1 61 1 99 17"));
    ASSERT_TRUE(deal);
    EXPECT_EQ(1, deal->mode);
    EXPECT_EQ((std::vector<int>{61, 1, 17}), deal->cards);  // line order; the bad code dropped
    // A deal line has no count; its cards run from field 2 to the end, and here fifteen are cut to
    // thirteen.
    EXPECT_EQ(13u, ReadDealCardLine(Line(ManyCards("174 0", 15)))->cards.size());
    ASSERT_TRUE(ReadDealCardLine(Line("174 1")));  // a viewer's deal: no cards
    EXPECT_TRUE(ReadDealCardLine(Line("174 1"))->cards.empty());
    EXPECT_FALSE(ReadDealCardLine(Line("174")));
    EXPECT_FALSE(ReadDealCardLine(Line("175 1 2 3")));
}

TEST(TrickLines, NextSeat) {
    auto next = ReadNextSeatLine(Line("175 2 6 1"));
    ASSERT_TRUE(next);
    EXPECT_EQ(2, next->seat);
    EXPECT_EQ(6, next->type);
    EXPECT_EQ(1, next->prev_seat);
    EXPECT_TRUE(next->table_cards.empty());
    EXPECT_EQ(kNoSeat, ReadNextSeatLine(Line("175 2 0 9"))->prev_seat);
    EXPECT_EQ(kNoSeat, ReadNextSeatLine(Line("175 2 0"))->prev_seat);
    // The seat and the type are required, so a bad or missing one refuses the line. Only the
    // previous seat may fall back to kNoSeat.
    EXPECT_FALSE(ReadNextSeatLine(Line("175 4 0 1")));
    EXPECT_FALSE(ReadNextSeatLine(Line("175 -1 0 1")));
    EXPECT_FALSE(ReadNextSeatLine(Line("175 1")));  // no type
    EXPECT_FALSE(ReadNextSeatLine(Line("175")));

    // Message 235 adds a count and the table's cards. The count 2 takes 17 and 33; the last 1
    // would be a valid card too, so it shows that reading stops at the count.
    auto restored = ReadNextSeatLine(Line("235 0 2 3 2 17 33 1"));
    ASSERT_TRUE(restored);
    EXPECT_EQ((std::vector<int>{17, 33}), restored->table_cards);
    EXPECT_TRUE(ReadNextSeatLine(Line("235 0 2 3 0"))->table_cards.empty());
    // Two repairs in one line: the count 4 is clamped to the two fields present, then 70 is
    // dropped as a bad code.
    EXPECT_EQ((std::vector<int>{17}), ReadNextSeatLine(Line("235 0 2 3 4 17 70"))->table_cards);
}

TEST(TrickLines, Pass) {
    auto pass = ReadPassLine(Line("178 3 2"));
    ASSERT_TRUE(pass);
    EXPECT_EQ(3, pass->seat);
    EXPECT_EQ(2, pass->pass_count);
    EXPECT_EQ(0, ReadPassLine(Line("178 3"))->pass_count);
    EXPECT_FALSE(ReadPassLine(Line("178 7 1")));
    EXPECT_FALSE(ReadPassLine(Line("178")));
}

TEST(TrickLines, DropCard) {
    struct Case {
        const char* name;
        std::string text;
        bool read;
        std::vector<int> cards;
        int cards_left;
        int guard_seat;
    };
    // The order is seat, n, n card fields, cards left, guard seat. In "179 1 2 33 1 11 2" seat 1
    // plays 33 and 1, has 11 cards left, and seat 2 guards. With n larger than the line, as in
    // "179 0 5 5 6", every remaining field is taken as a card, so both trailing values count as
    // missing.
    const Case cases[] = {
        {"a pair", "179 1 2 33 1 11 2", true, {33, 1}, 11, 2},
        {"last card, I guard", "179 3 1 45 1 0", true, {45}, 1, 0},
        {"no guard seat", "179 3 1 45 1 -1", true, {45}, 1, kNoSeat},
        {"guard seat out of range", "179 3 1 45 1 4", true, {45}, 1, kNoSeat},
        {"bad code dropped, fields stay in place", "179 0 2 5 99 4 1", true, {5}, 4, 1},
        {"count larger than the line", "179 0 5 5 6", true, {5, 6}, -1, kNoSeat},
        {"cards left missing", "179 0 1 5", true, {5}, -1, kNoSeat},
        {"cards left clamped", "179 0 1 5 40 1", true, {5}, 13, 1},
        {"no valid card", "179 0 1 99 3 1", false, {}, 0, 0},
        {"no cards", "179 0 0 3 1", false, {}, 0, 0},
        {"bad seat", "179 4 1 5 3 1", false, {}, 0, 0},
        {"seat missing", "179", false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto drop = ReadDropCardLine(Line(c.text));
        ASSERT_EQ(c.read, drop.has_value());
        // A refused line has nothing to compare; the card and seat values in its row are only
        // fillers.
        if (!drop) continue;
        EXPECT_EQ(c.cards, drop->cards);
        EXPECT_EQ(c.cards_left, drop->cards_left);
        EXPECT_EQ(c.guard_seat, drop->guard_seat);
    }
    // Thirteen cards at most, and the trailing fields are found after all n fields.
    std::string thirteen_plus = ManyCards("179 2 15", 15) + " 0 1";
    // The cards fill fields 3 to 17, so the trailing values stand in fields 18 and 19. Looked for
    // right after the thirteenth kept card, they would be read from the codes 17 and 18.
    const auto drop = ReadDropCardLine(Line(thirteen_plus));
    ASSERT_TRUE(drop);
    EXPECT_EQ(13u, drop->cards.size());
    EXPECT_EQ(0, drop->cards_left);
    EXPECT_EQ(1, drop->guard_seat);
}

TEST(TrickLines, ShownCards) {
    auto show = ReadShowCardLine(Line("182 2 3 61 0 17"));
    ASSERT_TRUE(show);
    EXPECT_EQ(2, show->seat);
    EXPECT_EQ((std::vector<int>{61, 17}), show->cards);
    EXPECT_FALSE(ReadShowCardLine(Line("182 9 1 5")));

    auto faces = ReadHandCardLine(Line("184 1 3 1 5 6 7"));
    ASSERT_TRUE(faces);
    EXPECT_TRUE(faces->shown);
    EXPECT_EQ(3, faces->count);
    EXPECT_EQ((std::vector<int>{5, 6, 7}), faces->cards);
    // Six faces are announced but two are present, so the count follows the cards and becomes 2.
    auto short_faces = ReadHandCardLine(Line("223 1 6 1 5 6"));
    ASSERT_TRUE(short_faces);
    EXPECT_EQ(2, short_faces->count);
    // With the shown field at 0 there are no faces to count against, so the announced 5 stands.
    // Such a count is only held to 0 to 13, as 40 and -3 show below.
    auto backs = ReadHandCardLine(Line("184 2 5 0"));
    ASSERT_TRUE(backs);
    EXPECT_FALSE(backs->shown);
    EXPECT_EQ(5, backs->count);
    EXPECT_TRUE(backs->cards.empty());
    EXPECT_EQ(13, ReadHandCardLine(Line("184 2 40 0"))->count);
    EXPECT_EQ(0, ReadHandCardLine(Line("184 2 -3 0"))->count);
    EXPECT_FALSE(ReadHandCardLine(Line("184 -1 5 0")));
    EXPECT_FALSE(ReadHandCardLine(Line("182 1 5 0")));

    auto trel = ReadTrelCountLine(Line("217 1 0 9 -2"));
    ASSERT_TRUE(trel);
    // One count per seat, held to 0 to 4: the 9 becomes 4 and the -2 becomes 0. Counts missing
    // from the line read as 0.
    EXPECT_EQ((std::array<int, 4>{1, 0, 4, 0}), trel->counts);
    EXPECT_EQ((std::array<int, 4>{2, 0, 0, 0}), ReadTrelCountLine(Line("234 2"))->counts);
}
