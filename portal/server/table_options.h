#pragma once
// What a table is set to: its settings (as a creator's CS_NOTE gives them), its nine house
// rules, and the server's own timing. The command line fills the defaults; a creator's
// note and rules replace the game options for its table.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zorvik_server {

inline constexpr int kRuleCount = 9;
// House rules the server acts on (the rest are stored and shown only).
inline constexpr int RULE_NO_PAYALL = 1;  // no paying for all after a bad guard
// A hand whose cut card has the face value of the previous hand's cut card is doubled.
inline constexpr int RULE_CUT_DOUBLE = 2;

// A third multiplier step of this value is switched off.
inline constexpr int kStepOff = 14;

struct TableSettings {
    int game_type = 0;  // 0 public, 1 private
    int stake = 100;    // per card
    int rounds = 1;     // five hands each
    int seconds = 15;   // per move
    int net = 0;
    int view = 1;                            // viewers allowed
    std::array<int, 3> steps{8, 10, 13};     // cards left from which a loser pays x2, x3, x4
    std::string table_name = "電腦練習桌";   // as shown (blanks, not 0x03)
    std::string room_name = "練習區休閒廳";  // a zone ending in 區, a hall ending in 廳
    int flags = 0;  // feature bits: 1 no auto-play, 2 no pause, 4 no chat, ...
};

inline constexpr int FLAG_NO_AUTO = 0x01;
inline constexpr int FLAG_NO_PAUSE = 0x02;
inline constexpr int FLAG_NO_CHAT = 0x04;

// The server's own timing, in milliseconds. Tests set them short (or 0).
struct TableTiming {
    int64_t start_delay = 1500;     // from the opening lines to the start of the game
    int64_t bot_delay = 900;        // a computer player's pause before it moves
    int64_t deal_timeout = 60000;   // waiting for the client's end of the deal
    int64_t score_timeout = 40000;  // waiting for the end of the score display
    int64_t options_wait = 5000;    // waiting for a creator's note and rules
    int64_t move_timeout = -1;      // a person's time per move; -1: seconds + a grace
    int64_t move_grace = 5000;      // added to the table's seconds per move
    int64_t pause_length = 60000;   // one pause
    int64_t effect_delay = 2500;    // added to the turn when a big effect is shown
    int64_t guest_delay = 2000;     // between two guests joining, or continuing after a game
    int64_t accept_delay = 3000;    // a guest chief's approval of the person
    // What the server-played seats take at a table where no person sits: the end of the
    // deal, of the score display, and of the result before the next game.
    int64_t guest_pause = 8000;
};

// Who is at the table besides the computer players: guests are seated players the server
// plays (they join one by one after the opening, are approved by a private table's chief,
// and continue by themselves after a game); the client sits or watches; the chief is the
// client or the first guest (who is there from the start). A watching client's table
// plays itself, and goes on when the client leaves.
inline constexpr int kMaxGuests = 3;
struct TableCast {
    int guests = 0;
    bool guest_chief = false;
    bool viewer = false;
};

// Kinds of SC_RESULT: with the money of each seat, the plain result, without scores.
inline constexpr int RESULT_WITH_MONEY = 0;
inline constexpr int RESULT_PLAIN = 1;
inline constexpr int RESULT_NO_SCORES = 2;

// The person's own data as the portal would keep it: what SC_USERBASIC, SC_USERMEDAL and
// SC_USERRECORD carry about the person. The defaults match the stand-in resource
// libraries' data: portal number 1001 has an avatar list, medals 103 and 107 are animated.
struct PersonProfile {
    int face = 3;  // 1..18
    int clothing = 12;
    int kvxnum = 1001;
    std::vector<int> medals{101, 103, 104, 107, 108, 111};
    int money = 100000;
    int games = 12;
    int wins = 6;
    int losses = 5;
    int left_early = 1;
    std::string last_ten = "1121241121";  // oldest first: 1 win, 2 loss, 3 draw, 4 left early
    std::string title = "新手";           // one field: no blanks
};

struct TableOptions {
    TableSettings settings;
    std::array<int, kRuleCount> rules{};
    TableTiming timing;
    int result_kind = RESULT_WITH_MONEY;
    PersonProfile person;
    TableCast cast;
};

}  // namespace zorvik_server
