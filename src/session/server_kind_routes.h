#pragma once
// Where each handled server kind goes: the group of handlers (a file of the frame's
// handlers per group), whether the line keeps the rest after the kind whole because its
// last field is a text with blanks, and whether it waits for the join.
//
// SessionEvent reads each delivered block into a ProtocolLine of its own (one per call,
// never a shared member: a handler's message box lets further lines in), then asks
// RouteServerLine where the line goes.
#include <cstddef>

#include "session/protocol_kinds.h"
#include "session/protocol_line.h"

namespace session {

enum ServerKindGroup : int {
    GROUP_TABLE_SETTINGS,  // 141, 227, 142, 228
    GROUP_PLAYERS,         // the roster and the records
    GROUP_ENTERING,        // player type, chief, approval
    GROUP_GAME_START,      // start of a game, seating, the deal, end and restart of a game
    GROUP_TURNS,           // turns, plays and passes
    GROUP_SHOWN_CARDS,     // cards shown on the table, counts of 2s
    GROUP_MONEY,           // hand scores, money, the jackpot stake
    GROUP_RESULT,          // the game's result
    GROUP_NOTICES,         // chat, notices, limits, the end of the table
    GROUP_PHRASES,         // phrases, emotions, special effects, tones
    GROUP_EXCHANGE,        // the card exchange
    GROUP_AUTO_PAUSE,      // auto-play and pause
};

struct ServerKindRoute {
    int kind;
    ServerKindGroup group;
    // The rest of the line is kept whole, not split at blanks: its last field is a text.
    // ProtocolLine reads that text field whole (TextFieldOf gives it).
    bool whole_rest;
    bool joined_only;  // dropped while m_fJoined is off
};

// Marks of the two columns, for reading the table.
inline constexpr bool kWholeRest = true;
inline constexpr bool kSplitRest = false;
inline constexpr bool kJoinedOnly = true;
inline constexpr bool kActsAlways = false;

// Every handled server kind, in number order.
inline constexpr ServerKindRoute kServerKindRoutes[] = {
    {SC_SERVERINFO, GROUP_TABLE_SETTINGS, kSplitRest, kActsAlways},
    {SC_RULEOPTIONINFO, GROUP_TABLE_SETTINGS, kSplitRest, kActsAlways},
    {SC_ACCEPT, GROUP_ENTERING, kSplitRest, kActsAlways},
    {SC_REJECT, GROUP_ENTERING, kSplitRest, kActsAlways},
    {SC_STARTGAME, GROUP_GAME_START, kSplitRest, kJoinedOnly},
    {SC_NEXTGAME, GROUP_GAME_START, kSplitRest, kJoinedOnly},
    {SC_ENDGAME, GROUP_GAME_START, kSplitRest, kJoinedOnly},
    {SC_ANNOUNCE, GROUP_NOTICES, kWholeRest, kActsAlways},
    {SC_PLAYERLIST, GROUP_PLAYERS, kSplitRest, kActsAlways},
    {SC_PLAYERJOIN, GROUP_PLAYERS, kSplitRest, kActsAlways},
    {SC_PLAYERLEAVE, GROUP_PLAYERS, kSplitRest, kActsAlways},
    {SC_PLAYERTYPE, GROUP_ENTERING, kSplitRest, kActsAlways},
    {SC_CHIEF, GROUP_ENTERING, kSplitRest, kActsAlways},
    {SC_USERBASIC, GROUP_PLAYERS, kSplitRest, kActsAlways},
    {SC_USERRECORD, GROUP_PLAYERS, kSplitRest, kActsAlways},
    {SC_USERMEDAL, GROUP_PLAYERS, kSplitRest, kActsAlways},
    {SC_LIMITOUT, GROUP_NOTICES, kWholeRest, kActsAlways},
    {SC_KICKOUT, GROUP_NOTICES, kWholeRest, kActsAlways},
    {SC_CHAT, GROUP_NOTICES, kWholeRest, kActsAlways},
    {SC_SCORE, GROUP_MONEY, kSplitRest, kActsAlways},
    {SC_CUTONECARD, GROUP_GAME_START, kSplitRest, kActsAlways},
    {SC_ASSIGNSEAT, GROUP_GAME_START, kSplitRest, kJoinedOnly},
    {SC_LISTSEAT, GROUP_GAME_START, kSplitRest, kJoinedOnly},
    {SC_DEALCARD, GROUP_GAME_START, kSplitRest, kJoinedOnly},
    {SC_NEXTSEAT, GROUP_TURNS, kSplitRest, kJoinedOnly},
    {SC_CUTDOUBLE, GROUP_GAME_START, kSplitRest, kJoinedOnly},
    {SC_PASS, GROUP_TURNS, kSplitRest, kActsAlways},
    {SC_DROPCARD, GROUP_TURNS, kSplitRest, kJoinedOnly},
    {SC_SHOWCARD, GROUP_SHOWN_CARDS, kSplitRest, kJoinedOnly},
    {SC_HANDCARD, GROUP_SHOWN_CARDS, kSplitRest, kJoinedOnly},
    {SC_MONEY, GROUP_MONEY, kSplitRest, kActsAlways},
    {SC_RESULT, GROUP_RESULT, kSplitRest, kJoinedOnly},
    {SC_RESTART, GROUP_GAME_START, kSplitRest, kJoinedOnly},
    {SC_AUTO, GROUP_AUTO_PAUSE, kSplitRest, kJoinedOnly},
    {SC_PUASE, GROUP_AUTO_PAUSE, kSplitRest, kJoinedOnly},
    {SC_PHRASE, GROUP_PHRASES, kSplitRest, kActsAlways},
    {SC_TONE, GROUP_PHRASES, kSplitRest, kJoinedOnly},
    {SC_EXIT, GROUP_NOTICES, kSplitRest, kActsAlways},
    {SC_MIRACLE, GROUP_PHRASES, kSplitRest, kActsAlways},
    {SC_TABLEINFO, GROUP_GAME_START, kSplitRest, kJoinedOnly},
    {SC_PHRASE_CONTINUE, GROUP_PHRASES, kSplitRest, kActsAlways},
    {SC_CLOSECONNECT, GROUP_NOTICES, kSplitRest, kActsAlways},
    {SC_WAITPLAYEREXCHANGE, GROUP_EXCHANGE, kSplitRest, kActsAlways},
    {SC_NEW_EXCHANGE_CARDS, GROUP_EXCHANGE, kSplitRest, kActsAlways},
    {SC_EMOTION, GROUP_PHRASES, kWholeRest, kActsAlways},
    {SC_PHRASE_EXCHANGE, GROUP_PHRASES, kSplitRest, kActsAlways},
    {SC_TRELCOUNT, GROUP_SHOWN_CARDS, kSplitRest, kActsAlways},
    {SC_ALLCONTINUE, GROUP_ENTERING, kSplitRest, kActsAlways},
    {SC_CURRENTMONEY, GROUP_MONEY, kSplitRest, kJoinedOnly},
    {SC_JACKPOT_STAKE, GROUP_MONEY, kSplitRest, kActsAlways},
    {SC_LISTSEAT_RE, GROUP_GAME_START, kSplitRest, kJoinedOnly},
    {SC_HANDCARD_RE, GROUP_SHOWN_CARDS, kSplitRest, kJoinedOnly},
    {SC_CHIEF_RE, GROUP_ENTERING, kSplitRest, kActsAlways},
    {SC_PLAYERJOIN_RE, GROUP_PLAYERS, kSplitRest, kActsAlways},
    {SC_SERVERINFO_RE, GROUP_TABLE_SETTINGS, kSplitRest, kActsAlways},
    {SC_RULEOPTIONINFO_RE, GROUP_TABLE_SETTINGS, kSplitRest, kActsAlways},
    {SC_USERRECORD_RE, GROUP_PLAYERS, kSplitRest, kActsAlways},
    {SC_MONEY_RE, GROUP_MONEY, kSplitRest, kActsAlways},
    {SC_WAITPLAYEREXCHANGE_RE, GROUP_EXCHANGE, kSplitRest, kActsAlways},
    {SC_TABLEINFO_RE, GROUP_GAME_START, kSplitRest, kJoinedOnly},
    {SC_TRELCOUNT_RE, GROUP_SHOWN_CARDS, kSplitRest, kActsAlways},
    {SC_NEXTSEAT_RE, GROUP_TURNS, kSplitRest, kJoinedOnly},
};

// The route of a handled kind; nullptr for the ignored kinds and anything outside
// 141..235.
const ServerKindRoute* FindServerKindRoute(int kind);

// The route a line of this kind takes now, or nullptr when it is dropped without a
// trace: an unhandled kind, or a joined-only kind before the join.
const ServerKindRoute* RouteServerKind(int kind, bool joined);

// Reads a delivered block into `line` (the call's own copy of its bytes) and returns the
// route it takes, or nullptr when it is dropped (also a block too long to read whole).
const ServerKindRoute* RouteServerLine(const char* data, std::size_t length, bool joined,
                                       ProtocolLine& line);

}  // namespace session
