/*
 * Keeps a player's medal list in step with the 9999 mark. The mark and the received list may come
 * in either order, since each function preserves what the other stored.
 */
#include "session/medal_record.h"

#include <algorithm>

#include "session/wire_checks.h"

namespace session {

bool EarnsMark9999(const ZorvikDB& record) {
    const ZorvikDB::Game& game = record.Record;
    // The game count is tested first, so the percentage is never computed for a record with zero
    // games.
    return game.games > kMark9999MinGames &&
           LeftEarlyPercent(game.games, game.disconnect) > kMark9999MinPercent;
}

bool ApplyMark9999(const ZorvikDB& record, MedalRecord& medals) {
    if (medals.fMark9999 || !EarnsMark9999(record)) return false;
    medals.ids.insert(medals.ids.begin(), kMedal9999);
    medals.count = static_cast<int>(medals.ids.size());
    medals.fMark9999 = true;
    return true;
}

void ReadUserMedal(const ProtocolLine& line, MedalRecord& medals) {
    const int n = ReadListCount(line, UM_COUNT);
    std::vector<int> ids;
    // The extra place is for the mark inserted below.
    ids.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i < n; ++i) {
        const int id = line.Int(UM_IDS + i);
        if (medals.fMark9999 && id == kMedal9999) continue;  // the mark stands once
        ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    // Inserted after the sort, which would otherwise move 9999 behind the smaller ids.
    if (medals.fMark9999) ids.insert(ids.begin(), kMedal9999);
    medals.ids = std::move(ids);
    medals.count = static_cast<int>(medals.ids.size());
    medals.fReceived = true;
}

}  // namespace session
