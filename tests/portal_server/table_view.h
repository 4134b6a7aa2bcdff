/*
 * Turns each server line into an update of one seat's view of the table and hands back the reply
 * to send, or an empty string when none is due. A deal resets the hand and the counts, turn and
 * drop lines keep the pile to beat and the flags, and Move builds a play from them through
 * Context. Mismatched counts collect in errors without stopping play, so a caller has to look
 * there and in hand_totals.
 */
#pragma once
// The test's player: follows the server's lines as the client does and answers them with
// legal moves chosen by the same card rules, checking the deal as it goes.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "session/card_combo.h"
#include "session/play_rules.h"
#include "session/protocol_kinds.h"
#include "session/protocol_line.h"

struct TableView {
    std::string uid = "tester";
    int seat = -1;
    std::vector<int> hand;
    session::CardCombo last;
    bool first_lead = false;
    bool guard = false;
    bool my_turn = false;
    bool leading = false;
    // What the deal check sees in one hand: every card played, and every card shown.
    std::multiset<int> seen;
    std::vector<int> hand_totals;  // cards seen per hand, at its score
    std::vector<int> left = {13, 13, 13, 13};
    std::vector<std::string> errors;

    // Follows one line; returns the answer to send, or "".
    std::string Follow(const std::string& text) {
        using namespace session;
        ProtocolLine line;
        line.Parse(text.data(), text.size());
        switch (line.Kind()) {
            case SC_ASSIGNSEAT:
                for (int s = 0; s < 4; ++s) {
                    // Names sit in fields 1, 3, 5 and 7 for seats 0 to 3; without a match seat
                    // keeps its earlier value, -1 at the start.
                    if (line.Text(1 + 2 * s) == uid) seat = s;
                }
                return "";
            case SC_DEALCARD:
                hand = line.Cards(2, line.Count() - 1);
                seen.clear();
                left = {13, 13, 13, 13};
                return "121 " + std::to_string(seat);
            case SC_NEXTSEAT: {
                const int type = line.Int(2);
                // The clear has to come before leading and Move, which both read last. Other types
                // leave the pile standing to be beaten.
                if (type == 0 || type == 1 || type == 6) last.Clear();
                if (type == 0) guard = false;
                first_lead = type == 0;
                my_turn = line.Int(1) == seat;
                leading = last.GetCards().empty();
                return my_turn ? Move() : "";
            }
            case SC_DROPCARD: {
                const int who = line.Int(1);
                const int n = line.Int(2);
                const std::vector<int> cards = line.Cards(3, n);
                const int cards_left = line.Int(3 + n);
                // Checked before left is overwritten: from 13 cards, a drop of 5 must report 8.
                // The reported count is then kept, so one mismatch is not reported again on later
                // drops.
                if (cards_left != left[who] - n) errors.push_back("count: " + text);
                left[who] = cards_left;
                for (int c : cards) {
                    seen.insert(c);
                    if (who == seat) hand.erase(std::find(hand.begin(), hand.end(), c));
                }
                // With n = 2 the cards are fields 3 and 4, the count field 5 and the named seat
                // field 6. Once set, guard holds until a type 0 turn.
                if (cards_left == 1 && line.Int(4 + n) == seat) guard = true;
                last.SetCards(cards);
                last.SetOwner(who);
                return "";
            }
            case SC_HANDCARD: {
                const int who = line.Int(1);
                const int n = line.Int(2);
                if (n != left[who]) errors.push_back("hand count: " + text);
                for (int c : line.Cards(4, n)) seen.insert(c);
                return "";
            }
            case SC_MONEY: {
                const std::set<int> distinct(seen.begin(), seen.end());
                // A card seen twice makes the set smaller than the multiset, say 51 against 52,
                // and the hand is recorded as -1.
                hand_totals.push_back(distinct.size() == seen.size() ? static_cast<int>(seen.size())
                                                                     : -1);
                return "128";
            }
            default:
                return "";
        }
    }

    // The context points at last inside this object, so it must not outlive the view.
    session::PlayContext Context() const {
        session::PlayContext context;
        context.last = &last;
        context.must_hold_lowest = first_lead;
        context.guard_last_card = guard;
        return context;
    }

    // An empty choice becomes a pass. Seat 2 playing codes 1 and 17 gives "125 2 2 1 17"; the
    // cards leave hand only when the server's drop line comes back.
    std::string Move() const {
        const std::vector<int> play = session::SimplePlay(hand, Context());
        if (play.empty()) return "124 " + std::to_string(seat) + " 0";
        std::string text = "125 " + std::to_string(seat) + " " + std::to_string(play.size());
        for (int c : play) text += " " + std::to_string(c);
        return text;
    }
};
