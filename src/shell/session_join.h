#pragma once
// What the frame does when the session is joined, and the two session timers that start
// then: the version check, the login line, the creator's table options and house rules,
// the keep-alive line and the lobby watch.
//
// The frame's join handler, in order: tell the lobby the game state; CheckJoinVersion
// (on false post WM_CLOSE and stop); StartSessionTimers; end the loading animation;
// SendLoginLine (a matched player also marks that the table plays no further game); when
// SendsCreatorLines, SendCreatorLines and apply the same options to the table.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/event_loop.h"
#include "session/protocol_format.h"
#include "shell/app_frame.h"
#include "shell/frame_timers.h"
#include "shell/kvx_core.h"
#include "session/msg_buffer.h"

namespace shell {

using session::MsgBuffer;

// The client's version: the join data must begin with it.
inline constexpr char kClientVersion[] = "0130";
// Deleted on a version mismatch, so that the lobby updates the game at its next start.
inline constexpr char kPatchScriptPath[] = "..\\patch\\patch.scp";

struct SessionTimerPeriods {
    std::uint32_t keep_alive_ms = 60000;
    std::uint32_t lobby_watch_ms = 5000;
};

// True when the first blank-separated token of the join data is the client's version.
bool IsClientVersion(const char* data, int length);

// The version check of the join: false after deleting the patch script and showing the
// version box (captioned with the application's title); the frame then closes.
bool CheckJoinVersion(const char* data, int length, platform::Backend& backend);

// Keep-alive and lobby watch, from the join until the window closes.
void StartSessionTimers(platform::EventLoop& loop, const SessionTimerPeriods& periods = {});
void StopSessionTimers(platform::EventLoop& loop);

// The lost connection's box (when the frame still notices it), captioned with the
// application's title; the frame then closes. In every case the frame clears its in-game
// flag, so that closing no longer asks.
void ShowDisconnectBox(platform::Backend& backend);

// Hands the buffer's line to the session; nothing when the line was refused.
bool SendLine(CKVXCore& core, const MsgBuffer& buffer);

// "108 0 <identity>".
bool SendLoginLine(CKVXCore& core, MsgBuffer& buffer, const char* identity);

// Timer 114: "135".
bool SendKeepAlive(CKVXCore& core, MsgBuffer& buffer);

// Timer 115: true when the lobby is gone; the frame then clears its in-game flag (closing
// does not ask) and closes.
bool LobbyGone(const std::function<bool()>& lobby_exists);

// The creator's table options and house rules, as the open-table and house-rule dialogs
// leave them.
struct CreatorOptions {
    int game_type = 0;
    // Editable stake: `money` is a position in `stakes`. Fixed stake: `money` is the stake.
    bool stake_editable = false;
    std::vector<int> stakes;
    int money = 0;
    int rounds = 0;  // the rounds option; the table plays rounds + 1
    int move_seconds = 0;
    int net_option = 0;
    int viewers = 0;
    std::array<int, 3> multipliers{};
    std::string table_name;
    std::array<int, session::kRuleCount> rules{};
};

// Only a client started to create the table, that also created the server session, sends
// the table's options: a player who joins, or one matched to a table, does not.
bool SendsCreatorLines(bool created_server_session, StartSwitch start);

// The CS_NOTE fields (table_name points into `options`); none when the editable stake's
// position lies outside the stake list.
std::optional<session::TableNote> CreatorNote(const CreatorOptions& options);

// "105 ..." then "106 9 ...". False, and nothing sent, when the options cannot be sent.
bool SendCreatorLines(CKVXCore& core, MsgBuffer& buffer, const CreatorOptions& options);

}  // namespace shell
