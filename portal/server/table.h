#pragma once
// The one table of the local game server: a person (seated or watching), up to three
// guests and computer players in the other seats, and more watchers at a table that plays
// itself. The game is a state machine (Phase) driven by the persons' lines (a table of
// handlers by client kind) and by one deadline at a time (the start, the end of the deal,
// a turn, a pause, the end of the score display), beside the guests' own due moments
// (joining, a guest chief's approval, continuing); the transport asks for the earliest
// and fires what is due through Tick.
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "player.h"
#include "server_clock.h"
#include "session/card_combo.h"
#include "session/play_rules.h"
#include "table_options.h"
#include "table_output.h"

namespace session {
class ProtocolLine;
}

namespace zorvik_server {

inline constexpr int kSeats = 4;

// Refusal codes of the session line.
inline constexpr int REFUSE_NO_MORE_JOIN = 100;
inline constexpr int REFUSE_TABLE_FULL = 102;
inline constexpr int REFUSE_CREATE_FAILED = 109;

enum class Phase {
    kEmpty,     // no person at the table
    kLogin,     // admitted, waiting for the login line
    kOptions,   // a creator's note and house rules awaited
    kStarting,  // the opening was sent; the guests gather; the game starts when all sit
    kDealing,   // cards dealt; waiting for the end of the deal
    kPlaying,   // a hand is played
    kScoring,   // the hand was scored; waiting for the end of the score display
    kOver,      // the result was sent; waiting for everyone's continue
};

class Table {
  public:
    Table(const TableOptions& defaults, uint32_t seed, const ServerClock& clock, TableOutput& out);

    // A person's session line. 0 when admitted, else the refusal code.
    int Admit(int conn, const std::string& uid, bool create);
    // A person's connection is gone: a seated person's table empties; a watcher just goes.
    void Leave(int conn);
    // One line of a person's, without its NUL.
    void OnLine(int conn, const std::string& line);
    // Runs whatever is due at the clock's time.
    void Tick();
    // When Tick next has work; -1 for none.
    int64_t Deadline() const;

    Phase phase() const { return m_Phase; }
    const TableSettings& settings() const { return m_Options.settings; }

  private:
    struct Handler;
    static const Handler kHandlers[];

    // Client kinds.
    void OnLogin(const session::ProtocolLine& line, const std::string& raw);
    void OnNote(const session::ProtocolLine& line, const std::string& raw);
    void OnRuleOption(const session::ProtocolLine& line, const std::string& raw);
    void OnGameStart(const session::ProtocolLine& line, const std::string& raw);
    void OnUserRecord(const session::ProtocolLine& line, const std::string& raw);
    void OnUserRecordRe(const session::ProtocolLine& line, const std::string& raw);
    void OnUserMedal(const session::ProtocolLine& line, const std::string& raw);
    void OnChat(const session::ProtocolLine& line, const std::string& raw);
    void OnDealCardOver(const session::ProtocolLine& line, const std::string& raw);
    void OnPass(const session::ProtocolLine& line, const std::string& raw);
    void OnDropCard(const session::ProtocolLine& line, const std::string& raw);
    void OnScoreOver(const session::ProtocolLine& line, const std::string& raw);
    void OnReadyRestart(const session::ProtocolLine& line, const std::string& raw);
    void OnAuto(const session::ProtocolLine& line, const std::string& raw);
    void OnPause(const session::ProtocolLine& line, const std::string& raw);
    void OnPhrase(const session::ProtocolLine& line, const std::string& raw);
    void OnTone(const session::ProtocolLine& line, const std::string& raw);
    void OnKeepAlive(const session::ProtocolLine& line, const std::string& raw);
    void OnMiracle(const session::ProtocolLine& line, const std::string& raw);
    void OnEffectDelay(const session::ProtocolLine& line, const std::string& raw);
    void OnPhraseVoice(const session::ProtocolLine& line, const std::string& raw);
    void OnEmotion(const session::ProtocolLine& line, const std::string& raw);
    void OnLogOnly(const session::ProtocolLine& line, const std::string& raw);
    void OnApprove(const session::ProtocolLine& line, const std::string& raw);
    void OnTurnAway(const session::ProtocolLine& line, const std::string& raw);

    // Who is at the table (table_cast.cpp).
    void SeatCast();
    void MakePerson(Player& p, int conn, const std::string& uid) const;
    void SeatGuest(Player& guest);
    void GuestJoins();
    void GuestLeaves(Player& guest);
    void ChiefAccepts();
    void GuestContinues(Player& guest);
    void CheckContinued();
    void CheckReady();
    bool Ready() const;
    bool WaitsForChief() const;
    bool ClientIsChief() const;
    Player* PersonAt(int conn);
    Player* GuestOf(const std::string& uid);
    std::vector<const Player*> Listed() const;
    void Announce(const Player& p, int role, int except_conn);
    void SendRunningGame(const Player& to);
    int64_t GuestBase() const;

    // The game.
    void SendOpening();
    void SendOpeningTo(const Player& to);
    void StartGame();
    void StartHand(int hand);
    void BeginPlay();
    void GiveTurn(int seat, int type, int previous);
    void ArmTurn();
    void MakePlay(int seat, const std::vector<int>& cards);
    void MakePass(int seat);
    void MoveForSeat(int seat);
    void EndHand(int winner);
    void AfterScore();
    void EndGame();
    void EndPause();
    void Fire();

    session::PlayContext ContextOf(int seat) const;
    bool Leading() const { return m_Last.GetCards().empty(); }
    bool PlaysItself(int seat) const;
    bool PersonSeated() const { return m_Players[0].kind == PlayerKind::kPerson; }
    int PersonSeat() const;
    Player* FindPlayer(const std::string& uid);
    Player& AtSeat(int seat) { return m_Players[m_SeatToPlayer[seat]]; }

    // To every person who has logged in (the seated one and the watchers).
    void SendAll(const std::string& line);
    void SendPerson(const std::string& line);
    void SendTo(const Player& to, const std::string& line);
    void SendViewers(const std::string& line);
    void Refuse(const std::string& why, const std::string& raw);
    int64_t Now() const { return m_Clock.NowMs(); }

    TableOptions m_Defaults;
    TableOptions m_Options;
    std::mt19937 m_Random;
    const ServerClock& m_Clock;
    TableOutput& m_Out;

    Phase m_Phase = Phase::kEmpty;
    int64_t m_Deadline = -1;
    bool m_Creator = false;
    bool m_NoteReceived = false;

    // The seated players: a seated person is player 0, then the guests, then the
    // computer players. The watchers come and go beside them.
    std::array<Player, kSeats> m_Players;
    std::array<int, kSeats> m_SeatToPlayer{0, 1, 2, 3};
    std::vector<Player> m_Viewers;
    Player* m_Sender = nullptr;  // the person whose line is being handled
    int m_Chief = 0;             // the player who is the table's chief
    int m_NextGuest = 0;         // the next guest profile to seat
    int64_t m_GuestJoinAt = -1;  // when the next guest joins
    int64_t m_AcceptAt = -1;     // when a guest chief approves the seated person

    // The game and the hand.
    int m_Hand = 0;
    std::array<std::vector<int>, kSeats> m_Hands;
    std::array<long long, kSeats> m_GamePoints{};
    std::array<long long, kSeats> m_GameMoney{};
    std::array<bool, kSeats> m_AutoPlay{};
    std::array<bool, kSeats> m_PauseUsed{};
    bool m_DealOver = false;
    bool m_ScoreOver = false;
    int m_PreviousCut = -1;   // the cut card of the game's previous hand
    std::vector<int> m_Cuts;  // this game's cut cards, for a watcher who comes later
    bool m_Doubled = false;   // this hand is doubled by its cut

    // The trick.
    session::CardCombo m_Last;
    int m_Turn = -1;
    int m_Passes = 0;
    bool m_FirstLead = false;
    bool m_Paused = false;
    bool m_EffectDelayed = false;
    int m_PayAllSeat = -1;     // pays for all if the guarded seat wins the hand
    int m_PayAllGuarded = -1;  // the seat it failed to guard
};

}  // namespace zorvik_server
