/*
 * Builds outgoing client lines as blank-separated text in the caller's MsgBuffer, each starting
 * with its decimal kind. Common shapes (kind alone, kind and number, kind and uid with or without
 * numbers) share small helpers, so the public functions using them only choose a CS_ constant and
 * the arguments. Longer lines are begun with Format and extended with AppendFormat in that order,
 * stopping at the first failure. The only state is the buffer, and the bool result tells the
 * caller whether it holds a line.
 */
#include "session/protocol_format.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "session/protocol_kinds.h"

namespace session {

namespace {

// A uid travels as one blank-free field.
bool IsFieldText(const char* text) {
    // The tests run left to right: null has to be ruled out before the first byte is read and
    // before strchr scans the text.
    return text != nullptr && *text != '\0' && std::strchr(text, ' ') == nullptr;
}

// A null pointer may go neither to a %s conversion nor into a std::string constructor, so optional
// texts pass through here first.
const char* OrEmpty(const char* text) {
    return text != nullptr ? text : "";
}

// Returns false so that a caller can refuse the buffer and leave in one return statement.
bool Refuse(MsgBuffer& buf) {
    buf.Refuse();
    return false;
}

bool KindOnly(MsgBuffer& buf, int kind) {
    return buf.Format("%d", kind);
}

bool KindAndInt(MsgBuffer& buf, int kind, int value) {
    return buf.Format("%d %d", kind, value);
}

bool KindAndUid(MsgBuffer& buf, int kind, const char* uid) {
    // The check comes before any formatting, so a bad uid never reaches the buffer.
    if (!IsFieldText(uid)) return Refuse(buf);
    return buf.Format("%d %s", kind, uid);
}

bool KindUidAndInt(MsgBuffer& buf, int kind, const char* uid, int value) {
    if (!IsFieldText(uid)) return Refuse(buf);
    return buf.Format("%d %s %d", kind, uid, value);
}

bool KindUidVoiceTone(MsgBuffer& buf, int kind, const char* uid, int voice, int tone) {
    if (!IsFieldText(uid)) return Refuse(buf);
    return buf.Format("%d %s %d %d", kind, uid, voice, tone);
}

}  // namespace

bool FormatAccept(MsgBuffer& buf, const char* uid) {
    return KindAndUid(buf, CS_ACCEPT, uid);
}

bool FormatReject(MsgBuffer& buf, const char* uid) {
    return KindAndUid(buf, CS_REJECT, uid);
}

bool FormatNote(MsgBuffer& buf, const TableNote& note) {
    std::string name = OrEmpty(note.table_name);
    if (name.empty()) name = kUnnamedTable;
    // The name must stay one field, so "My Table" goes out as My, byte 0x03, Table. The
    // replacement works on the local copy and leaves note.table_name alone.
    std::replace(name.begin(), name.end(), ' ', '\x03');
    return buf.Format("%d %d %d %d %d %d %d %d %d %d %s", CS_NOTE, note.game_type, note.stake,
                      note.rounds, note.move_seconds, note.net_option, note.viewers_allowed,
                      note.multipliers[0], note.multipliers[1], note.multipliers[2], name.c_str());
}

bool FormatRuleOption(MsgBuffer& buf, const std::array<int, kRuleCount>& rules) {
    // The count goes out ahead of the flags. Rules {2, 0, 1, 0, 0, 0, 0, 0, 0} give "106 9 1 0 1 0
    // 0 0 0 0 0".
    if (!buf.Format("%d %d", CS_RULEOPTION, kRuleCount)) return false;
    for (int rule : rules) {
        if (!buf.AppendFormat(" %d", rule != 0 ? 1 : 0)) return false;
    }
    return true;
}

bool FormatLoginPlayer(MsgBuffer& buf, const char* identity) {
    // A null identity leaves "108 0 " with its trailing blank; && skips the append when the first
    // part fails.
    return buf.Format("%d %d", CS_LOGINPLAYER, 0) && buf.AppendFormat(" %s", OrEmpty(identity));
}

bool FormatGameStart(MsgBuffer& buf) {
    return KindOnly(buf, CS_GAMESTART);
}

bool FormatKickout(MsgBuffer& buf, const char* uid) {
    return KindAndUid(buf, CS_KICKOUT, uid);
}

bool FormatUserRecord(MsgBuffer& buf, const char* uid) {
    return KindUidAndInt(buf, CS_USERRECORD, uid, kUserRecordQuery);
}

bool FormatUserMedal(MsgBuffer& buf, const char* uid) {
    return KindAndUid(buf, CS_USERMEDAL, uid);
}

bool FormatChat(MsgBuffer& buf, const char* text) {
    return buf.Format("%d %s", CS_CHAT, OrEmpty(text));
}

bool FormatDealCardOver(MsgBuffer& buf, int seat) {
    return KindAndInt(buf, CS_DEALCARDOVER, seat);
}

bool FormatPass(MsgBuffer& buf, int seat, int reason) {
    return buf.Format("%d %d %d", CS_PASS, seat, reason);
}

bool FormatDropCard(MsgBuffer& buf, int seat, const std::vector<int>& cards) {
    if (cards.empty()) return Refuse(buf);
    // Sorting a copy leaves the caller's order as it was. For seat 2 and cards {30, 4, 17} the
    // line is "125 2 3 4 17 30".
    std::vector<int> sorted = cards;
    std::sort(sorted.begin(), sorted.end());
    // The cast is needed because %d reads an int, while size() returns a wider unsigned type on
    // common 64-bit platforms.
    if (!buf.Format("%d %d %d", CS_DROPCARD, seat, static_cast<int>(sorted.size()))) {
        return false;
    }
    for (int card : sorted) {
        if (!buf.AppendFormat(" %d", card)) return false;
    }
    return true;
}

bool FormatScoreOver(MsgBuffer& buf) {
    return KindOnly(buf, CS_SCOREOVER);
}

bool FormatReadyRestart(MsgBuffer& buf) {
    return KindOnly(buf, CS_READYRESTART);
}

bool FormatAuto(MsgBuffer& buf) {
    return KindOnly(buf, CS_AUTO);
}

bool FormatPause(MsgBuffer& buf) {
    return KindOnly(buf, CS_PAUSE);
}

bool FormatPhrase(MsgBuffer& buf, const char* uid, int voice, int tone, int tab, int index) {
    if (!IsFieldText(uid)) return Refuse(buf);
    return buf.Format("%d %s %d %d %d %d", CS_PHRASE, uid, voice, tone, tab, index);
}

bool FormatTone(MsgBuffer& buf, int tone) {
    return KindAndInt(buf, CS_TONE, tone);
}

bool FormatKeepAlive(MsgBuffer& buf) {
    return KindOnly(buf, CS_KEEPALIVE);
}

bool FormatAcknowledge(MsgBuffer& buf, int kind) {
    // Here kind is the field, not the start of the line: acknowledging SC_KICKOUT gives "138 163".
    return KindAndInt(buf, CS_ACKNOWLEDGE, kind);
}

bool FormatMiracle(MsgBuffer& buf, const char* uid, int index) {
    return KindUidAndInt(buf, CS_MIRACLE, uid, index);
}

bool FormatEffectDelay(MsgBuffer& buf) {
    return KindAndInt(buf, CS_EFFECTDELAY, kEffectDelayMs);
}

bool FormatPhraseContinue(MsgBuffer& buf, const char* uid, int voice, int tone) {
    return KindUidVoiceTone(buf, CS_PHRASE_CONTINUE, uid, voice, tone);
}

bool FormatCloseConnect(MsgBuffer& buf) {
    return KindOnly(buf, CS_CLOSECONNECT);
}

bool FormatStartExchange(MsgBuffer& buf, int seat, const std::array<int, 3>& cards) {
    return buf.Format("%d %d", CS_STARTEXCHANGE, seat) &&
           buf.AppendFormat(" %d %d %d", cards[0], cards[1], cards[2]);
}

bool FormatExchangeOver(MsgBuffer& buf, int seat) {
    return KindAndInt(buf, CS_EXCHANGEOVER, seat);
}

bool FormatEmotion(MsgBuffer& buf, const char* uid, int index, const char* text) {
    if (!IsFieldText(uid)) return Refuse(buf);
    // The text stays last because it may hold blanks, which would shift any field placed after it.
    return buf.Format("%d %s %d %s", CS_EMOTION, uid, index, OrEmpty(text));
}

bool FormatPhraseExchange(MsgBuffer& buf, const char* uid, int voice, int tone) {
    return KindUidVoiceTone(buf, CS_PHRASE_EXCHANGE, uid, voice, tone);
}

bool FormatUserRecordRe(MsgBuffer& buf, const char* uid) {
    return KindUidAndInt(buf, CS_USERRECORD_RE, uid, kUserRecordQuery);
}

}  // namespace session
