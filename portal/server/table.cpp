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

constexpr int kMiracleCount = 27;
// A server line stays well inside the session library's receive buffer.
constexpr std::size_t kMaxServerLine = 1000;

// The computer players and their records: one has left many games early, which earns it
// the client's mark 9999.
struct ComputerSeat {
    const char* uid;
    const char* name;
    int face;
    int kvxnum;
    int money;
    int games, wins, losses, left_early;
    const char* last_ten;
    std::vector<int> medals;
};
const ComputerSeat kComputers[] = {
    {"cpu_east", "電腦小東", 6, 9001, 250000, 120, 60, 58, 2, "1211213121", {102, 105, 110}},
    {"cpu_north", "電腦小北", 3, 9002, 80000, 40, 14, 18, 8, "2242121422", {106}},
    {"cpu_west", "電腦小西", 13, 9003, 150000, 75, 35, 39, 1, "3121122112", {101, 109, 112}},
};

// The free text of a client line from field `field` to the end: the fields before it are
// split at runs of blanks, and the one blank after the last of them ends it.
std::string TextFrom(const std::string& raw, int field) {
    std::size_t pos = 0;
    for (int token = 0; token < field; ++token) {  // the kind, then field - 1 fields
        while (pos < raw.size() && raw[pos] == ' ') ++pos;
        while (pos < raw.size() && raw[pos] != ' ') ++pos;
    }
    if (pos < raw.size()) ++pos;
    return pos < raw.size() ? raw.substr(pos) : std::string();
}

}  // namespace

// Phases in which a handler acts: a bit per Phase.
constexpr unsigned Bit(Phase phase) {
    return 1u << static_cast<unsigned>(phase);
}
constexpr unsigned kJoined = Bit(Phase::kOptions) | Bit(Phase::kStarting) | Bit(Phase::kDealing) |
                             Bit(Phase::kPlaying) | Bit(Phase::kScoring) | Bit(Phase::kOver);

struct Table::Handler {
    int kind;
    int min_fields;  // fields after the kind
    unsigned phases;
    void (Table::*handle)(const ProtocolLine&, const std::string&);
};

const Table::Handler Table::kHandlers[] = {
    {session::CS_LOGINPLAYER, 1, Bit(Phase::kLogin), &Table::OnLogin},
    {session::CS_NOTE, 10, Bit(Phase::kOptions), &Table::OnNote},
    {session::CS_RULEOPTION, 10, Bit(Phase::kOptions), &Table::OnRuleOption},
    {session::CS_GAMESTART, 0, Bit(Phase::kStarting), &Table::OnGameStart},
    {session::CS_USERRECORD, 1, kJoined, &Table::OnUserRecord},
    {session::CS_USERRECORD_RE, 1, kJoined, &Table::OnUserRecordRe},
    {session::CS_USERMEDAL, 1, kJoined, &Table::OnUserMedal},
    {session::CS_CHAT, 1, kJoined, &Table::OnChat},
    {session::CS_DEALCARDOVER, 1, Bit(Phase::kDealing), &Table::OnDealCardOver},
    {session::CS_PASS, 2, Bit(Phase::kPlaying), &Table::OnPass},
    {session::CS_DROPCARD, 3, Bit(Phase::kPlaying), &Table::OnDropCard},
    {session::CS_SCOREOVER, 0, Bit(Phase::kScoring), &Table::OnScoreOver},
    {session::CS_READYRESTART, 0, Bit(Phase::kOver), &Table::OnReadyRestart},
    {session::CS_AUTO, 0, kJoined, &Table::OnAuto},
    {session::CS_PAUSE, 0, kJoined, &Table::OnPause},
    {session::CS_PHRASE, 5, kJoined, &Table::OnPhrase},
    {session::CS_TONE, 1, kJoined, &Table::OnTone},
    {session::CS_KEEPALIVE, 0, kJoined | Bit(Phase::kLogin), &Table::OnKeepAlive},
    {session::CS_MIRACLE, 2, kJoined, &Table::OnMiracle},
    {session::CS_EFFECTDELAY, 1, kJoined, &Table::OnEffectDelay},
    {session::CS_PHRASE_CONTINUE, 3, kJoined, &Table::OnPhraseVoice},
    {session::CS_PHRASE_EXCHANGE, 3, kJoined, &Table::OnPhraseVoice},
    {session::CS_EMOTION, 2, kJoined, &Table::OnEmotion},
    {session::CS_ACKNOWLEDGE, 1, kJoined, &Table::OnLogOnly},
    {session::CS_CLOSECONNECT, 0, kJoined, &Table::OnLogOnly},
};

Table::Table(const TableOptions& defaults, uint32_t seed, const ServerClock& clock,
             TableOutput& out)
    : m_Defaults(defaults), m_Options(defaults), m_Random(seed), m_Clock(clock), m_Out(out) {
    ResetPlayers();
}

void Table::ResetPlayers() {
    m_Players = {};
    for (int i = 0; i < 3; ++i) {
        const ComputerSeat& c = kComputers[i];
        Player& bot = m_Players[i + 1];
        bot.uid = c.uid;
        bot.name = c.name;
        bot.tone = i % 4;
        session::ZorvikDB::Basic& basic = bot.record.BasicRecord;
        basic = {.uid = c.uid, .nickname = c.name, .kvxnum = c.kvxnum, .face = c.face};
        session::ZorvikDB::Game& game = bot.record.Record;
        game.money = c.money;
        game.games = c.games;
        game.win = c.wins;
        game.lose = c.losses;
        game.disconnect = c.left_early;
        game.winlose_10 = c.last_ten;
        game.title = "電腦";
        bot.medals = c.medals;
    }
    m_SeatToPlayer = {0, 1, 2, 3};
}

int Table::Admit(int conn, const std::string& uid, bool create) {
    const int busy = create ? REFUSE_CREATE_FAILED : REFUSE_TABLE_FULL;
    if (m_Phase != Phase::kEmpty) return busy;
    for (const ComputerSeat& computer : kComputers) {
        if (uid == computer.uid) return create ? REFUSE_CREATE_FAILED : REFUSE_NO_MORE_JOIN;
    }
    m_Options = m_Defaults;
    ResetPlayers();
    Player& person = m_Players[0];
    person.uid = uid;
    person.name = uid;
    person.bot = false;
    person.conn = conn;
    const PersonProfile& profile = m_Options.person;
    person.record.BasicRecord = {.uid = uid,
                                 .nickname = uid,
                                 .kvxnum = profile.kvxnum,
                                 .face = profile.face,
                                 .clothe = profile.clothing};
    session::ZorvikDB::Game& game = person.record.Record;
    game.money = profile.money;
    game.games = profile.games;
    game.win = profile.wins;
    game.lose = profile.losses;
    game.disconnect = profile.left_early;
    game.winlose_10 = profile.last_ten;
    game.title = profile.title;
    person.medals = profile.medals;
    std::sort(person.medals.begin(), person.medals.end());
    m_Creator = create;
    m_NoteReceived = false;
    m_Phase = Phase::kLogin;
    m_Deadline = -1;
    return 0;
}

void Table::Leave(int conn) {
    if (m_Phase == Phase::kEmpty || m_Players[0].conn != conn) return;
    m_Out.Note("the person left; the table is empty again");
    m_Phase = Phase::kEmpty;
    m_Deadline = -1;
    m_Paused = false;
    ResetPlayers();
}

void Table::OnLine(int conn, const std::string& raw) {
    if (m_Phase == Phase::kEmpty || m_Players[0].conn != conn) {
        Refuse("not from the seated person", raw);
        return;
    }
    ProtocolLine line;
    if (!line.Parse(raw.data(), raw.size())) {
        Refuse("too long", raw);
        return;
    }
    for (const Handler& handler : kHandlers) {
        if (handler.kind != line.Kind()) continue;
        if ((handler.phases & Bit(m_Phase)) == 0) {
            Refuse("not now", raw);
        } else if (line.Count() < handler.min_fields) {
            Refuse("fields missing", raw);
        } else {
            (this->*handler.handle)(line, raw);
        }
        return;
    }
    Refuse(line.Kind() == 0 ? "malformed" : "not served at this table", raw);
}

void Table::Refuse(const std::string& why, const std::string& raw) {
    m_Out.Note("ignored (" + why + "): " + raw);
}

void Table::SendAll(const std::string& line) {
    for (const Player& player : m_Players) {
        if (!player.bot && player.conn >= 0) m_Out.SendTo(player.conn, line);
    }
}

void Table::SendPerson(const std::string& line) {
    if (m_Players[0].conn >= 0) m_Out.SendTo(m_Players[0].conn, line);
}

Player* Table::FindPlayer(const std::string& uid) {
    for (Player& player : m_Players) {
        if (player.uid == uid) return &player;
    }
    return nullptr;
}

int Table::PersonSeat() const {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (m_SeatToPlayer[seat] == 0) return seat;
    }
    return -1;
}

bool Table::PlaysItself(int seat) const {
    return m_Players[m_SeatToPlayer[seat]].bot || m_AutoPlay[seat];
}

session::PlayContext Table::ContextOf(int seat) const {
    session::PlayContext context;
    context.last = &m_Last;
    context.must_hold_lowest = m_FirstLead;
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

void Table::OnLogin(const ProtocolLine&, const std::string&) {
    if (m_Creator) {
        m_Phase = Phase::kOptions;
        m_Deadline = Now() + m_Options.timing.options_wait;
        return;
    }
    SendOpening();
}

void Table::OnNote(const ProtocolLine& line, const std::string& raw) {
    TableSettings& s = m_Options.settings;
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
    if (steps[0] >= 1 && steps[0] < steps[1] && steps[1] < steps[2] && steps[2] <= kStepOff) {
        s.steps = steps;
    } else {
        Refuse("multiplier steps out of order, defaults kept", raw);
    }
    std::string name = TextFrom(raw, 10);
    name = name.substr(0, name.find(' '));
    std::replace(name.begin(), name.end(), '\x03', ' ');
    // Other control bytes have no place in a name that every client shows.
    name.erase(std::remove_if(name.begin(), name.end(),
                              [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
               name.end());
    if (!name.empty()) s.table_name = CutText(name, 64);
    m_NoteReceived = true;
}

void Table::OnRuleOption(const ProtocolLine& line, const std::string& raw) {
    if (line.Int(1) != kRuleCount) {
        Refuse("rule count is not 9", raw);
        return;
    }
    for (int rule = 0; rule < kRuleCount; ++rule)
        m_Options.rules[rule] = line.Int(rule + 2) == 1 ? 1 : 0;
    if (!m_NoteReceived) Refuse("rules before the note", raw);
    SendOpening();
}

void Table::SendOpening() {
    const TableSettings& s = m_Options.settings;
    SendPerson(ServerLine(session::SC_PLAYERTYPE).Int(0).Int(0).str());
    SendPerson(ServerLine(session::SC_SERVERINFO)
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
    SendPerson(rules.str());
    SendPerson(ServerLine(session::SC_CHIEF).Field(m_Players[0].uid).str());
    ServerLine list(session::SC_PLAYERLIST);
    list.Int(1).Int(0).Int(kSeats - 1);
    for (const Player& p : m_Players) list.Field(p.uid).Field(p.name);
    SendPerson(list.str());
    for (const Player& p : m_Players) {
        SendPerson(UserBasicLine(p));
        SendPerson(UserMedalLine(p));
        SendPerson(UserRecordLine(session::SC_USERRECORD, p));
    }
    m_Phase = Phase::kStarting;
    m_Deadline = Now() + m_Options.timing.start_delay;
}

void Table::OnGameStart(const ProtocolLine&, const std::string&) {
    StartGame();
}

void Table::OnUserRecord(const ProtocolLine& line, const std::string& raw) {
    if (const Player* p = FindPlayer(line.Text(1))) {
        SendPerson(UserRecordLine(session::SC_USERRECORD, *p));
    } else {
        Refuse("unknown uid", raw);
    }
}

void Table::OnUserRecordRe(const ProtocolLine& line, const std::string& raw) {
    if (const Player* p = FindPlayer(line.Text(1))) {
        SendPerson(UserRecordLine(session::SC_USERRECORD_RE, *p));
    } else {
        Refuse("unknown uid", raw);
    }
}

void Table::OnUserMedal(const ProtocolLine& line, const std::string& raw) {
    if (const Player* p = FindPlayer(line.Text(1))) {
        SendPerson(UserMedalLine(*p));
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
    if (text.find_first_not_of(' ') == std::string::npos) {
        Refuse("empty chat", raw);
        return;
    }
    const std::string head = ServerLine(session::SC_CHAT).Field(m_Players[0].uid).str();
    SendAll(ServerLine(session::SC_CHAT)
                .Field(m_Players[0].uid)
                .Text(CutText(text, kMaxServerLine - head.size() - 1))
                .str());
}

void Table::OnPhrase(const ProtocolLine& line, const std::string&) {
    const Player& me = m_Players[0];
    SendAll(ServerLine(session::SC_PHRASE)
                .Field(me.uid)
                .Int(line.Int(2) == 1 ? 1 : 0)
                .Int(me.tone)
                .Int(std::clamp(line.Int(4), 0, 3))
                .Int(std::clamp(line.Int(5), 0, 3))
                .str());
}

void Table::OnPhraseVoice(const ProtocolLine& line, const std::string&) {
    const int kind = line.Kind() == session::CS_PHRASE_CONTINUE ? session::SC_PHRASE_CONTINUE
                                                                : session::SC_PHRASE_EXCHANGE;
    const Player& me = m_Players[0];
    SendAll(ServerLine(kind).Field(me.uid).Int(line.Int(2) == 1 ? 1 : 0).Int(me.tone).str());
}

void Table::OnTone(const ProtocolLine& line, const std::string& raw) {
    const int tone = line.Int(1);
    if (tone < 0 || tone > 3) {
        Refuse("tone out of range", raw);
        return;
    }
    m_Players[0].tone = tone;
    SendAll(ServerLine(session::SC_TONE).Field(m_Players[0].uid).Int(tone).str());
}

void Table::OnMiracle(const ProtocolLine& line, const std::string& raw) {
    const int index = line.Int(2);
    if (index < 0 || index >= kMiracleCount) {
        Refuse("special effect out of range", raw);
        return;
    }
    SendAll(ServerLine(session::SC_MIRACLE).Field(m_Players[0].uid).Int(index).str());
}

void Table::OnEmotion(const ProtocolLine& line, const std::string& raw) {
    const std::string head =
        ServerLine(session::SC_EMOTION).Field(m_Players[0].uid).Int(line.Int(2)).str();
    const std::string text = TextFrom(raw, 3);
    if (text.empty()) {
        SendAll(head);
    } else {
        SendAll(head + " " + CutText(text, kMaxServerLine - head.size() - 1));
    }
}

void Table::OnKeepAlive(const ProtocolLine&, const std::string&) {}

void Table::OnLogOnly(const ProtocolLine&, const std::string&) {}

void Table::OnEffectDelay(const ProtocolLine&, const std::string& raw) {
    if (m_Phase != Phase::kPlaying || m_Paused || m_EffectDelayed || m_Deadline < 0) {
        Refuse("no turn to lengthen", raw);
        return;
    }
    m_EffectDelayed = true;
    m_Deadline += m_Options.timing.effect_delay;
}

}  // namespace zorvik_server
