/*
 * Merges a server settings line into a copy of the current settings. ReadServerInfo passes each
 * field through ReadInt or ReadName, which write only when the line has that field, so a short
 * line updates just a part. The caller's current settings are not modified; the result must be
 * stored to take effect.
 */
#include "session/parameter_server.h"

#include "session/big5_text.h"

namespace session {

namespace {

void ReadInt(const ProtocolLine& line, int field, int& into) {
    if (line.Has(field)) into = line.Int(field);
}

// The cut counts bytes but keeps whole Big5 characters, so a name may end up slightly under the
// limit.
void ReadName(const ProtocolLine& line, int field, std::string& into) {
    if (line.Has(field)) into = Big5Prefix(line.Text(field), ParameterServer::kTextLimit);
}

}  // namespace

ParameterServer ReadServerInfo(const ProtocolLine& line, const ParameterServer& current) {
    ParameterServer next = current;
    ReadInt(line, SI_GAMETYPE, next.GameType);
    ReadInt(line, SI_MONEY, next.Money);
    ReadInt(line, SI_ROUND, next.Round);
    ReadInt(line, SI_TIME, next.Time);
    ReadInt(line, SI_NET, next.Net);
    ReadInt(line, SI_VIEW, next.View);
    ReadInt(line, SI_MULA, next.MulA);
    ReadInt(line, SI_MULB, next.MulB);
    ReadInt(line, SI_MULC, next.MulC);
    // ProtocolLine has already turned the table name's 0x03 bytes back into blanks.
    ReadName(line, SI_TABLENAME, next.TableName);
    ReadName(line, SI_ROOMNAME, next.RoomName);
    ReadInt(line, SI_FLAGS, next.Flags);
    return next;
}

}  // namespace session
