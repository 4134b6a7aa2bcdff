#pragma once
// One player at the table: a person on a connection or a computer player, with the
// record and medals the server keeps for it while it runs (the client's own record type,
// so both ends book a game's result by the same rules).
#include <string>
#include <vector>

#include "session/zorvik_db.h"

namespace zorvik_server {

struct Player {
    std::string uid;   // one field: no blanks
    std::string name;  // one field: no blanks
    bool bot = true;
    int conn = -1;  // the person's connection; -1 for a computer player
    int tone = 0;   // 0..3
    // BasicRecord: nickname, face 1..18, clothing, user id text, portal number; Record: the
    // game record of SC_USERRECORD.
    session::ZorvikDB record;
    std::vector<int> medals;  // ascending
};

}  // namespace zorvik_server
