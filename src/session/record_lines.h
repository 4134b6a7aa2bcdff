#pragma once
// The server's side of the record and score lines: SC_USERBASIC (157), SC_USERRECORD (158)
// and its _RE form (229), SC_USERMEDAL (160) and SC_MONEY (188) or SC_MONEY_RE (231),
// each laid out by the field enums that the client's readers use (zorvik_db.h,
// medal_record.h, hand_score.h), so the two ends can never disagree on an order.
//
// A text field goes out as one field: an empty text or one holding a blank or a byte
// below 0x21 goes out as "?".
#include <string>
#include <string_view>
#include <vector>

#include "session/hand_score.h"
#include "session/zorvik_db.h"

namespace session {

// 157 uid 1 0 nickname face clothe userid kvxnum tone
std::string UserBasicLine(std::string_view uid, const ZorvikDB::Basic& basic, int tone);

// 158 (or 229 for kind SC_USERRECORD_RE) uid 0 0 money games win lose disconnect last10
// five counters, title, seven counters. An empty last ten goes out as "0".
std::string UserRecordLine(int kind, std::string_view uid, const ZorvikDB::Game& game);

// 160 uid 0 n ids...
std::string UserMedalLine(std::string_view uid, const std::vector<int>& ids);

// 188, or 231 when `score.restored` (field 34 then holds the seconds elapsed). The factor
// goes out as a short decimal ("1", "1.5", "2").
std::string HandScoreLine(const HandScore& score);

}  // namespace session
