#pragma once
// Formatting of every client line, one function per client kind, so that no caller
// repeats a format string. Each writes the whole line into the frame's message buffer
// and returns whether it was formatted; on false the buffer holds no line (it was
// refused) and nothing may be sent. Hand Text() and Length() of the buffer to the
// session on true.
//
// A uid goes out as one field: an empty uid, or one holding a blank, is refused rather
// than sent as a line whose fields the server would misread. Free texts (chat, emotion,
// the lobby's identity) are the last field and go out as they are.
#include <array>
#include <vector>

#include "session/msg_buffer.h"

namespace session {

// Number of house rules carried by CS_RULEOPTION.
inline constexpr int kRuleCount = 9;
// The number that CS_USERRECORD and CS_USERRECORD_RE send after the uid.
inline constexpr int kUserRecordQuery = 20;
// Milliseconds that CS_EFFECTDELAY asks the server to wait for a big effect.
inline constexpr int kEffectDelayMs = 2500;
// Sent for an empty table name.
inline constexpr const char* kUnnamedTable = "無名";

// The table options a creator sends in CS_NOTE.
struct TableNote {
    int game_type = 0;     // 0 public, 1 private
    int stake = 0;         // per card
    int rounds = 0;        // a round is five hands
    int move_seconds = 0;  // seconds per move
    int net_option = 0;
    int viewers_allowed = 0;           // 1 yes
    std::array<int, 3> multipliers{};  // the three steps of the score multiplier scheme
    const char* table_name = "";       // blanks go out as 0x03; empty goes out as kUnnamedTable
};

// 103 uid
bool FormatAccept(MsgBuffer& buf, const char* uid);
// 104 uid
bool FormatReject(MsgBuffer& buf, const char* uid);
// 105 type stake rounds seconds net view m1 m2 m3 name
bool FormatNote(MsgBuffer& buf, const TableNote& note);
// 106 9 r0 .. r8, each rule as 0 or 1 (any non-zero value is on)
bool FormatRuleOption(MsgBuffer& buf, const std::array<int, kRuleCount>& rules);
// 108 0 identity
bool FormatLoginPlayer(MsgBuffer& buf, const char* identity);
// 109
bool FormatGameStart(MsgBuffer& buf);
// 113 uid
bool FormatKickout(MsgBuffer& buf, const char* uid);
// 114 uid 20
bool FormatUserRecord(MsgBuffer& buf, const char* uid);
// 116 uid
bool FormatUserMedal(MsgBuffer& buf, const char* uid);
// 120 text (as typed, the rest of the line)
bool FormatChat(MsgBuffer& buf, const char* text);
// 121 seat
bool FormatDealCardOver(MsgBuffer& buf, int seat);
// 124 seat reason (PASS_NORMAL or PASS_TIMEOUT)
bool FormatPass(MsgBuffer& buf, int seat, int reason);
// 125 seat n card.. with the cards in ascending code, whatever order they come in.
// An empty play is refused.
bool FormatDropCard(MsgBuffer& buf, int seat, const std::vector<int>& cards);
// 128
bool FormatScoreOver(MsgBuffer& buf);
// 129
bool FormatReadyRestart(MsgBuffer& buf);
// 130
bool FormatAuto(MsgBuffer& buf);
// 131
bool FormatPause(MsgBuffer& buf);
// 132 uid voice tone tab index
bool FormatPhrase(MsgBuffer& buf, const char* uid, int voice, int tone, int tab, int index);
// 134 tone
bool FormatTone(MsgBuffer& buf, int tone);
// 135
bool FormatKeepAlive(MsgBuffer& buf);
// 138 kind (the acknowledged server kind: SC_KICKOUT or SC_EXIT)
bool FormatAcknowledge(MsgBuffer& buf, int kind);
// 199 uid index
bool FormatMiracle(MsgBuffer& buf, const char* uid, int index);
// 202 2500
bool FormatEffectDelay(MsgBuffer& buf);
// 206 uid voice tone
bool FormatPhraseContinue(MsgBuffer& buf, const char* uid, int voice, int tone);
// 208
bool FormatCloseConnect(MsgBuffer& buf);
// 210 seat card card card, in the order given
bool FormatStartExchange(MsgBuffer& buf, int seat, const std::array<int, 3>& cards);
// 212 seat
bool FormatExchangeOver(MsgBuffer& buf, int seat);
// 213 uid index text (the rest of the line; may be empty)
bool FormatEmotion(MsgBuffer& buf, const char* uid, int index, const char* text);
// 216 uid voice tone
bool FormatPhraseExchange(MsgBuffer& buf, const char* uid, int voice, int tone);
// 230 uid 20
bool FormatUserRecordRe(MsgBuffer& buf, const char* uid);

}  // namespace session
