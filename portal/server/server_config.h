#pragma once
// The command line of zorvik_server:
//   --port N            listen on 127.0.0.1:N (0, the default, picks a free port)
//   --port-file PATH    write the port and a newline there once listening (atomically)
//   --log PATH          the line log (default stderr)
//   --seed N            repeatable seat draws and deals
//   --once              exit when the person has left
//   --config PATH       more flags from a file: one "name value" a line ("seed 3",
//                       "title 高手"), '#' starts a comment line
// Game options (a creator's table options replace them):
//   --game-type N --stake N --rounds N --seconds N --net N --view N
//   --steps A,B,C       multiplier steps (cards left for x2, x3, x4; 14 switches one off)
//   --table-name TEXT --room-name TEXT --flags N
//   --rules DIGITS      nine 0/1 digits, house rules 0..8 (rule 2: a hand whose cut card
//                       has the face value of the previous hand's cut is doubled)
//   --result-kind N     the game result: 0 with money, 1 plain, 2 without scores
//   --private           a private table (game type 1): its chief approves who sits down
// Who is at the table:
//   --guests 0..3       seated players the server plays, joining one by one after the
//                       opening (the rest of the seats are computer players)
//   --guest-chief       the first guest is the table's chief (it approves the person)
//   --viewer            the person watches a table that plays itself (the first guest,
//                       or without guests the first computer player, is its chief)
// The person's record (SC_USERBASIC, SC_USERMEDAL, SC_USERRECORD):
//   --face 1..18 --clothing 0..99 --kvxnum N (portal number: avatar and own face)
//   --medals ID,ID,..|none --money N --title WORD --last-ten DIGITS (oldest first)
//   --games N --wins N --losses N --left-early N
// Timing, in milliseconds:
//   --start-delay --bot-delay --deal-timeout --score-timeout --options-wait
//   --move-timeout (default: the table's seconds per move plus --move-grace)
//   --move-grace --pause-length --effect-delay
//   --guest-delay (between guests joining or continuing) --accept-delay (a guest chief's
//   approval) --guest-pause (the server-played seats' end of a deal, score or result
//   when no person sits)
#include <cstdint>
#include <string>
#include <vector>

#include "table_options.h"

namespace zorvik_server {

struct ServerConfig {
    int port = 0;
    std::string port_file;
    std::string log_path;
    bool has_seed = false;
    uint32_t seed = 0;
    bool once = false;
    TableOptions options;
};

// Fills `config` from the arguments (without the program name). False with a message in
// `error` for an unknown flag, a missing value or a value out of range.
bool ParseServerArgs(const std::vector<std::string>& args, ServerConfig& config,
                     std::string& error);

}  // namespace zorvik_server
