// The game at the table: the seat draw, the deal, the turns, the plays and passes of the
// person and the computer players, the scoring of a hand and the result of a game.
#include <algorithm>

#include "game_steps.h"
#include "hand_scoring.h"
#include "server_line.h"
#include "session/protocol_kinds.h"
#include "session/protocol_line.h"
#include "session/record_lines.h"
#include "table.h"

namespace zorvik_server {

using session::ProtocolLine;

namespace {

// Bots that play each other while nothing else is due never run away with one Tick.
constexpr int kMaxFiresPerTick = 4096;

// The phases in which OnAuto accepts a switch. StartGame goes straight on to the first deal, so
// they run from there to the last score display.
bool InGame(Phase phase) {
    return phase == Phase::kDealing || phase == Phase::kPlaying || phase == Phase::kScoring;
}

}  // namespace

// ---- Time ----

int64_t Table::Deadline() const {
    // A negative time means the timer is off. The result is the earliest timer that is set, or a
    // negative value when none is: with m_Deadline at -1 and m_AcceptAt at 500, next becomes 500.
    int64_t next = m_Deadline;
    auto earlier = [&](int64_t at) {
        if (at >= 0 && (next < 0 || at < next)) next = at;
    };
    earlier(m_GuestJoinAt);
    earlier(m_AcceptAt);
    for (const Player& p : m_Players) earlier(p.continue_at);
    return next;
}

// Each pass serves at most one timer and then starts over with a fresh clock reading, because the
// handler just called may have set or cleared other timers.
void Table::Tick() {
    for (int fired = 0; fired < kMaxFiresPerTick; ++fired) {
        const int64_t now = Now();
        // The timer is switched off before its handler runs, so a handler can set the same timer
        // again without losing the new value.
        auto due = [&](int64_t& at) {
            if (at < 0 || now < at) return false;
            at = -1;
            return true;
        };
        if (due(m_GuestJoinAt)) {
            GuestJoins();
            continue;
        }
        if (due(m_AcceptAt)) {
            ChiefAccepts();
            continue;
        }
        const auto guest = std::find_if(m_Players.begin(), m_Players.end(), [&](const Player& p) {
            return p.continue_at >= 0 && now >= p.continue_at;
        });
        if (guest != m_Players.end()) {
            guest->continue_at = -1;
            GuestContinues(*guest);
            continue;
        }
        // The game's own deadline comes last, so it fires only when no join, approval or guest's
        // continue is due.
        if (!due(m_Deadline)) return;
        Fire();
    }
}

// One deadline serves every phase, so its meaning depends on m_Phase. Tick has already set it to
// -1, and a step that has to wait again must set a new one.
void Table::Fire() {
    switch (m_Phase) {
        case Phase::kOptions:
            m_Out.Note("no table options from the creator in time; defaults kept");
            SendOpening();
            break;
        case Phase::kStarting:
            StartGame();
            break;
        case Phase::kDealing:
            if (PersonSeated()) m_Out.Note("no end of the deal in time; play begins");
            BeginPlay();
            break;
        case Phase::kPlaying:
            // During a pause the deadline holds the end of the pause, not the end of the move, so
            // its expiry resumes the turn instead of moving for the seat.
            if (m_Paused) {
                EndPause();
            } else {
                MoveForSeat(m_Turn);
            }
            break;
        case Phase::kScoring:
            if (PersonSeated()) m_Out.Note("no end of the score display in time");
            AfterScore();
            break;
        case Phase::kOver:
            // A table that plays itself without guests goes on after its pause.
            m_Phase = Phase::kStarting;
            CheckReady();
            break;
        default:
            break;
    }
}

// ---- A game ----

void Table::StartGame() {
    m_GamePoints = {};
    m_GameMoney = {};
    m_AutoPlay = {};
    m_PauseUsed = {};
    m_Paused = false;
    // -1 stands for no previous cut, so the first hand is not compared with the last cut of an
    // earlier game.
    m_PreviousCut = -1;
    m_Cuts.clear();
    m_Deadline = -1;
    SendAll(ServerLine(session::SC_STARTGAME).str());

    // The seat draw: each player draws a card; the highest sits at seat 0.
    std::vector<int> deck = FullDeck();
    std::shuffle(deck.begin(), deck.end(), m_Random);
    std::array<int, kSeats> drawn{};
    std::array<int, kSeats> order{0, 1, 2, 3};
    for (int p = 0; p < kSeats; ++p) drawn[p] = deck[p];
    // The arguments are swapped to sort downwards. If player 1 drew the highest card, then players
    // 3, 0 and 2, order becomes 1, 3, 0, 2 and player 1 gets seat 0.
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return session::CardRankOrder()(drawn[b], drawn[a]); });
    ServerLine assign(session::SC_ASSIGNSEAT);
    // The uid and card pairs go out in seat order, so the position of a pair in the line tells the
    // seat.
    for (int seat = 0; seat < kSeats; ++seat) {
        m_SeatToPlayer[seat] = order[seat];
        assign.Field(m_Players[order[seat]].uid).Int(drawn[order[seat]]);
    }
    SendAll(assign.str());
    StartHand(0);
}

void Table::StartHand(int hand) {
    m_Hand = hand;
    // Hands count from 0. The first one needs no line of its own here, as SC_STARTGAME has already
    // opened it.
    if (hand > 0) SendAll(ServerLine(session::SC_NEXTGAME).Int(hand).Int(0).Int(0).str());

    std::vector<int> deck = FullDeck();
    std::shuffle(deck.begin(), deck.end(), m_Random);
    // The cut card is only looked at, not taken out, so it is still dealt with the rest. The
    // distribution includes both ends, hence the -1.
    const int cut = deck[std::uniform_int_distribution<int>(0, kHandSize * kSeats - 1)(m_Random)];
    SendAll(ServerLine(session::SC_CUTONECARD).Int(cut).str());
    m_Doubled = CutDoubles(m_Options.rules[RULE_CUT_DOUBLE] == 1, m_PreviousCut, cut);
    // Stored only after CutDoubles has run; set earlier, the cut would be compared with itself.
    m_PreviousCut = cut;
    m_Cuts.push_back(cut);
    if (m_Doubled) SendAll(ServerLine(session::SC_CUTDOUBLE).str());

    // Dealing starts at the seat the cut card's face value picks.
    const int first = session::CARD_REAL_NUM(cut) % kSeats;
    // The losers' cards of the previous hand are still here and must go before the deal appends
    // new ones. With a face value of 7, first is 3: deck[0] goes to seat 3 and deck[1] to seat 0.
    for (auto& cards : m_Hands) cards.clear();
    for (int i = 0; i < static_cast<int>(deck.size()); ++i)
        m_Hands[(first + i) % kSeats].push_back(deck[i]);
    for (auto& cards : m_Hands) std::sort(cards.begin(), cards.end(), session::CardRankOrder());

    const int mode = hand == 0 ? DEAL_WITH_SEAT_DRAW : DEAL_ONLY;
    if (const int seat = PersonSeat(); seat >= 0)
        SendPerson(ServerLine(session::SC_DEALCARD).Int(mode).Cards(m_Hands[seat]).str());
    // Watchers see backs: their hand holds placeholders, never a seated player's cards.
    SendViewers(ServerLine(session::SC_DEALCARD)
                    .Int(mode)
                    .Cards(std::vector<int>(kHandSize, session::kLowestCard))
                    .str());
    m_DealOver = false;
    m_Phase = Phase::kDealing;
    // Play waits for the seated person's end of the deal; the server's own seats take a
    // pause of their own.
    m_Deadline =
        Now() + (PersonSeated() ? m_Options.timing.deal_timeout : m_Options.timing.guest_pause);
}

// The person's report does early what the deal deadline does in Fire. A second report for the same
// hand is refused, since BeginPlay would reset a hand already under way.
void Table::OnDealCardOver(const ProtocolLine& line, const std::string& raw) {
    if (line.Int(1) != PersonSeat() || m_DealOver) {
        Refuse("not the person's seat", raw);
        return;
    }
    m_DealOver = true;
    BeginPlay();
}

// Resets what belongs to one hand and gives the first turn to the holder of the lowest card. The
// hands must be dealt before this.
void Table::BeginPlay() {
    m_Phase = Phase::kPlaying;
    m_Last.Clear();
    m_Last.SetOwner(-1);
    m_Passes = 0;
    m_FirstLead = true;
    // EndHand reads both marks, so one left from the previous hand could charge a seat for a pass
    // or play it did not make in this one.
    m_PayAllSeat = -1;
    m_PayAllGuarded = -1;
    for (int seat = 0; seat < kSeats; ++seat) {
        const auto& cards = m_Hands[seat];
        if (std::find(cards.begin(), cards.end(), session::kLowestCard) != cards.end()) {
            GiveTurn(seat, NEXTSEAT_NEWTURN, PreviousSeat(seat));
            return;
        }
    }
}

void Table::GiveTurn(int seat, int type, int previous) {
    m_Turn = seat;
    m_EffectDelayed = false;
    SendAll(ServerLine(session::SC_NEXTSEAT).Int(seat).Int(type).Int(previous).str());
    ArmTurn();
}

// Overwrites any running deadline with a full allowance. It is called when a turn begins, when
// auto-play is switched during the person's turn and when a pause ends, so time already used is
// not deducted.
void Table::ArmTurn() {
    const TableTiming& t = m_Options.timing;
    if (PlaysItself(m_Turn)) {
        m_Deadline = Now() + t.bot_delay;
    } else {
        // A move_timeout of 0 or more replaces the table's setting. With the defaults it is -1,
        // which gives 15 * 1000 + 5000 = 20000 ms.
        m_Deadline =
            Now() + (t.move_timeout >= 0 ? t.move_timeout
                                         : m_Options.settings.seconds * 1000LL + t.move_grace);
    }
}

// A computer player's move, the person's under auto-play, and the person's move when the
// time is up: pass when that is allowed, else lead the simple play.
void Table::MoveForSeat(int seat) {
    if (!PlaysItself(seat)) m_Out.Note("move time-out of seat " + std::to_string(seat));
    const std::vector<int> play = session::SimplePlay(m_Hands[seat], ContextOf(seat));
    const bool timed_out = !PlaysItself(seat);
    // A follower passes when it has no play or when the person's time ran out, even if a play was
    // found. A leader has nothing to pass on, so the simple play goes out in both cases.
    if (!Leading() && (play.empty() || timed_out)) {
        MakePass(seat);
    } else {
        MakePlay(seat, play);
    }
}

// Field 1 is the seat, field 2 the count n, and the cards start at field 3, so a pair has a Count
// of 4. Every check comes before the first change of state, so a refused line leaves the turn and
// its deadline as they were.
void Table::OnDropCard(const ProtocolLine& line, const std::string& raw) {
    const int seat = PersonSeat();
    const int n = line.Int(2);
    if (line.Int(1) != seat) return Refuse("not the person's seat", raw);
    if (m_Turn != seat) return Refuse("out of turn", raw);
    if (m_Paused) return Refuse("paused", raw);
    if (m_AutoPlay[seat]) return Refuse("auto-play is on", raw);
    if (n < 1 || n > 5 || line.Count() != n + 2) return Refuse("card count", raw);
    std::vector<int> cards = line.Cards(3, n);
    // Sorting puts equal cards side by side for adjacent_find. A card sent twice would pass the
    // search of the hand below, and MakePlay would then fail to find it the second time.
    std::sort(cards.begin(), cards.end());
    if (static_cast<int>(cards.size()) != n ||
        std::adjacent_find(cards.begin(), cards.end()) != cards.end())
        return Refuse("bad cards", raw);
    for (int card : cards) {
        if (std::find(m_Hands[seat].begin(), m_Hands[seat].end(), card) == m_Hands[seat].end())
            return Refuse("card not in hand", raw);
    }
    const session::DropCheck check = session::CheckPlay(cards, m_Hands[seat], ContextOf(seat));
    if (!check.ok) return Refuse("illegal play, reason " + std::to_string(check.reason), raw);
    MakePlay(seat, cards);
}

void Table::OnPass(const ProtocolLine& line, const std::string& raw) {
    const int seat = PersonSeat();
    if (line.Int(1) != seat) return Refuse("not the person's seat", raw);
    if (m_Turn != seat) return Refuse("out of turn", raw);
    if (m_Paused) return Refuse("paused", raw);
    // After the last needed pass, MakePass hands the lead to the owner of the last play; with no
    // play on the table there is no such owner.
    if (Leading()) return Refuse("a leader cannot pass", raw);
    MakePass(seat);
}

// The common path for the person's plays, the computer players and time-outs. It refuses nothing,
// so callers must pass distinct cards that are in the seat's hand: the erase below does not test
// whether find succeeded.
void Table::MakePlay(int seat, const std::vector<int>& play) {
    std::vector<int> cards = play;
    std::sort(cards.begin(), cards.end());
    // Taken before the hand, the last play and the first-lead flag change, since the play must be
    // judged against the table as the player saw it.
    const session::PlayContext context = ContextOf(seat);
    // Only the reason is used here, not the verdict. The mark stays until a later one replaces it
    // or the hand ends, and costs nothing unless the guarded seat wins.
    if (session::CheckPlay(cards, m_Hands[seat], context).reason == session::DROP_GUARD_PAYALL) {
        m_PayAllSeat = seat;
        m_PayAllGuarded = NextSeat(seat);
    }
    auto& hand = m_Hands[seat];
    for (int card : cards) hand.erase(std::find(hand.begin(), hand.end(), card));
    m_Last.SetCards(cards);
    m_Last.SetOwner(seat);
    // Any play starts the count again, so only passes in an unbroken row can end a trick.
    m_Passes = 0;
    m_FirstLead = false;
    const int left = static_cast<int>(hand.size());
    // When one card is left, the last field names the seat before this one, the same seat that
    // MakePass treats as the guard; otherwise it is -1.
    SendAll(ServerLine(session::SC_DROPCARD)
                .Int(seat)
                .Int(static_cast<int>(cards.size()))
                .Cards(cards)
                .Int(left)
                .Int(left == 1 ? PreviousSeat(seat) : -1)
                .str());
    if (left == 0) {
        EndHand(seat);
    } else {
        GiveTurn(NextSeat(seat), NEXTSEAT_CONTINUE, seat);
    }
}

void Table::MakePass(int seat) {
    // The pass is judged before m_Last can be cleared below, because the test needs the owner and
    // size of the play being passed on.
    const session::PlayContext context = ContextOf(seat);
    // Passing while guarding, with a play in hand, against the guarded seat's play or a
    // single, makes the passer pay for all should the guarded seat win.
    if (context.guard_last_card && !context.no_payall &&
        (m_Last.GetOwner() == NextSeat(seat) || m_Last.GetCards().size() == 1) &&
        !session::LegalPlays(m_Hands[seat], context).empty()) {
        m_PayAllSeat = seat;
        m_PayAllGuarded = NextSeat(seat);
    }
    ++m_Passes;
    SendAll(ServerLine(session::SC_PASS).Int(seat).Int(m_Passes).str());
    // If seat 0 plays and the three others pass, the count reaches 3 and seat 0 leads anew. The
    // owner has to be read before Clear.
    if (m_Passes >= kSeats - 1) {
        const int winner = m_Last.GetOwner();
        m_Last.Clear();
        m_Passes = 0;
        GiveTurn(winner, NEXTSEAT_NEWLEAD, seat);
    } else {
        GiveTurn(NextSeat(seat), NEXTSEAT_CONTINUE, seat);
    }
}

// ---- Scores ----

void Table::EndHand(int winner) {
    const TableSettings& s = m_Options.settings;
    HandOutcome outcome;
    outcome.winner = winner;
    outcome.doubled = m_Doubled;
    for (int seat = 0; seat < kSeats; ++seat)
        outcome.cards_left[seat] = static_cast<int>(m_Hands[seat].size());
    // The mark counts only if the guarded seat itself won. If seat 2 failed to guard seat 3 and
    // seat 0 wins, the losers are scored without it.
    if (m_PayAllSeat >= 0 && winner == m_PayAllGuarded && m_Options.rules[RULE_NO_PAYALL] != 1)
        outcome.pays_all = m_PayAllSeat;
    const session::HandScore score = ScoreHand(outcome, s.steps, s.stake);

    // The cards left over are shown to the table before the score; the winner's hand is empty and
    // is skipped.
    for (int seat = 0; seat < kSeats; ++seat) {
        if (m_Hands[seat].empty()) continue;
        SendAll(ServerLine(session::SC_HANDCARD)
                    .Int(seat)
                    .Int(outcome.cards_left[seat])
                    .Int(1)
                    .Cards(m_Hands[seat])
                    .str());
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        // With a stake of 100, a change of -800 gives -8 points. A stake of 0 gives 0 points and
        // avoids a division by zero.
        const int change = score.money_change[seat];
        // The points of a hand: the cards each loser paid for, all won by the winner.
        m_GamePoints[seat] += s.stake > 0 ? change / s.stake : 0;
        m_GameMoney[seat] += change;
        session::ZorvikDB::Game& record = AtSeat(seat).record.Record;
        // Money is booked into the record after each hand, while the game count and the result
        // wait for EndGame. The sum stops at the type's limit instead of overflowing.
        record.money = session::SaturatingAdd(record.money, change);
    }
    SendAll(session::HandScoreLine(score));

    m_Phase = Phase::kScoring;
    m_ScoreOver = false;
    m_Deadline =
        Now() + (PersonSeated() ? m_Options.timing.score_timeout : m_Options.timing.guest_pause);
}

void Table::OnScoreOver(const ProtocolLine&, const std::string& raw) {
    // A repeated report would otherwise start another hand or end the game twice; EndHand clears
    // the flag for the next display.
    if (m_ScoreOver) return Refuse("already over", raw);
    m_ScoreOver = true;
    AfterScore();
}

// Reached by the person's report or by the deadline. With one round of five hands, hand 3 leads to
// hand 4, and after hand 4 the test 5 < 5 fails and the game ends.
void Table::AfterScore() {
    m_Deadline = -1;
    if (m_Hand + 1 < m_Options.settings.rounds * kHandsPerRound) {
        StartHand(m_Hand + 1);
    } else {
        EndGame();
    }
}

void Table::EndGame() {
    const int kind = m_Options.result_kind;
    // Money decides the result, not points. Totals of 500, 500, -400 and -600 give two winners and
    // two losers; four equal totals are a draw.
    const long long best = *std::max_element(m_GameMoney.begin(), m_GameMoney.end());
    const bool all_equal =
        std::all_of(m_GameMoney.begin(), m_GameMoney.end(), [&](long long m) { return m == best; });
    std::array<int, kSeats> codes{};
    std::array<long long, kSeats> scores = m_GamePoints;
    for (int seat = 0; seat < kSeats; ++seat) {
        codes[seat] = all_equal                   ? session::RESULT_DRAW
                      : m_GameMoney[seat] == best ? session::RESULT_WIN
                                                  : session::RESULT_LOSS;
    }
    // A result without scores is a draw for everyone, as every client shows and books it.
    if (kind == RESULT_NO_SCORES) {
        codes.fill(session::RESULT_DRAW);
        scores.fill(0);
    }
    // The order is the kind, four scores, four codes and, for the kind with money only, four
    // amounts.
    ServerLine result(session::SC_RESULT);
    result.Int(kind);
    for (long long score : scores) result.Int(score);
    for (int code : codes) result.Int(code);
    if (kind == RESULT_WITH_MONEY) {
        for (long long money : m_GameMoney) result.Int(money);
    }
    // The server books the result as the client does: one game more, the code shifted
    // into the last ten and counted.
    for (int seat = 0; seat < kSeats; ++seat) {
        session::ZorvikDB& record = AtSeat(seat).record;
        record.Record.games = session::SaturatingAdd(record.Record.games, 1);
        session::UpdateLast10(record, codes[seat]);
    }
    SendAll(result.str());
    SendAll(ServerLine(session::SC_ENDGAME).str());
    m_Phase = Phase::kOver;
    m_Deadline = -1;
    // Each seated person answers continue; the guests continue one by one by themselves.
    const int64_t base = GuestBase();
    int guests = 0;
    for (Player& p : m_Players) {
        // Computer players count as continued at once. With a guest_delay of 2000, the guests
        // follow at base + 2000, base + 4000 and so on.
        p.continued = p.kind == PlayerKind::kComputer;
        if (p.IsGuest()) p.continue_at = base + m_Options.timing.guest_delay * ++guests;
    }
    // With neither a person nor guests, nobody's continue would move the table on, so this
    // deadline lets Fire do it.
    if (!PersonSeated() && guests == 0) m_Deadline = base;
}

void Table::OnReadyRestart(const ProtocolLine&, const std::string& raw) {
    if (m_Players[0].continued) return Refuse("continued already", raw);
    m_Players[0].continued = true;
    SendPerson(ServerLine(session::SC_RESTART).str());
    CheckContinued();
}

// ---- Auto-play and pause ----

void Table::OnAuto(const ProtocolLine&, const std::string& raw) {
    const int seat = PersonSeat();
    // A refusal also sends back the current state, so the client can set its switch to what the
    // server holds.
    if ((m_Options.settings.flags & FLAG_NO_AUTO) || !InGame(m_Phase)) {
        Refuse("auto-play not available now", raw);
        SendPerson(ServerLine(session::SC_AUTO)
                       .Int(seat)
                       .Int(session::AUTO_FAIL)
                       .Int(m_AutoPlay[seat] ? 1 : 0)
                       .str());
        return;
    }
    m_AutoPlay[seat] = !m_AutoPlay[seat];
    SendAll(ServerLine(session::SC_AUTO)
                .Int(seat)
                .Int(m_AutoPlay[seat] ? session::AUTO_ENABLE : session::AUTO_DISABLE)
                .str());
    // Switching on cuts the wait to the bot delay, and switching off gives the full move time.
    // During a pause the deadline belongs to the pause, and EndPause sets the turn's time with the
    // new state.
    if (m_Phase == Phase::kPlaying && m_Turn == seat && !m_Paused) ArmTurn();
}

void Table::OnPause(const ProtocolLine&, const std::string& raw) {
    const int seat = PersonSeat();
    auto refuse = [&](int state, const char* text) {
        Refuse("pause refused", raw);
        ServerLine line(session::SC_PUASE);
        line.Int(seat).Int(state);
        if (text != nullptr) line.Text(text);
        SendPerson(line.str());
    };
    if (m_Options.settings.flags & FLAG_NO_PAUSE) return refuse(PAUSE_REFUSED, "本桌不允許暫停");
    if (m_Phase != Phase::kPlaying) return refuse(PAUSE_REFUSED, "出牌時才能暫停");
    // The same request starts and ends a pause. This test must come before m_PauseUsed, which is
    // already set during the pause and would keep the person from ending it.
    if (m_Paused) return EndPause();
    if (m_PauseUsed[seat]) return refuse(PAUSE_USED, nullptr);
    // Cleared only in StartGame, so a seat gets one pause per game.
    m_PauseUsed[seat] = true;
    m_Paused = true;
    SendAll(ServerLine(session::SC_PUASE).Int(seat).Int(PAUSE_START).str());
    // This replaces the turn's deadline, which also holds back a computer player whose turn it is.
    // ArmTurn grants a full move time afterwards.
    m_Deadline = Now() + m_Options.timing.pause_length;
}

void Table::EndPause() {
    m_Paused = false;
    SendAll(ServerLine(session::SC_PUASE).Int(PersonSeat()).Int(PAUSE_END).str());
    ArmTurn();
}

}  // namespace zorvik_server
