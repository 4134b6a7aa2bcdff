/*
 * Checks the text of a server line against the number of fields its kind should have.
 * LineShapeError parses the line, makes sure the kind has a name, then compares the field count
 * with a fixed number or with one worked out from counts inside the line. It returns the complaint
 * as text, so a test expects an empty string and prints the reason otherwise. The small helpers
 * read just the leading kind, to compare sequences of lines, or hand back a parsed line for a test
 * to read.
 */
#pragma once
// Whether a server line parses and carries the fields its kind has on the wire.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/protocol_kinds.h"
#include "session/protocol_line.h"

// The kind of a line, of each of some lines, and a line parsed (a failure to parse fails
// the test).
inline int KindOf(const std::string& line) {
    // Takes the number at the front without parsing the fields: "150 1 0 0 tester tester" gives
    // 150.
    return session::ReadDecimal(line.c_str());
}

inline std::vector<int> KindsOf(const std::vector<std::string>& lines) {
    std::vector<int> kinds;
    for (const auto& line : lines) kinds.push_back(KindOf(line));
    return kinds;
}

inline session::ProtocolLine Parsed(const std::string& text) {
    session::ProtocolLine line;
    // EXPECT records the failure and goes on, so the caller still gets a line object back.
    EXPECT_TRUE(line.Parse(text.data(), text.size())) << text;
    return line;
}

// An empty text when the line is sound, else what is wrong with it.
inline std::string LineShapeError(const std::string& text) {
    using namespace session;
    ProtocolLine line;
    if (!line.Parse(text.data(), text.size())) return "does not parse";
    const int k = line.Kind();
    if (ServerKindName(k) == nullptr) return "no server kind";
    const int n = line.Count();
    // n leaves out the kind itself: "156 tester" has one field.
    auto want = [&](int fields) {
        return n == fields ? std::string()
                           : "has " + std::to_string(n) + " fields, not " + std::to_string(fields);
    };
    switch (k) {
        case SC_PLAYERTYPE:
            return want(2);
        case SC_SERVERINFO:
            return want(12);
        case SC_RULEOPTIONINFO:
            return want(9);
        case SC_CHIEF:
        case SC_ACCEPT:
        case SC_PLAYERLEAVE:
            return want(1);
        case SC_PLAYERJOIN:
            return want(3);
        case SC_LISTSEAT:
            return want(9);
        case SC_TABLEINFO:
            return want(2 + line.Int(2));
        case SC_PLAYERLIST:
            // Three counts, then two fields for each person counted: "150 1 0 0 tester tester"
            // needs 3 + 2 * 1 = 5.
            return want(3 + 2 * (line.Int(1) + line.Int(2) + line.Int(3)));
        case SC_USERBASIC:
            return want(9);
        case SC_USERRECORD:
        case SC_USERRECORD_RE:
            return want(22);
        case SC_USERMEDAL:
            return want(3 + line.Int(3));
        case SC_STARTGAME:
        case SC_ENDGAME:
        case SC_RESTART:
        case SC_ALLCONTINUE:
            return want(0);
        case SC_NEXTGAME:
            return want(3);
        case SC_ASSIGNSEAT:
            return want(8);
        case SC_CUTONECARD:
            return want(1);
        case SC_CUTDOUBLE:
            return want(0);
        case SC_DEALCARD:
            return want(14);
        case SC_NEXTSEAT:
            return want(3);
        case SC_PASS:
            return want(2);
        case SC_DROPCARD:
            return want(4 + line.Int(2));
        case SC_HANDCARD:
            return want(3 + line.Int(2));
        case SC_MONEY:
            return want(34);
        case SC_RESULT:
            // The first field chooses between the two layouts of a result.
            return want(line.Int(1) == 0 ? 13 : 9);
        case SC_CHAT:
            return n == 2 ? "" : "chat without its text";
        case SC_AUTO:
            // Two or three fields pass; past that test want(2) can only return its error text.
            return n == 2 || n == 3 ? "" : want(2);
        case SC_PUASE:
            return n == 2 || n == 3 ? "" : want(2);
        case SC_TONE:
            return want(2);
        case SC_MIRACLE:
            return want(2);
        case SC_PHRASE:
            return want(5);
        case SC_PHRASE_CONTINUE:
        case SC_PHRASE_EXCHANGE:
            return want(3);
        case SC_EMOTION:
            return n >= 2 ? "" : want(2);
        default:
            // Reached by a kind that has a name but no case above, so a newly sent kind needs its
            // own case here.
            return "a kind this server does not send";
    }
}
