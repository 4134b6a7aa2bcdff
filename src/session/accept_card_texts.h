#pragma once
// The texts of the applicant card of the chief's accept dialog: its info labels 0..7 for a
// player, and the texts they show when the card is reset. Labels 8..10 are set by nothing.
// The card's captions read: 3 a counter of the record, 4 money, 5 a counter of the record,
// 6 the last ten games, 7 the disconnection rate.
#include <array>
#include <string>
#include <string_view>

#include "session/zorvik_db.h"

namespace session {

inline constexpr int kAcceptCardLabels = 8;

enum AcceptCardLabel : int {
    CARD_NAME = 0,
    CARD_GENDER = 1,
    CARD_LEVEL = 2,
    CARD_LOSSES = 3,  // SC_USERRECORD field 11
    CARD_WINS = 4,    // money
    CARD_DRAWS = 5,   // SC_USERRECORD field 14
    CARD_RECORD = 6,  // the last ten games
    CARD_RATE = 7,    // games left early, in percent of games played
};

using AcceptCardTexts = std::array<std::string, kAcceptCardLabels>;

// "女" for gender 1, "男" for any other value.
std::string_view GenderText(int gender);

// The card of a player: the name (m_IDToName), the record's gender, title, counters,
// money, last-ten counts and disconnection rate.
AcceptCardTexts FillAcceptCard(std::string_view name, const ZorvikDB& record);

// The card of nobody (a matched table, or a reset).
AcceptCardTexts ResetAcceptCard();

}  // namespace session
