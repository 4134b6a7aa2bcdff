/*
 * Names the numbers that open protocol lines, for use by the formatters, the line parser and the
 * record writers, and maps numbers back to names. Constants and tables are kept in step by hand: a
 * newly handled server kind needs a constant, a row in kServerKinds and removal from
 * kIgnoredServerKinds, and a new client kind needs a constant and a row in kClientKinds. The two
 * directions overlap in range but share no number, so a listed number belongs to one direction
 * only. The lookups scan these tables and hold no state.
 */
#pragma once
// Every message kind of the game protocol. A line is the decimal kind followed by its
// fields; server kinds (SC_) lie in 141..235, client kinds (CS_) in 103..230.

namespace session {

// Server kinds the client handles (62).
inline constexpr int SC_SERVERINFO = 141;
inline constexpr int SC_RULEOPTIONINFO = 142;
inline constexpr int SC_ACCEPT = 144;
inline constexpr int SC_REJECT = 145;
inline constexpr int SC_STARTGAME = 146;
inline constexpr int SC_NEXTGAME = 147;
inline constexpr int SC_ENDGAME = 148;
// The parser takes everything after the kind as field 1, so "149 Table closes soon" yields one
// field, not three.
inline constexpr int SC_ANNOUNCE = 149;
inline constexpr int SC_PLAYERLIST = 150;
inline constexpr int SC_PLAYERJOIN = 151;
inline constexpr int SC_PLAYERLEAVE = 152;
inline constexpr int SC_PLAYERTYPE = 155;
inline constexpr int SC_CHIEF = 156;
// UserBasicLine writes this line with UB_TONE as its last field.
inline constexpr int SC_USERBASIC = 157;
// Shares its layout with SC_USERRECORD_RE: UserRecordLine writes both and takes the kind as an
// argument.
inline constexpr int SC_USERRECORD = 158;
// The length of this line varies, since UserMedalLine appends one field for each medal id.
inline constexpr int SC_USERMEDAL = 160;
// The text starts at field 3, so "162 5 u7 too many" is read as "5", "u7" and "too many".
inline constexpr int SC_LIMITOUT = 162;
// One of the two kinds the client confirms through CS_ACKNOWLEDGE; the other is SC_EXIT.
inline constexpr int SC_KICKOUT = 163;
// Only the one blank after the sender's uid is consumed, so extra blanks at the start of a chat
// text survive parsing.
inline constexpr int SC_CHAT = 166;
inline constexpr int SC_SCORE = 167;
inline constexpr int SC_CUTONECARD = 170;
inline constexpr int SC_ASSIGNSEAT = 172;
inline constexpr int SC_LISTSEAT = 173;
inline constexpr int SC_DEALCARD = 174;
inline constexpr int SC_NEXTSEAT = 175;
inline constexpr int SC_CUTDOUBLE = 176;
inline constexpr int SC_PASS = 178;
inline constexpr int SC_DROPCARD = 179;
inline constexpr int SC_SHOWCARD = 182;
inline constexpr int SC_HANDCARD = 184;
// HandScoreLine chooses between this and SC_MONEY_RE by score.restored; both have the same number
// of fields.
inline constexpr int SC_MONEY = 188;
inline constexpr int SC_RESULT = 189;
inline constexpr int SC_RESTART = 190;
inline constexpr int SC_AUTO = 191;
// The parser's text table and kServerKinds use this same spelling, so a rename has to reach them
// too.
inline constexpr int SC_PUASE = 192;
inline constexpr int SC_PHRASE = 193;
inline constexpr int SC_TONE = 195;
inline constexpr int SC_EXIT = 198;
inline constexpr int SC_MIRACLE = 200;
inline constexpr int SC_TABLEINFO = 204;
inline constexpr int SC_PHRASE_CONTINUE = 205;
inline constexpr int SC_CLOSECONNECT = 207;
inline constexpr int SC_WAITPLAYEREXCHANGE = 209;
inline constexpr int SC_NEW_EXCHANGE_CARDS = 211;
inline constexpr int SC_EMOTION = 214;
inline constexpr int SC_PHRASE_EXCHANGE = 215;
inline constexpr int SC_TRELCOUNT = 217;
inline constexpr int SC_ALLCONTINUE = 218;
inline constexpr int SC_CURRENTMONEY = 219;
inline constexpr int SC_JACKPOT_STAKE = 220;
inline constexpr int SC_LISTSEAT_RE = 222;
inline constexpr int SC_HANDCARD_RE = 223;
inline constexpr int SC_CHIEF_RE = 225;
inline constexpr int SC_PLAYERJOIN_RE = 226;
// Carries the table name in field 10, as SC_SERVERINFO does, and the parser turns 0x03 back into
// blanks for both.
inline constexpr int SC_SERVERINFO_RE = 227;
inline constexpr int SC_RULEOPTIONINFO_RE = 228;
inline constexpr int SC_USERRECORD_RE = 229;
inline constexpr int SC_MONEY_RE = 231;
inline constexpr int SC_WAITPLAYEREXCHANGE_RE = 232;
inline constexpr int SC_TABLEINFO_RE = 233;
inline constexpr int SC_TRELCOUNT_RE = 234;
inline constexpr int SC_NEXTSEAT_RE = 235;

// The bounds are inclusive and span 95 numbers: the 62 handled kinds plus the 33 in
// kIgnoredServerKinds.
inline constexpr int kFirstServerKind = 141;
// Equals SC_NEXTSEAT_RE, so a server kind added above it has to move this bound as well.
inline constexpr int kLastServerKind = 235;

// Client kinds (30).
inline constexpr int CS_ACCEPT = 103;
inline constexpr int CS_REJECT = 104;
// Its table name gets 0x03 in place of blanks, the reverse of what the parser does for
// SC_SERVERINFO.
inline constexpr int CS_NOTE = 105;
inline constexpr int CS_RULEOPTION = 106;
inline constexpr int CS_LOGINPLAYER = 108;
inline constexpr int CS_GAMESTART = 109;
inline constexpr int CS_KICKOUT = 113;
inline constexpr int CS_USERRECORD = 114;
inline constexpr int CS_USERMEDAL = 116;
inline constexpr int CS_CHAT = 120;
inline constexpr int CS_DEALCARDOVER = 121;
inline constexpr int CS_PASS = 124;
inline constexpr int CS_DROPCARD = 125;
inline constexpr int CS_SCOREOVER = 128;
inline constexpr int CS_READYRESTART = 129;
inline constexpr int CS_AUTO = 130;
inline constexpr int CS_PAUSE = 131;
inline constexpr int CS_PHRASE = 132;
inline constexpr int CS_TONE = 134;
inline constexpr int CS_KEEPALIVE = 135;
// The field after this kind is itself a server kind number, not a seat or a uid.
inline constexpr int CS_ACKNOWLEDGE = 138;
// From here on the client numbers lie inside the server range; each of these nine is listed in
// kIgnoredServerKinds, so ServerKindName returns nullptr for them.
inline constexpr int CS_MIRACLE = 199;
inline constexpr int CS_EFFECTDELAY = 202;
inline constexpr int CS_PHRASE_CONTINUE = 206;
inline constexpr int CS_CLOSECONNECT = 208;
inline constexpr int CS_STARTEXCHANGE = 210;
inline constexpr int CS_EXCHANGEOVER = 212;
inline constexpr int CS_EMOTION = 213;
inline constexpr int CS_PHRASE_EXCHANGE = 216;
inline constexpr int CS_USERRECORD_RE = 230;

// Pass reasons of CS_PASS.
inline constexpr int PASS_NORMAL = 0;
// Goes out as the last field of the pass line: a timeout at seat 2 is "124 2 1".
inline constexpr int PASS_TIMEOUT = 1;

// Modes of SC_AUTO field 2.
inline constexpr int AUTO_DISABLE = 0;
inline constexpr int AUTO_ENABLE = 1;
// With this third value the mode is no plain flag: a test for non-zero would take a failure for
// AUTO_ENABLE.
inline constexpr int AUTO_FAIL = 2;

// Pairs a number with its constant's spelling. The names are string literals, so a pointer handed
// out by the lookups stays valid for the whole run and must not be freed.
struct ProtocolKind {
    int kind;
    const char* name;
};

// The handled server kinds, in number order.
inline constexpr ProtocolKind kServerKinds[] = {
    {SC_SERVERINFO, "SC_SERVERINFO"},
    {SC_RULEOPTIONINFO, "SC_RULEOPTIONINFO"},
    {SC_ACCEPT, "SC_ACCEPT"},
    {SC_REJECT, "SC_REJECT"},
    {SC_STARTGAME, "SC_STARTGAME"},
    {SC_NEXTGAME, "SC_NEXTGAME"},
    {SC_ENDGAME, "SC_ENDGAME"},
    {SC_ANNOUNCE, "SC_ANNOUNCE"},
    {SC_PLAYERLIST, "SC_PLAYERLIST"},
    {SC_PLAYERJOIN, "SC_PLAYERJOIN"},
    {SC_PLAYERLEAVE, "SC_PLAYERLEAVE"},
    {SC_PLAYERTYPE, "SC_PLAYERTYPE"},
    {SC_CHIEF, "SC_CHIEF"},
    {SC_USERBASIC, "SC_USERBASIC"},
    {SC_USERRECORD, "SC_USERRECORD"},
    {SC_USERMEDAL, "SC_USERMEDAL"},
    {SC_LIMITOUT, "SC_LIMITOUT"},
    {SC_KICKOUT, "SC_KICKOUT"},
    {SC_CHAT, "SC_CHAT"},
    {SC_SCORE, "SC_SCORE"},
    {SC_CUTONECARD, "SC_CUTONECARD"},
    {SC_ASSIGNSEAT, "SC_ASSIGNSEAT"},
    {SC_LISTSEAT, "SC_LISTSEAT"},
    {SC_DEALCARD, "SC_DEALCARD"},
    {SC_NEXTSEAT, "SC_NEXTSEAT"},
    {SC_CUTDOUBLE, "SC_CUTDOUBLE"},
    {SC_PASS, "SC_PASS"},
    {SC_DROPCARD, "SC_DROPCARD"},
    {SC_SHOWCARD, "SC_SHOWCARD"},
    {SC_HANDCARD, "SC_HANDCARD"},
    {SC_MONEY, "SC_MONEY"},
    {SC_RESULT, "SC_RESULT"},
    {SC_RESTART, "SC_RESTART"},
    {SC_AUTO, "SC_AUTO"},
    {SC_PUASE, "SC_PUASE"},
    {SC_PHRASE, "SC_PHRASE"},
    {SC_TONE, "SC_TONE"},
    {SC_EXIT, "SC_EXIT"},
    {SC_MIRACLE, "SC_MIRACLE"},
    {SC_TABLEINFO, "SC_TABLEINFO"},
    {SC_PHRASE_CONTINUE, "SC_PHRASE_CONTINUE"},
    {SC_CLOSECONNECT, "SC_CLOSECONNECT"},
    {SC_WAITPLAYEREXCHANGE, "SC_WAITPLAYEREXCHANGE"},
    {SC_NEW_EXCHANGE_CARDS, "SC_NEW_EXCHANGE_CARDS"},
    {SC_EMOTION, "SC_EMOTION"},
    {SC_PHRASE_EXCHANGE, "SC_PHRASE_EXCHANGE"},
    {SC_TRELCOUNT, "SC_TRELCOUNT"},
    {SC_ALLCONTINUE, "SC_ALLCONTINUE"},
    {SC_CURRENTMONEY, "SC_CURRENTMONEY"},
    {SC_JACKPOT_STAKE, "SC_JACKPOT_STAKE"},
    {SC_LISTSEAT_RE, "SC_LISTSEAT_RE"},
    {SC_HANDCARD_RE, "SC_HANDCARD_RE"},
    {SC_CHIEF_RE, "SC_CHIEF_RE"},
    {SC_PLAYERJOIN_RE, "SC_PLAYERJOIN_RE"},
    {SC_SERVERINFO_RE, "SC_SERVERINFO_RE"},
    {SC_RULEOPTIONINFO_RE, "SC_RULEOPTIONINFO_RE"},
    {SC_USERRECORD_RE, "SC_USERRECORD_RE"},
    {SC_MONEY_RE, "SC_MONEY_RE"},
    {SC_WAITPLAYEREXCHANGE_RE, "SC_WAITPLAYEREXCHANGE_RE"},
    {SC_TABLEINFO_RE, "SC_TABLEINFO_RE"},
    {SC_TRELCOUNT_RE, "SC_TRELCOUNT_RE"},
    {SC_NEXTSEAT_RE, "SC_NEXTSEAT_RE"},
};

// Server kinds in 141..235 that the client ignores.
inline constexpr int kIgnoredServerKinds[] = {
    143, 153, 154, 159, 161, 164, 165, 168, 169, 171, 177, 180, 181, 183, 185, 186, 187,
    194, 196, 197, 199, 201, 202, 203, 206, 208, 210, 212, 213, 216, 221, 224, 230,
};

// The client kinds, in number order.
inline constexpr ProtocolKind kClientKinds[] = {
    {CS_ACCEPT, "CS_ACCEPT"},
    {CS_REJECT, "CS_REJECT"},
    {CS_NOTE, "CS_NOTE"},
    {CS_RULEOPTION, "CS_RULEOPTION"},
    {CS_LOGINPLAYER, "CS_LOGINPLAYER"},
    {CS_GAMESTART, "CS_GAMESTART"},
    {CS_KICKOUT, "CS_KICKOUT"},
    {CS_USERRECORD, "CS_USERRECORD"},
    {CS_USERMEDAL, "CS_USERMEDAL"},
    {CS_CHAT, "CS_CHAT"},
    {CS_DEALCARDOVER, "CS_DEALCARDOVER"},
    {CS_PASS, "CS_PASS"},
    {CS_DROPCARD, "CS_DROPCARD"},
    {CS_SCOREOVER, "CS_SCOREOVER"},
    {CS_READYRESTART, "CS_READYRESTART"},
    {CS_AUTO, "CS_AUTO"},
    {CS_PAUSE, "CS_PAUSE"},
    {CS_PHRASE, "CS_PHRASE"},
    {CS_TONE, "CS_TONE"},
    {CS_KEEPALIVE, "CS_KEEPALIVE"},
    {CS_ACKNOWLEDGE, "CS_ACKNOWLEDGE"},
    {CS_MIRACLE, "CS_MIRACLE"},
    {CS_EFFECTDELAY, "CS_EFFECTDELAY"},
    {CS_PHRASE_CONTINUE, "CS_PHRASE_CONTINUE"},
    {CS_CLOSECONNECT, "CS_CLOSECONNECT"},
    {CS_STARTEXCHANGE, "CS_STARTEXCHANGE"},
    {CS_EXCHANGEOVER, "CS_EXCHANGEOVER"},
    {CS_EMOTION, "CS_EMOTION"},
    {CS_PHRASE_EXCHANGE, "CS_PHRASE_EXCHANGE"},
    {CS_USERRECORD_RE, "CS_USERRECORD_RE"},
};

// The name of a handled server kind, or nullptr (ignored kinds and anything outside).
constexpr const char* ServerKindName(int kind) {
    // A linear scan is enough for this short table and does not depend on its order. No number
    // occurs twice, so the first match is the only one.
    for (const ProtocolKind& k : kServerKinds) {
        if (k.kind == kind) return k.name;
    }
    // Kind 0, which the parser reports for an empty line, also ends here, so callers have to test
    // the result before printing it.
    return nullptr;
}

// The name of a client kind, or nullptr.
constexpr const char* ClientKindName(int kind) {
    // The direction matters: 206 is found here as "CS_PHRASE_CONTINUE", while ServerKindName(206)
    // gives nullptr.
    for (const ProtocolKind& k : kClientKinds) {
        if (k.kind == kind) return k.name;
    }
    // Server numbers end here too, for example 141.
    return nullptr;
}

}  // namespace session
