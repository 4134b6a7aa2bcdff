#pragma once
// What the round panel shows: the hand of the game, the cut cards of earlier hands, the
// move's countdown, and the table's settings and rules. The frame writes it here; the panel
// draws it once it is loaded.
#include <array>
#include <string>
#include <vector>

#include "session/protocol_line.h"
#include "session/round_panel_labels.h"

namespace session {

// Hands the panel can show; another hand number leaves the counter as it was.
inline constexpr int kMaxShownHand = 20;
// Seconds of a pause's countdown (a seat that is paused when I arrive).
inline constexpr int kPauseSeconds = 60;

struct RoundPanelView {
    RoundPanelView() {
        settings.fill(kBlankLabel);
        rules.fill(kBlankLabel);
    }

    // The hand label and the total label: hand 1..20 of `total`; others are ignored.
    void SetTurn(int hand_number, int total_hands) {
        if (hand_number < 1 || hand_number > kMaxShownHand) return;
        hand = hand_number;
        total = total_hands;
    }
    void StartCountdown(int seconds) {
        countdown = seconds;
        counting = true;
    }

    // Setting labels 0..7 and the rules' heading (8); the rule labels.
    std::array<std::string, kSettingLabelCount> settings;
    std::array<std::string, kRuleLabelCount> rules;
    int hand = 0;  // 0: not shown yet
    int total = 0;
    std::vector<int> history;  // cut cards, in the order added
    int countdown = 0;         // seconds the countdown started from
    bool counting = false;
};

// Hands of a game of `rounds` rounds (five each), kept within int.
int TotalHands(int rounds);

// SC_TABLEINFO (204) and its _RE form (233): the hand being played (from 0), then n and the
// cut cards of the earlier hands. The hand number shown is hand + 1 (0 when the line names
// no hand the panel can show); the n is clamped to the fields present, and values that are
// no card of the deck are dropped.
struct TableInfoRead {
    int hand_number = 0;
    std::vector<int> history;
};
TableInfoRead ReadTableInfo(const ProtocolLine& line);

// The hand number SC_NEXTGAME names (field 1 + 1), or 0 when the panel cannot show it.
int NextGameHandNumber(const ProtocolLine& line);

}  // namespace session
