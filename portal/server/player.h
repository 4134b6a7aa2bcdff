#pragma once
// One player at the table: a person on a connection (seated or watching), a guest (a
// seated player the server plays, who joins, is approved and continues like a person) or a
// computer player, with the record and medals the server keeps for it while it runs (the
// client's own record type, so both ends book a game's result by the same rules).
#include <cstdint>
#include <string>
#include <vector>

#include "session/zorvik_db.h"

namespace zorvik_server {

enum class PlayerKind { kPerson, kGuest, kComputer };

// Roles of the roster lines (SC_PLAYERJOIN).
inline constexpr int ROLE_SEATED = 0;
inline constexpr int ROLE_VIEWER = 1;
inline constexpr int ROLE_COMPUTER = 2;

struct Player {
    std::string uid;   // one field: no blanks
    std::string name;  // one field: no blanks
    PlayerKind kind = PlayerKind::kComputer;
    int conn = -1;             // the person's connection; -1 for the others
    int tone = 0;              // 0..3
    bool present = true;       // a guest's seat stays empty until it joins
    bool logged_in = false;    // a person's login line has come
    bool approved = true;      // a private table's chief lets it sit
    bool continued = true;     // it has answered continue after the last game
    int64_t continue_at = -1;  // when a guest continues after a game
    // BasicRecord: nickname, face 1..18, clothing, user id text, portal number; Record: the
    // game record of SC_USERRECORD.
    session::ZorvikDB record;
    std::vector<int> medals;  // ascending

    bool ServerPlays() const { return kind != PlayerKind::kPerson; }
    bool IsGuest() const { return kind == PlayerKind::kGuest; }
};

}  // namespace zorvik_server
