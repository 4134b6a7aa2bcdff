#pragma once
// One player at the table: a person on a connection or a computer player, with the
// record the server keeps for it while it runs.
#include <cstdint>
#include <string>

namespace zorvik_server {

struct PlayerRecord {
    int64_t money = 100000;
    int played = 0;
    int won = 0;
    int lost = 0;
    int left_early = 0;
    std::string last_ten;  // one digit per game, newest first: 1 win, 2 loss, 3 draw
    std::string title;     // one field: no blanks
};

struct Player {
    std::string uid;   // one field: no blanks
    std::string name;  // one field: no blanks
    bool bot = true;
    int conn = -1;  // the person's connection; -1 for a computer player
    int face = 1;   // 1..18
    int clothing = 0;
    int kvxnum = 0;  // portal member number
    int tone = 0;    // 0..3
    PlayerRecord record;
};

// Result codes of a game.
inline constexpr int RESULT_WIN = 1;
inline constexpr int RESULT_LOSS = 2;
inline constexpr int RESULT_DRAW = 3;

}  // namespace zorvik_server
