/*
 * Reads the hand number and the cut cards out of server lines and works out a game's total hands,
 * bringing values the panel cannot show down to 0, an int limit or a skipped entry.
 */
#include "session/round_panel_view.h"

#include <climits>

#include "session/card_code.h"
#include "session/parameter_server.h"
#include "session/wire_checks.h"

namespace session {

namespace {

constexpr int kHandField = 1;
constexpr int kHistoryCountField = 2;

// The shown number of a hand counted from 0.
int ShownHand(const ProtocolLine& line) {
    if (!line.Has(kHandField)) return 0;
    const int hand = line.Int(kHandField);
    // The range is tested before adding 1: 19 shows as 20, while 20 and -1 give 0, which SetTurn
    // ignores.
    return hand >= 0 && hand < kMaxShownHand ? hand + 1 : 0;
}

}  // namespace

int TotalHands(int rounds) {
    const long long hands = static_cast<long long>(rounds) * kHandsPerRound;
    if (hands > INT_MAX) return INT_MAX;
    if (hands < INT_MIN) return INT_MIN;
    return static_cast<int>(hands);
}

TableInfoRead ReadTableInfo(const ProtocolLine& line) {
    TableInfoRead read;
    read.hand_number = ShownHand(line);
    const int n = ReadListCount(line, kHistoryCountField);
    for (int i = 0; i < n; ++i) {
        const int card = line.Int(kHistoryCountField + 1 + i);
        if (IsValidCard(card)) read.history.push_back(card);
    }
    return read;
}

int NextGameHandNumber(const ProtocolLine& line) {
    return ShownHand(line);
}

}  // namespace session
