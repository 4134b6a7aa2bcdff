#pragma once
// A player's record lines as the server sends them (SC_USERBASIC, SC_USERRECORD), with the
// fields the table's tests look at.
#include <string>

#include "session/protocol_kinds.h"
#include "session/record_lines.h"
#include "session/zorvik_db.h"

inline std::string Basic(const std::string& uid, const std::string& nick, int kvxnum, int face) {
    session::ZorvikDB::Basic b;
    b.uid = uid;
    b.nickname = nick;
    b.kvxnum = kvxnum;
    b.face = face;
    b.clothe = 1;
    return session::UserBasicLine(uid, b, 0);
}

inline std::string Record(const std::string& uid, int money, int games, int left_early,
                          const std::string& last10, const std::string& title) {
    session::ZorvikDB::Game g;
    g.money = money;
    g.games = games;
    g.disconnect = left_early;
    g.winlose_10 = last10;
    g.title = title;
    return session::UserRecordLine(session::SC_USERRECORD, uid, g);
}
