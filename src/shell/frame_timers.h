#pragma once
// The frame's window timers 111..123: a table of id, name and period, and what one tick of
// each does. What a tick does at the table belongs to the panels and dialogs; the frame
// fills those slots, and an empty slot does nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace platform {
class EventLoop;
}

namespace shell {

enum FrameTimerId : std::uint32_t {
    TIMER_COUNTDOWN = 111,
    TIMER_CLICKLOCK = 113,
    TIMER_KEEPALIVE = 114,
    TIMER_LOBBYWATCH = 115,
    TIMER_ENDHAND = 117,
    TIMER_SCOREDLG = 118,
    TIMER_RESULTDLG = 119,
    TIMER_WAITDLG = 120,
    TIMER_ATOPASS = 121,
    TIMER_EXCHANGE = 122,
    TIMER_SENDSTARTEXCHANGE = 123,
};

struct FrameTimerEntry {
    std::uint32_t id;
    const char* name;
    std::uint32_t period;  // ms; the automatic pass adds the table's time offset
};

// Every timer of the frame, by id.
const FrameTimerEntry* FrameTimerTable(int* count);
const FrameTimerEntry* FindFrameTimer(std::uint32_t id);

// The countdown sound plays on the last seconds of the player's own move.
inline constexpr int kCountdownSoundSeconds = 5;

struct FrameTimerActions {
    // 111: TimeInfo::TickCountdown (true when the shown second changed), whether the
    // countdown still runs and what it shows; the player's turn; the countdown sound.
    std::function<bool(std::uint32_t now)> tick_countdown;
    std::function<bool()> countdown_running;
    std::function<int()> countdown_remaining;
    std::function<bool()> my_turn;
    std::function<void()> play_countdown_sound;
    // 113
    std::function<void()> clear_click_lock;
    // 114: CS_KEEPALIVE
    std::function<void()> send_keepalive;
    // 115: whether the lobby window is still there; leaving without asking.
    std::function<bool()> lobby_present;
    std::function<void()> clear_in_game;
    std::function<void()> post_close;
    // 117: the end-of-hand display.
    std::function<void()> end_hand_display;
    // 118: advances both score dialogs' countdowns; true when the chosen one shows 0.
    std::function<bool()> score_countdown_tick;
    std::function<void()> send_score_over;
    // 119: advances the result dialog's countdown; true when the shown second changed to 0.
    std::function<bool()> result_countdown_tick;
    std::function<bool()> seated_gamer;
    // 120: hides and releases the wait dialog when there is one.
    std::function<void()> release_wait_dialog;
    // 121: ActionPass with the time-out reason.
    std::function<void()> auto_pass;
    // 122: the exchange phase; its countdown (true when the shown second changed to 0); the
    // automatic choice when it ran out (reset, choose the lowest three, end the phase, lay
    // the hand out, close the slots).
    std::function<bool()> in_exchange_phase;
    std::function<bool()> exchange_countdown_tick;
    std::function<void()> exchange_auto_select;
    // 123: ends the exchange phase; the three chosen cards when the exchange dialog is there
    // and holds three; CS_STARTEXCHANGE with them.
    std::function<void()> end_exchange_phase;
    std::function<std::optional<std::array<int, 3>>()> exchange_cards;
    std::function<void(const std::array<int, 3>& cards)> send_start_exchange;
};

class FrameTimers {
  public:
    // The timers are the loop's window timers, delivered to the frame's OnTimer.
    explicit FrameTimers(platform::EventLoop& loop) : m_Loop(loop) {}
    FrameTimers(const FrameTimers&) = delete;
    FrameTimers& operator=(const FrameTimers&) = delete;

    FrameTimerActions actions;

    // Starts (or restarts) a timer of the table with its period; false for another id.
    bool Start(std::uint32_t id);
    bool Start(std::uint32_t id, std::uint32_t period);
    // The automatic pass, after the table's time offset plus its own period.
    void StartAutoPass(std::uint32_t time_offset);
    void Stop(std::uint32_t id);
    bool IsRunning(std::uint32_t id) const;
    // Every timer of the table (the window closes).
    void StopAll();

    // One tick (CMainFrame::OnTimer); false for an id not in the table.
    bool OnTimer(std::uint32_t id, std::uint32_t now);

  private:
    platform::EventLoop& m_Loop;
};

}  // namespace shell
