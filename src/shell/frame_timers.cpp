/*
 * Starts and stops the frame's timers on the event loop and turns each tick into calls of the
 * action slots. A fixed table supplies the periods and decides which ids may be started. OnTimer
 * picks the case by id; some timers run on, others stop themselves once their work is done. The
 * exchange timer hands over to a second timer, which sends the chosen cards.
 */
#include "shell/frame_timers.h"

#include <iterator>

#include "platform/event_loop.h"

namespace shell {

namespace {

// Start refuses an id without a row here and StopAll walks these rows, so a new timer needs both a
// row and a case in OnTimer.
constexpr FrameTimerEntry kTimers[] = {
    {TIMER_COUNTDOWN, "TIMER_COUNTDOWN", 250},
    {TIMER_CLICKLOCK, "TIMER_CLICKLOCK", 10000},
    {TIMER_KEEPALIVE, "TIMER_KEEPALIVE", 60000},
    {TIMER_LOBBYWATCH, "TIMER_LOBBYWATCH", 5000},
    {TIMER_ENDHAND, "TIMER_ENDHAND", 3000},
    {TIMER_SCOREDLG, "TIMER_SCOREDLG", 500},
    {TIMER_RESULTDLG, "TIMER_RESULTDLG", 500},
    {TIMER_WAITDLG, "TIMER_WAITDLG", 5000},
    {TIMER_ATOPASS, "TIMER_ATOPASS", 3500},
    {TIMER_EXCHANGE, "TIMER_EXCHANGE", 250},
    {TIMER_SENDSTARTEXCHANGE, "TIMER_SENDSTARTEXCHANGE", 1000},
};

template <class F, class... Args>
void Call(const F& slot, Args&&... args) {
    if (slot) slot(std::forward<Args>(args)...);
}

// An empty slot answers false. Without in_exchange_phase, for example, the exchange timer stops at
// its first tick.
template <class F>
bool Ask(const F& slot) {
    return slot && slot();
}

}  // namespace

const FrameTimerEntry* FrameTimerTable(int* count) {
    if (count) *count = static_cast<int>(std::size(kTimers));
    return kTimers;
}

const FrameTimerEntry* FindFrameTimer(std::uint32_t id) {
    for (const FrameTimerEntry& t : kTimers)
        if (t.id == id) return &t;
    return nullptr;
}

bool FrameTimers::Start(std::uint32_t id) {
    const FrameTimerEntry* t = FindFrameTimer(id);
    if (!t) return false;
    m_Loop.SetTimer(id, t->period);
    return true;
}

bool FrameTimers::Start(std::uint32_t id, std::uint32_t period) {
    if (!FindFrameTimer(id)) return false;
    m_Loop.SetTimer(id, period);
    return true;
}

void FrameTimers::StartAutoPass(std::uint32_t time_offset) {
    // The lookup is used without a null test, so TIMER_ATOPASS must keep its row. An offset of
    // 2000 gives 2000 + 3500 = 5500 ms.
    Start(TIMER_ATOPASS, time_offset + FindFrameTimer(TIMER_ATOPASS)->period);
}

void FrameTimers::Stop(std::uint32_t id) {
    m_Loop.KillTimer(id);
}

bool FrameTimers::IsRunning(std::uint32_t id) const {
    return m_Loop.HasTimer(id);
}

void FrameTimers::StopAll() {
    for (const FrameTimerEntry& t : kTimers) m_Loop.KillTimer(t.id);
}

bool FrameTimers::OnTimer(std::uint32_t id, std::uint32_t now) {
    switch (id) {
        // tick_countdown has to run on each tick, so it stands first in the condition. On the
        // player's turn a change to 5 plays the sound, a change to 6 does not.
        case TIMER_COUNTDOWN:
            // Once per second shown, not on every quarter-second tick.
            if (actions.tick_countdown && actions.tick_countdown(now) &&
                Ask(actions.countdown_running) && actions.countdown_remaining &&
                actions.countdown_remaining() <= kCountdownSoundSeconds && Ask(actions.my_turn))
                Call(actions.play_countdown_sound);
            return true;
        case TIMER_CLICKLOCK:
            Stop(id);
            Call(actions.clear_click_lock);
            return true;
        case TIMER_KEEPALIVE:
            Call(actions.send_keepalive);
            return true;
        case TIMER_LOBBYWATCH:
            // An empty lobby_present slot does not count as a missing lobby, so Ask is not used
            // here: its false would close the window.
            if (actions.lobby_present && !actions.lobby_present()) {
                Call(actions.clear_in_game);
                Call(actions.post_close);
            }
            return true;
        // Stop follows the slot, so a restart of this timer from inside end_hand_display would be
        // cancelled.
        case TIMER_ENDHAND:
            Call(actions.end_hand_display);
            Stop(id);
            return true;
        case TIMER_SCOREDLG:
            // Ticks go on until the countdown reports its end; stopping then keeps send_score_over
            // from being called again by a later tick.
            if (Ask(actions.score_countdown_tick)) {
                Stop(id);
                Call(actions.send_score_over);
            }
            return true;
        case TIMER_RESULTDLG:
            if (Ask(actions.result_countdown_tick)) {
                Stop(id);
                if (Ask(actions.seated_gamer)) {
                    // Closing must not ask whether to leave a game that is over.
                    Call(actions.clear_in_game);
                    Call(actions.post_close);
                }
            }
            return true;
        case TIMER_WAITDLG:
            Call(actions.release_wait_dialog);
            Stop(id);
            return true;
        case TIMER_ATOPASS:
            // One pass per time-out: stopped before the pass, which may start it again.
            Stop(id);
            Call(actions.auto_pass);
            return true;
        case TIMER_EXCHANGE:
            // The phase may have ended by another way than this countdown; then the timer ends
            // without an automatic choice.
            if (!Ask(actions.in_exchange_phase)) {
                Stop(id);
                return true;
            }
            if (Ask(actions.exchange_countdown_tick)) {
                Stop(id);
                Call(actions.exchange_auto_select);
                // The cards are not sent at once: this timer's tick comes 1000 ms later, ends the
                // phase and reads the chosen cards.
                Start(TIMER_SENDSTARTEXCHANGE);
            }
            return true;
        case TIMER_SENDSTARTEXCHANGE: {
            Call(actions.end_exchange_phase);
            Stop(id);
            // The dialog may be gone, or the server's new cards may have come first.
            const std::optional<std::array<int, 3>> cards =
                actions.exchange_cards ? actions.exchange_cards() : std::nullopt;
            if (cards) Call(actions.send_start_exchange, *cards);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace shell
