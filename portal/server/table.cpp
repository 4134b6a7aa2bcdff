/*
 * Takes people and their lines in at the table and sends out what they need to see. Admit puts a
 * newcomer in seat 0 or among the watchers, OnLine checks each line against the handler table and
 * runs the matching method with m_Sender set, and the login leads, through the creator's note and
 * rules if there are any, to SendOpening. From there the phase is kStarting and CheckReady decides
 * when a game may begin. m_Phase gates nearly everything, and m_Deadline is -1 whenever no timed
 * step is pending. Replies go out through SendTo, which drops lines for those who have not logged
 * in.
 */
#include "table.h"

#include <algorithm>
#include <numeric>

#include "game_steps.h"
#include "server_line.h"
#include "session/card_code.h"
#include "session/protocol_kinds.h"
#include "session/protocol_line.h"
#include "session/record_lines.h"

namespace zorvik_server {

using session::ProtocolLine;

namespace {

// OnMiracle accepts the indexes 0 to 26.
constexpr int kMiracleCount = 27;
// Seat states of SC_LISTSEAT.
constexpr int kSeatAuto = 1;
constexpr int kSeatPaused = 666;
// A server line stays well inside the session library's receive buffer.
constexpr std::size_t kMaxServerLine = 1000;

// The free text of a client line from field `field` to the end: the fields before it are
// split at runs of blanks, and the one blank after the last of them ends it.
std::string TextFrom(const std::string& raw, int field) {
    // With field 1, "30 hi there" skips the kind, steps over one blank and yields "hi there".
    std::size_t pos = 0;
    for (int token = 0; token < field; ++token) {  // the kind, then field - 1 fields
        while (pos < raw.size() && raw[pos] == ' ') ++pos;
        while (pos < raw.size() && raw[pos] != ' ') ++pos;
    }
    // Just one blank is consumed, so further blanks belong to the text: "30  hi" yields " hi". A
    // line that ends right after the skipped fields yields an empty string.
    if (pos < raw.size()) ++pos;
    return pos < raw.size() ? raw.substr(pos) : std::string();
}

}  // namespace

// Phases in which a handler acts: a bit per Phase.
constexpr unsigned Bit(Phase phase) {
    return 1u << static_cast<unsigned>(phase);
}
// Every phase after the login, so kEmpty and kLogin are left out.
constexpr unsigned kJoined = Bit(Phase::kOptions) | Bit(Phase::kStarting) | Bit(Phase::kDealing) |
                             Bit(Phase::kPlaying) | Bit(Phase::kScoring) | Bit(Phase::kOver);

// Who may send a kind: any person who has logged in, or only the seated person (moves,
// the chief's approvals); a watcher's line of a seated-only kind is logged and ignored.
enum Senders : bool { kAnyone = false, kSeated = true };

// Declared in the header only by name; the member pointer lets OnLine call a private method picked
// by the line's kind.
struct Table::Handler {
    int kind;
    // OnLine refuses shorter lines, so a handler may read this many fields without checking the
    // count itself. Raise it when a handler starts to read a later field.
    int min_fields;  // fields after the kind
    unsigned phases;
    Senders senders;
    void (Table::*handle)(const ProtocolLine&, const std::string&);
};

// OnLine stops at the first row of a kind, so a kind needs exactly one row; a second would not be
// reached. The login row also allows the joined phases, because a watcher can be admitted while a
// game runs and logs in then.
const Table::Handler Table::kHandlers[] = {
    {session::CS_LOGINPLAYER, 1, Bit(Phase::kLogin) | kJoined, kAnyone, &Table::OnLogin},
    {session::CS_NOTE, 10, Bit(Phase::kOptions), kAnyone, &Table::OnNote},
    {session::CS_RULEOPTION, 10, Bit(Phase::kOptions), kAnyone, &Table::OnRuleOption},
    {session::CS_GAMESTART, 0, Bit(Phase::kStarting), kSeated, &Table::OnGameStart},
    {session::CS_USERRECORD, 1, kJoined, kAnyone, &Table::OnUserRecord},
    {session::CS_USERRECORD_RE, 1, kJoined, kAnyone, &Table::OnUserRecordRe},
    {session::CS_USERMEDAL, 1, kJoined, kAnyone, &Table::OnUserMedal},
    {session::CS_CHAT, 1, kJoined, kAnyone, &Table::OnChat},
    {session::CS_DEALCARDOVER, 1, Bit(Phase::kDealing), kSeated, &Table::OnDealCardOver},
    {session::CS_PASS, 2, Bit(Phase::kPlaying), kSeated, &Table::OnPass},
    {session::CS_DROPCARD, 3, Bit(Phase::kPlaying), kSeated, &Table::OnDropCard},
    {session::CS_SCOREOVER, 0, Bit(Phase::kScoring), kSeated, &Table::OnScoreOver},
    {session::CS_READYRESTART, 0, Bit(Phase::kOver), kSeated, &Table::OnReadyRestart},
    {session::CS_AUTO, 0, kJoined, kSeated, &Table::OnAuto},
    {session::CS_PAUSE, 0, kJoined, kSeated, &Table::OnPause},
    {session::CS_PHRASE, 5, kJoined, kAnyone, &Table::OnPhrase},
    {session::CS_TONE, 1, kJoined, kAnyone, &Table::OnTone},
    {session::CS_KEEPALIVE, 0, kJoined | Bit(Phase::kLogin), kAnyone, &Table::OnKeepAlive},
    {session::CS_MIRACLE, 2, kJoined, kAnyone, &Table::OnMiracle},
    {session::CS_EFFECTDELAY, 1, kJoined, kSeated, &Table::OnEffectDelay},
    {session::CS_PHRASE_CONTINUE, 3, kJoined, kAnyone, &Table::OnPhraseVoice},
    {session::CS_PHRASE_EXCHANGE, 3, kJoined, kAnyone, &Table::OnPhraseVoice},
    {session::CS_EMOTION, 2, kJoined, kAnyone, &Table::OnEmotion},
    {session::CS_ACKNOWLEDGE, 1, kJoined, kAnyone, &Table::OnLogOnly},
    {session::CS_CLOSECONNECT, 0, kJoined, kAnyone, &Table::OnLogOnly},
    {session::CS_ACCEPT, 1, Bit(Phase::kStarting) | Bit(Phase::kOver), kSeated, &Table::OnApprove},
    {session::CS_REJECT, 1, Bit(Phase::kStarting) | Bit(Phase::kOver), kSeated, &Table::OnTurnAway},
    {session::CS_KICKOUT, 1, Bit(Phase::kStarting) | Bit(Phase::kOver), kSeated,
     &Table::OnTurnAway},
};

// The clock and the output are kept as references and must outlive the table. The cast is seated
// at once, so an empty table already has its computer players and, where there is one, its guest
// chief.
Table::Table(const TableOptions& defaults, uint32_t seed, const ServerClock& clock,
             TableOutput& out)
    : m_Defaults(defaults), m_Options(defaults), m_Random(seed), m_Clock(clock), m_Out(out) {
    SeatCast();
}

// Admission only reserves the place and the uid. The person receives nothing until the login line
// sets logged_in.
int Table::Admit(int conn, const std::string& uid, bool create) {
    const int busy = create ? REFUSE_CREATE_FAILED : REFUSE_TABLE_FULL;
    if (m_Phase == Phase::kEmpty) {
        // The last creator's note and rules were written into m_Options, so the defaults come back
        // first; SeatCast reads the cast from them and has to run after this.
        m_Options = m_Defaults;
        SeatCast();
        // The cast just seated may already hold this uid. The phase is still kEmpty here, so a
        // refusal leaves the table open to the next person.
        if (FindPlayer(uid) != nullptr) return create ? REFUSE_CREATE_FAILED : REFUSE_NO_MORE_JOIN;
        if (m_Options.cast.viewer) {
            MakePerson(m_Viewers.emplace_back(), conn, uid);
        } else {
            MakePerson(m_Players[0], conn, uid);
        }
        m_Creator = create;
        m_NoteReceived = false;
        m_Phase = Phase::kLogin;
        // No time limit runs while the login line is awaited.
        m_Deadline = -1;
        return 0;
    }
    // More watchers come to a table that plays itself, once it is open.
    if (!m_Options.cast.viewer || create || m_Phase == Phase::kLogin || m_Phase == Phase::kOptions)
        return busy;
    // A uid is the key for records, medals and approvals, so two people at the table may not share
    // one, even if the first has not logged in yet.
    if (FindPlayer(uid) != nullptr) return REFUSE_NO_MORE_JOIN;
    MakePerson(m_Viewers.emplace_back(), conn, uid);
    return 0;
}

// A connection that belongs to nobody at the table changes nothing.
void Table::Leave(int conn) {
    if (m_Phase == Phase::kEmpty) return;
    if (PersonSeated() && m_Players[0].conn == conn) {
        m_Out.Note("the person left; the table is empty again");
        m_Phase = Phase::kEmpty;
        m_Deadline = -1;
        m_Paused = false;
        // Puts the starting cast back and clears the guests' pending join and approval times, so
        // nothing of the old table falls due on the empty one.
        SeatCast();
        return;
    }
    const auto viewer = std::find_if(m_Viewers.begin(), m_Viewers.end(),
                                     [&](const Player& p) { return p.conn == conn; });
    if (viewer == m_Viewers.end()) return;
    // Both values are copied before the erase, which makes the iterator invalid.
    const std::string uid = viewer->uid;
    const bool announced = viewer->logged_in;
    m_Viewers.erase(viewer);
    // A watcher who leaves before the table opened leaves it empty; later the table goes on.
    if (m_Phase == Phase::kLogin || m_Phase == Phase::kOptions) {
        m_Out.Note("the watcher left before the table opened; the table is empty again");
        // Admit lets no second watcher in during these two phases, so the one who left was the
        // only one.
        m_Phase = Phase::kEmpty;
        m_Deadline = -1;
        SeatCast();
        return;
    }
    m_Out.Note("the watcher " + uid + " left");
    // The others heard of this watcher only at the login, so one who never logged in leaves
    // without a line.
    if (announced) SendAll(ServerLine(session::SC_PLAYERLEAVE).Field(uid).str());
}

// Finds the sender, parses the line, then checks login, seat, phase and field count in that order;
// the first check that fails gives the reason in the note. For example, a watcher's CS_PASS sent
// before the login is noted as "before the login", not as a watcher's line.
void Table::OnLine(int conn, const std::string& raw) {
    Player* sender = m_Phase == Phase::kEmpty ? nullptr : PersonAt(conn);
    if (sender == nullptr) {
        Refuse("not from a person at the table", raw);
        return;
    }
    ProtocolLine line;
    if (!line.Parse(raw.data(), raw.size())) {
        Refuse("too long", raw);
        return;
    }
    for (const Handler& handler : kHandlers) {
        if (handler.kind != line.Kind()) continue;
        // These two kinds are let through before the login; without the exception nobody could log
        // in.
        const bool login =
            handler.kind == session::CS_LOGINPLAYER || handler.kind == session::CS_KEEPALIVE;
        if (!sender->logged_in && !login) {
            Refuse("before the login", raw);
        } else if (handler.senders == kSeated && sender != &m_Players[0]) {
            Refuse("a watcher's line does not count", raw);
        } else if ((handler.phases & Bit(m_Phase)) == 0) {
            Refuse("not now", raw);
        } else if (line.Count() < handler.min_fields) {
            Refuse("fields missing", raw);
        } else {
            // The pointer may lead into m_Viewers, whose elements move when the vector changes. It
            // is therefore set only for the length of the call, and a handler must not add or
            // remove watchers while it uses it.
            m_Sender = sender;
            (this->*handler.handle)(line, raw);
            m_Sender = nullptr;
        }
        return;
    }
    // Reached only when no row has the line's kind.
    Refuse(line.Kind() == 0 ? "malformed" : "not served at this table", raw);
}

// Writes a note and nothing more: the client gets no answer, and the caller goes on unless it
// returns by itself. OnNote relies on that to reject one value and still take the others.
void Table::Refuse(const std::string& why, const std::string& raw) {
    m_Out.Note("ignored (" + why + "): " + raw);
}

// Guests, computer players and persons not yet logged in are skipped silently, so callers may pass
// any player without checking.
void Table::SendTo(const Player& to, const std::string& line) {
    if (to.kind == PlayerKind::kPerson && to.conn >= 0 && to.logged_in) m_Out.SendTo(to.conn, line);
}

void Table::SendAll(const std::string& line) {
    SendPerson(line);
    SendViewers(line);
}

void Table::SendPerson(const std::string& line) {
    SendTo(m_Players[0], line);
}

void Table::SendViewers(const std::string& line) {
    for (const Player& viewer : m_Viewers) SendTo(viewer, line);
}

Player* Table::PersonAt(int conn) {
    if (PersonSeated() && m_Players[0].conn == conn) return &m_Players[0];
    for (Player& viewer : m_Viewers) {
        if (viewer.conn == conn) return &viewer;
    }
    return nullptr;
}

// Watchers count from their admission, before any login, while a guest's seat counts only once the
// guest is present.
Player* Table::FindPlayer(const std::string& uid) {
    for (Player& player : m_Players) {
        if (player.present && player.uid == uid) return &player;
    }
    for (Player& viewer : m_Viewers) {
        if (viewer.uid == uid) return &viewer;
    }
    return nullptr;
}

// Searches the seat map backwards, since the person is always player 0 but may sit anywhere: with
// the map {2, 0, 3, 1} the result is seat 1. At a watched table it is -1, which matches no seat.
int Table::PersonSeat() const {
    if (!PersonSeated()) return -1;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (m_SeatToPlayer[seat] == 0) return seat;
    }
    return -1;
}

bool Table::PlaysItself(int seat) const {
    return m_Players[m_SeatToPlayer[seat]].ServerPlays() || m_AutoPlay[seat];
}

session::PlayContext Table::ContextOf(int seat) const {
    session::PlayContext context;
    // The context points at the table's own last play, so it follows m_Last as the trick goes on
    // and must not outlive the table.
    context.last = &m_Last;
    context.must_hold_lowest = m_FirstLead;
    // Set when the next seat holds exactly one card.
    context.guard_last_card = m_Hands[NextSeat(seat)].size() == 1;
    context.no_payall = m_Options.rules[RULE_NO_PAYALL] == 1;
    return context;
}

// ---- Lines of the opening ----

namespace {

std::string UserBasicLine(const Player& p) {
    return session::UserBasicLine(p.uid, p.record.BasicRecord, p.tone);
}

std::string UserRecordLine(int kind, const Player& p) {
    return session::UserRecordLine(kind, p.uid, p.record.Record);
}

std::string UserMedalLine(const Player& p) {
    return session::UserMedalLine(p.uid, p.medals);
}

}  // namespace

// The fields of the line are not read; who the sender is was settled by Admit.
void Table::OnLogin(const ProtocolLine&, const std::string& raw) {
    if (m_Sender->logged_in) return Refuse("logged in already", raw);
    // Has to come before the opening is sent: SendTo drops lines to anyone not logged in, and
    // Listed would leave this watcher out of the list.
    m_Sender->logged_in = true;
    if (m_Phase != Phase::kLogin) {
        // A watcher who comes to the open table: its opening, and the others hear of it.
        SendOpeningTo(*m_Sender);
        // The newcomer is excepted because the list in its own opening already names it.
        Announce(*m_Sender, ROLE_VIEWER, m_Sender->conn);
        return;
    }
    // A creator still has to send its note and rules, so a deadline is set for that wait. Anyone
    // else gets the opening at once with the default settings.
    if (m_Creator) {
        m_Phase = Phase::kOptions;
        m_Deadline = Now() + m_Options.timing.options_wait;
        return;
    }
    SendOpening();
}

void Table::OnNote(const ProtocolLine& line, const std::string& raw) {
    TableSettings& s = m_Options.settings;
    // Judges each field alone: with 25 rounds the default rounds stay, since the limit is 20,
    // while a valid stake in the same line is still taken.
    auto take = [&](int field, int low, int high, int& into) {
        const int value = line.Int(field);
        if (value >= low && value <= high) {
            into = value;
        } else {
            Refuse("option " + std::to_string(field) + " out of range, default kept", raw);
        }
    };
    take(1, 0, 1, s.game_type);
    take(2, 1, 1000000, s.stake);
    take(3, 1, 20, s.rounds);
    take(4, 1, 600, s.seconds);
    take(5, 0, 9, s.net);
    take(6, 0, 1, s.view);
    std::array<int, 3> steps{};
    for (int i = 0; i < 3; ++i) steps[i] = line.Int(7 + i);
    // The three steps must rise strictly and are taken together or not at all: 4 4 8 fails at the
    // second comparison and leaves all three defaults.
    if (steps[0] >= 1 && steps[0] < steps[1] && steps[1] < steps[2] && steps[2] <= kStepOff) {
        s.steps = steps;
    } else {
        Refuse("multiplier steps out of order, defaults kept", raw);
    }
    // Skips the kind and nine fields, so the text begins at the tenth, the table name.
    std::string name = TextFrom(raw, 10);
    name = name.substr(0, name.find(' '));
    // The cut at the first blank has to come before this, or a name of several words would lose
    // all but its first. The removal of control bytes has to come after it, because 0x03 is below
    // 0x20 and would vanish instead of becoming a blank.
    std::replace(name.begin(), name.end(), '\x03', ' ');
    // Other control bytes have no place in a name that every client shows.
    name.erase(std::remove_if(name.begin(), name.end(),
                              [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
               name.end());
    // A name with nothing left keeps the default.
    if (!name.empty()) s.table_name = CutText(name, 64);
    m_NoteReceived = true;
}

// Field 1 is the count and rule r stands in field r + 2, so the nine rules fill fields 2 to 10.
// This line also ends the option phase, so a note sent after it is refused as "not now".
void Table::OnRuleOption(const ProtocolLine& line, const std::string& raw) {
    if (line.Int(1) != kRuleCount) {
        Refuse("rule count is not 9", raw);
        // The phase stays kOptions, so the creator may send the rules again.
        return;
    }
    // Any value other than 1 switches the rule off.
    for (int rule = 0; rule < kRuleCount; ++rule)
        m_Options.rules[rule] = line.Int(rule + 2) == 1 ? 1 : 0;
    // Only noted: the table opens all the same, with the settings it has.
    if (!m_NoteReceived) Refuse("rules before the note", raw);
    SendOpening();
}

void Table::SendOpening() {
    // No more than one watcher can be there before the table opens, so the first is enough. At a
    // watched table player 0 is a guest or a computer player, which the test of its kind leaves
    // out.
    for (Player* person : {&m_Players[0], m_Viewers.empty() ? nullptr : &m_Viewers[0]}) {
        if (person != nullptr && person->kind == PlayerKind::kPerson) SendOpeningTo(*person);
    }
    m_Phase = Phase::kStarting;
    // CheckReady arms the start only when the deadline is below 0, so a leftover options deadline
    // would stand in for the start delay. It also acts only in kStarting, which is why the phase
    // is set first.
    m_Deadline = -1;
    // The guests who are not there yet join one by one; a guest chief lets the person sit.
    for (const Player& p : m_Players) {
        if (p.IsGuest() && !p.present) {
            // One moment serves all missing guests; GuestJoins seats one and sets it again while
            // others are missing.
            m_GuestJoinAt = Now() + m_Options.timing.guest_delay;
            break;
        }
    }
    if (m_Options.settings.game_type == 1 && PersonSeated() && !ClientIsChief()) {
        // Keeps Ready false until ChiefAccepts runs, so the game cannot start before the approval.
        m_Players[0].approved = false;
        m_AcceptAt = Now() + m_Options.timing.accept_delay;
    }
    CheckReady();
}

// Player type first; settings and rules before the chief; the chief before the list (which
// holds the receiver); each listed player's basic record, medals and record; and at a
// running game the seats and the round so far.
void Table::SendOpeningTo(const Player& to) {
    const TableSettings& s = m_Options.settings;
    // Compares addresses, so the caller must pass the player stored in the table; a copy of player
    // 0 would be taken for a watcher.
    const bool viewer = &to != &m_Players[0];
    SendTo(to, ServerLine(session::SC_PLAYERTYPE).Int(viewer ? 1 : 0).Int(0).str());
    SendTo(to, ServerLine(session::SC_SERVERINFO)
                   .Int(s.game_type)
                   .Int(s.stake)
                   .Int(s.rounds)
                   .Int(s.seconds)
                   .Int(s.net)
                   .Int(s.view)
                   .Int(s.steps[0])
                   .Int(s.steps[1])
                   .Int(s.steps[2])
                   .Name(s.table_name)
                   .Field(s.room_name)
                   .Int(s.flags)
                   .str());
    ServerLine rules(session::SC_RULEOPTIONINFO);
    for (int rule : m_Options.rules) rules.Int(rule);
    SendTo(to, rules.str());
    SendTo(to, ServerLine(session::SC_CHIEF).Field(m_Players[m_Chief].uid).str());
    const std::vector<const Player*> listed = Listed();
    // The role constants serve as indexes here, so they must stay within 0 to 2.
    std::array<int, 3> counts{};
    for (const Player* p : listed) {
        const int role = p->kind == PlayerKind::kComputer     ? ROLE_COMPUTER
                         : p == &m_Players[0] || p->IsGuest() ? ROLE_SEATED
                                                              : ROLE_VIEWER;
        ++counts[role];
    }
    ServerLine list(session::SC_PLAYERLIST);
    // The counts follow the order of the groups in Listed: seated, watching, computer. Change both
    // together, or the counts no longer match the names after them.
    list.Int(counts[ROLE_SEATED]).Int(counts[ROLE_VIEWER]).Int(counts[ROLE_COMPUTER]);
    for (const Player* p : listed) list.Field(p->uid).Field(p->name);
    SendTo(to, list.str());
    for (const Player* p : listed) {
        SendTo(to, UserBasicLine(*p));
        SendTo(to, UserMedalLine(*p));
        SendTo(to, UserRecordLine(session::SC_USERRECORD, *p));
    }
    // Sends nothing at the first opening, when the phase is still kLogin or kOptions.
    SendRunningGame(to);
}

// The roster as SC_PLAYERLIST gives it: the seated players (persons and guests who are
// there), the watchers who have logged in, then the computer players.
std::vector<const Player*> Table::Listed() const {
    std::vector<const Player*> listed;
    for (const Player& p : m_Players) {
        if (p.kind != PlayerKind::kComputer && p.present) listed.push_back(&p);
    }
    for (const Player& p : m_Viewers) {
        if (p.logged_in) listed.push_back(&p);
    }
    for (const Player& p : m_Players) {
        if (p.kind == PlayerKind::kComputer) listed.push_back(&p);
    }
    return listed;
}

// A newcomer's join line and records, to every person but the newcomer.
void Table::Announce(const Player& p, int role, int except_conn) {
    const std::vector<std::string> lines = {
        ServerLine(session::SC_PLAYERJOIN).Field(p.uid).Field(p.name).Int(role).str(),
        UserBasicLine(p), UserMedalLine(p), UserRecordLine(session::SC_USERRECORD, p)};
    auto send = [&](const Player& person) {
        // SendTo needs a connection of 0 or more, so the -1 that GuestJoins passes leaves out
        // nobody who could receive the lines.
        if (person.conn == except_conn) return;
        for (const std::string& line : lines) SendTo(person, line);
    };
    send(m_Players[0]);
    for (const Player& viewer : m_Viewers) send(viewer);
}

// A watcher who comes while a game runs: the seats with their marks, then the round.
void Table::SendRunningGame(const Player& to) {
    if (m_Phase != Phase::kDealing && m_Phase != Phase::kPlaying && m_Phase != Phase::kScoring)
        return;
    ServerLine seats(session::SC_LISTSEAT);
    seats.Int(1);
    for (int seat = 0; seat < kSeats; ++seat) {
        // A pause outranks automatic play when both hold for the person's seat.
        const int state = m_Paused && seat == PersonSeat() ? kSeatPaused
                          : m_AutoPlay[seat]               ? kSeatAuto
                                                           : 0;
        seats.Field(m_Players[m_SeatToPlayer[seat]].uid).Int(state);
    }
    SendTo(to, seats.str());
    ServerLine round(session::SC_TABLEINFO);
    // The number of cut cards goes before the cards, so with three hands cut the line holds the
    // hand, 3 and the three cards.
    round.Int(m_Hand).Int(static_cast<int>(m_Cuts.size()));
    for (int cut : m_Cuts) round.Int(cut);
    SendTo(to, round.str());
}

void Table::OnGameStart(const ProtocolLine&, const std::string& raw) {
    if (!ClientIsChief()) return Refuse("not the chief", raw);
    // WaitsForChief keeps the server from starting a game when no computer player is seated, so
    // there this line is what starts it. With computer players seated, a ready chief may use it to
    // start before the start delay has run out.
    if (!Ready()) return Refuse("not everyone sits and is approved", raw);
    StartGame();
}

void Table::OnUserRecord(const ProtocolLine& line, const std::string& raw) {
    // Anyone at the table can be looked up, computer players included; the answer goes to the
    // asker alone.
    if (const Player* p = FindPlayer(line.Text(1))) {
        SendTo(*m_Sender, UserRecordLine(session::SC_USERRECORD, *p));
    } else {
        Refuse("unknown uid", raw);
    }
}

void Table::OnUserRecordRe(const ProtocolLine& line, const std::string& raw) {
    if (const Player* p = FindPlayer(line.Text(1))) {
        SendTo(*m_Sender, UserRecordLine(session::SC_USERRECORD_RE, *p));
    } else {
        Refuse("unknown uid", raw);
    }
}

void Table::OnUserMedal(const ProtocolLine& line, const std::string& raw) {
    if (const Player* p = FindPlayer(line.Text(1))) {
        SendTo(*m_Sender, UserMedalLine(*p));
    } else {
        Refuse("unknown uid", raw);
    }
}

// ---- Talk ----

void Table::OnChat(const ProtocolLine&, const std::string& raw) {
    if (m_Options.settings.flags & FLAG_NO_CHAT) {
        Refuse("chat is off at this table", raw);
        return;
    }
    const std::string text = TextFrom(raw, 1);
    // A text of nothing but blanks counts as empty.
    if (text.find_first_not_of(' ') == std::string::npos) {
        Refuse("empty chat", raw);
        return;
    }
    // Built once just to measure it. The text gets what the head and the joining blank leave: a
    // head of 20 bytes gives CutText a limit of 979.
    const std::string head = ServerLine(session::SC_CHAT).Field(m_Sender->uid).str();
    SendAll(ServerLine(session::SC_CHAT)
                .Field(m_Sender->uid)
                .Text(CutText(text, kMaxServerLine - head.size() - 1))
                .str());
}

// The uid and the tone come from the stored sender, not from the line, so nobody can speak under
// another's name. The last two values are clamped rather than refused: 7 goes out as 3 and -1 as
// 0.
void Table::OnPhrase(const ProtocolLine& line, const std::string&) {
    const Player& me = *m_Sender;
    SendAll(ServerLine(session::SC_PHRASE)
                .Field(me.uid)
                .Int(line.Int(2) == 1 ? 1 : 0)
                .Int(me.tone)
                .Int(std::clamp(line.Int(4), 0, 3))
                .Int(std::clamp(line.Int(5), 0, 3))
                .str());
}

// Serves two client kinds, which differ only in the server kind that goes out.
void Table::OnPhraseVoice(const ProtocolLine& line, const std::string&) {
    const int kind = line.Kind() == session::CS_PHRASE_CONTINUE ? session::SC_PHRASE_CONTINUE
                                                                : session::SC_PHRASE_EXCHANGE;
    const Player& me = *m_Sender;
    SendAll(ServerLine(kind).Field(me.uid).Int(line.Int(2) == 1 ? 1 : 0).Int(me.tone).str());
}

void Table::OnTone(const ProtocolLine& line, const std::string& raw) {
    const int tone = line.Int(1);
    if (tone < 0 || tone > 3) {
        Refuse("tone out of range", raw);
        return;
    }
    // Kept on the player, so later phrases and the basic record sent to newcomers carry the new
    // tone.
    m_Sender->tone = tone;
    SendAll(ServerLine(session::SC_TONE).Field(m_Sender->uid).Int(tone).str());
}

void Table::OnMiracle(const ProtocolLine& line, const std::string& raw) {
    const int index = line.Int(2);
    if (index < 0 || index >= kMiracleCount) {
        Refuse("special effect out of range", raw);
        return;
    }
    SendAll(ServerLine(session::SC_MIRACLE).Field(m_Sender->uid).Int(index).str());
}

void Table::OnEmotion(const ProtocolLine& line, const std::string& raw) {
    const std::string head =
        ServerLine(session::SC_EMOTION).Field(m_Sender->uid).Int(line.Int(2)).str();
    const std::string text = TextFrom(raw, 3);
    // The text is optional, as the handler table asks for only two fields; without one the head
    // goes out alone.
    if (text.empty()) {
        SendAll(head);
    } else {
        SendAll(head + " " + CutText(text, kMaxServerLine - head.size() - 1));
    }
}

// Does nothing, but its row in the table keeps the line from being noted as not served.
void Table::OnKeepAlive(const ProtocolLine&, const std::string&) {}

void Table::OnLogOnly(const ProtocolLine&, const std::string&) {}

void Table::OnEffectDelay(const ProtocolLine&, const std::string& raw) {
    // A deadline below 0 means no timer is running, and adding to it would make up a false one.
    // The flag lets the time be lengthened once until it is cleared.
    if (m_Phase != Phase::kPlaying || m_Paused || m_EffectDelayed || m_Deadline < 0) {
        Refuse("no turn to lengthen", raw);
        return;
    }
    m_EffectDelayed = true;
    // Adds to the running deadline instead of counting from now: a turn due at 10000 with a delay
    // of 3000 is due at 13000, whenever the line arrives.
    m_Deadline += m_Options.timing.effect_delay;
}

}  // namespace zorvik_server
