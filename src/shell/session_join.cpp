/*
 * Carries out the steps of joining a session and its upkeep: checking the version, running the
 * timers and sending the client's lines. Outgoing lines are formatted into a buffer the caller
 * lends and then handed to the core; a line that cannot be formatted is not sent. No state is kept
 * here, so the order of the steps is up to the frame.
 */
#include "shell/session_join.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/paths.h"
#include "shell/app_texts.h"
#include "shell/kvx_texts.h"

namespace shell {

// "  0130 abc" passes, while "01301" fails because the whole token is compared. strnlen keeps the
// search within `length` and stops at an earlier NUL.
bool IsClientVersion(const char* data, int length) {
    if (!data || length <= 0) return false;
    std::string_view text(data, strnlen(data, static_cast<std::size_t>(length)));
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return false;
    text.remove_prefix(start);
    return text.substr(0, text.find(' ')) == kClientVersion;
}

bool CheckJoinVersion(const char* data, int length, platform::Backend& backend) {
    if (IsClientVersion(data, length)) return true;
    // The result is ignored: a script that is already gone is as good as one deleted now.
    std::remove(platform::ResolvePath(kPatchScriptPath).c_str());
    platform::BoxRequest box;
    box.text = kTextVersionWrong;
    box.caption = kAppDisplayTitle;
    box.icon = platform::BoxIcon::Warning;
    backend.ShowMessageBox(box);
    return false;
}

void ShowDisconnectBox(platform::Backend& backend) {
    platform::BoxRequest box;
    box.text = kTextDisconnected;
    box.caption = kAppDisplayTitle;
    box.icon = platform::BoxIcon::Information;
    backend.ShowMessageBox(box);
}

void StartSessionTimers(platform::EventLoop& loop, const SessionTimerPeriods& periods) {
    loop.SetTimer(TIMER_KEEPALIVE, periods.keep_alive_ms);
    loop.SetTimer(TIMER_LOBBYWATCH, periods.lobby_watch_ms);
}

void StopSessionTimers(platform::EventLoop& loop) {
    loop.KillTimer(TIMER_KEEPALIVE);
    loop.KillTimer(TIMER_LOBBYWATCH);
}

bool SendLine(CKVXCore& core, const MsgBuffer& buffer) {
    if (buffer.Refused()) return false;
    core.SendToServer(buffer.Text(), buffer.Length());
    return true;
}

bool SendLoginLine(CKVXCore& core, MsgBuffer& buffer, const char* identity) {
    return session::FormatLoginPlayer(buffer, identity) && SendLine(core, buffer);
}

bool SendKeepAlive(CKVXCore& core, MsgBuffer& buffer) {
    return session::FormatKeepAlive(buffer) && SendLine(core, buffer);
}

bool LobbyGone(const std::function<bool()>& lobby_exists) {
    // An empty function counts as a lobby that is gone.
    return !lobby_exists || !lobby_exists();
}

bool SendsCreatorLines(bool created_server_session, StartSwitch start) {
    return created_server_session && start == StartSwitch::Create;
}

// With stakes {100, 200, 500} and an editable stake, money 1 gives a stake of 200 and money 3
// gives no note; with a fixed stake, money is used unchanged. A rounds option of 0 means one
// round.
std::optional<session::TableNote> CreatorNote(const CreatorOptions& options) {
    session::TableNote note;
    note.game_type = options.game_type;
    if (options.stake_editable) {
        if (options.money < 0 || static_cast<std::size_t>(options.money) >= options.stakes.size())
            return std::nullopt;
        note.stake = options.stakes[static_cast<std::size_t>(options.money)];
    } else {
        note.stake = options.money;
    }
    note.rounds = options.rounds + 1;
    note.move_seconds = options.move_seconds;
    note.net_option = options.net_option;
    note.viewers_allowed = options.viewers;
    note.multipliers = options.multipliers;
    // Only the pointer is stored, so `options` must outlive the note and its name must not change
    // meanwhile.
    note.table_name = options.table_name.c_str();
    return note;
}

bool SendCreatorLines(CKVXCore& core, MsgBuffer& buffer, const CreatorOptions& options) {
    const std::optional<session::TableNote> note = CreatorNote(options);
    if (!note) return false;
    // Both lines are formatted before either goes out: the table gets both or neither.
    if (!session::FormatNote(buffer, *note)) return false;
    // The rule line is formatted into the same buffer, so the note line has to be copied out
    // first.
    const std::string note_line(buffer.Text(), static_cast<std::size_t>(buffer.Length()));
    if (!session::FormatRuleOption(buffer, options.rules)) return false;
    core.SendToServer(note_line.data(), static_cast<int>(note_line.size()));
    return SendLine(core, buffer);
}

}  // namespace shell
