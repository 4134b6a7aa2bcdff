// Who is at the table: the person (seated or watching), the guests the server plays, who
// join one by one, are approved by a private table's chief (or turned away) and continue
// after a game by themselves, and the computer players in the seats left.
#include <algorithm>
#include <iterator>

#include "game_steps.h"
#include "server_line.h"
#include "session/protocol_kinds.h"
#include "session/protocol_line.h"
#include "table.h"

namespace zorvik_server {

using session::ProtocolLine;

namespace {

// A seated player the server keeps a record of: the computer players (one has left many
// games early, which earns it the client's mark 9999) and the guests.
struct Profile {
    const char* uid;
    const char* name;
    int face;
    int clothing;
    int kvxnum;
    int money;
    int games, wins, losses, left_early;
    const char* last_ten;
    const char* title;
    std::vector<int> medals;
};

// clang-format off
const Profile kComputers[] = {
    {"cpu_east", "電腦小東", 6, 0, 9001, 250000, 120, 60, 58, 2, "1211213121", "電腦", {102, 105, 110}},
    {"cpu_north", "電腦小北", 3, 0, 9002, 80000, 40, 14, 18, 8, "2242121422", "電腦", {106}},
    {"cpu_west", "電腦小西", 13, 0, 9003, 150000, 75, 35, 39, 1, "3121122112", "電腦", {101, 109, 112}},
    // Only a watched table without guests seats a fourth.
    {"cpu_south", "電腦小南", 10, 0, 9004, 120000, 66, 31, 33, 2, "1221131212", "電腦", {104, 111}},
};

// Guests: 1002 has an avatar list, 1003 and 1004 faces of their own in the stand-in
// resource libraries.
const Profile kGuests[] = {
    {"guest_lin", "林小華", 7, 23, 1003, 182000, 64, 30, 31, 3, "1212311212", "老手", {101, 104, 110}},
    {"guest_chen", "陳大明", 2, 15, 1004, 96000, 33, 15, 17, 1, "2121122121", "新手", {102}},
    {"guest_wang", "王美玲", 9, 41, 1002, 310000, 150, 80, 66, 4, "1111211312", "高手", {103, 105, 108, 111}},
    {"guest_chang", "張志強", 4, 8, 9101, 45000, 22, 9, 12, 1, "2214121", "新手", {106}},
    {"guest_li", "李雅婷", 14, 36, 9102, 128000, 58, 29, 27, 2, "1231121212", "老手", {107, 112}},
    {"guest_wu", "吳建宏", 11, 19, 9103, 205000, 91, 47, 42, 2, "1121212113", "高手", {101, 109}},
};
// clang-format on
static_assert(std::size(kComputers) == kSeats, "a computer player for every seat");

// The record and medals a player has from its profile (a computer player's, a guest's or
// the person's: the fields have the same names).
template <class AnyProfile>
void FillRecord(Player& p, const AnyProfile& profile) {
    p.record.BasicRecord = {.uid = p.uid,
                            .nickname = p.name,
                            .kvxnum = profile.kvxnum,
                            .face = profile.face,
                            .clothe = profile.clothing};
    session::ZorvikDB::Game& game = p.record.Record;
    game.money = profile.money;
    game.games = profile.games;
    game.win = profile.wins;
    game.lose = profile.losses;
    game.disconnect = profile.left_early;
    game.winlose_10 = profile.last_ten;
    game.title = profile.title;
    p.medals = profile.medals;
    std::sort(p.medals.begin(), p.medals.end());
}

void Fill(Player& p, const Profile& profile, PlayerKind kind, int tone) {
    p = {};
    p.uid = profile.uid;
    p.name = profile.name;
    p.kind = kind;
    p.tone = tone;
    FillRecord(p, profile);
}

bool IsPrivate(const TableOptions& options) {
    return options.settings.game_type == 1;
}

}  // namespace

void Table::SeatCast() {
    const TableCast& cast = m_Options.cast;
    m_Players = {};
    m_Viewers.clear();
    m_SeatToPlayer = {0, 1, 2, 3};
    m_GuestJoinAt = -1;
    m_AcceptAt = -1;
    m_NextGuest = 0;
    int slot = cast.viewer ? 0 : 1;  // player 0 waits for the seated person
    const int first_guest = slot;
    for (int g = 0; g < cast.guests && slot < kSeats; ++g, ++slot) {
        m_Players[slot].kind = PlayerKind::kGuest;
        m_Players[slot].present = false;
    }
    for (int c = 0; slot < kSeats; ++c, ++slot)
        Fill(m_Players[slot], kComputers[c], PlayerKind::kComputer, c % 4);
    m_Chief = 0;
    if (cast.viewer || cast.guest_chief) {
        m_Chief = first_guest;
        // The guest chief is at its table from the start.
        if (m_Players[first_guest].IsGuest()) SeatGuest(m_Players[first_guest]);
    }
}

void Table::MakePerson(Player& p, int conn, const std::string& uid) const {
    p = {};
    p.uid = uid;
    p.name = uid;
    p.kind = PlayerKind::kPerson;
    p.conn = conn;
    FillRecord(p, m_Options.person);
}

// The next guest profile whose uid is not at the table (a guest turned away does not come
// straight back).
void Table::SeatGuest(Player& guest) {
    const int count = static_cast<int>(std::size(kGuests));
    for (int tries = 0; tries < count; ++tries) {
        const Profile& profile = kGuests[m_NextGuest++ % count];
        if (FindPlayer(profile.uid) != nullptr) continue;
        Fill(guest, profile, PlayerKind::kGuest, m_NextGuest % 4);
        // Only the person as a private table's chief approves a guest; a guest chief
        // approves its own guests.
        guest.approved = !(IsPrivate(m_Options) && ClientIsChief());
        return;
    }
}

void Table::GuestJoins() {
    for (Player& p : m_Players) {
        if (!p.IsGuest() || p.present) continue;
        SeatGuest(p);
        m_Out.Note("the guest " + p.uid + " joins");
        Announce(p, ROLE_SEATED, -1);
        break;
    }
    for (const Player& p : m_Players) {
        if (p.IsGuest() && !p.present) {
            m_GuestJoinAt = Now() + m_Options.timing.guest_delay;
            break;
        }
    }
    CheckContinued();
    CheckReady();
}

void Table::GuestLeaves(Player& guest) {
    m_Out.Note("the guest " + guest.uid + " is turned away");
    const std::string uid = guest.uid;
    guest = {};
    guest.kind = PlayerKind::kGuest;
    guest.present = false;
    SendAll(ServerLine(session::SC_PLAYERLEAVE).Field(uid).str());
    if (m_GuestJoinAt < 0) m_GuestJoinAt = Now() + m_Options.timing.guest_delay;
    CheckReady();
}

void Table::ChiefAccepts() {
    if (!PersonSeated()) return;
    m_Players[0].approved = true;
    SendPerson(ServerLine(session::SC_ACCEPT).Int(1).str());
    CheckReady();
}

bool Table::ClientIsChief() const {
    return m_Chief == 0 && PersonSeated();
}

Player* Table::GuestOf(const std::string& uid) {
    for (Player& p : m_Players) {
        if (p.IsGuest() && p.present && p.uid == uid) return &p;
    }
    return nullptr;
}

// Everyone sits and, at a private table, is approved.
bool Table::Ready() const {
    return std::all_of(m_Players.begin(), m_Players.end(), [&](const Player& p) {
        return p.present && (p.approved || &p == &m_Players[m_Chief]);
    });
}

// The seated person as chief of four seated players starts the game itself (CS_GAMESTART);
// at any other table the server starts it.
bool Table::WaitsForChief() const {
    return ClientIsChief() && std::none_of(m_Players.begin(), m_Players.end(), [](const Player& p) {
               return p.kind == PlayerKind::kComputer;
           });
}

void Table::CheckReady() {
    if (m_Phase != Phase::kStarting) return;
    if (!Ready() || WaitsForChief()) {
        m_Deadline = -1;
    } else if (m_Deadline < 0) {
        m_Deadline = Now() + m_Options.timing.start_delay;
    }
}

// Where the guests' moments after a game count from: at once beside a seated person; a
// table that plays itself first lets its watchers see the result.
int64_t Table::GuestBase() const {
    return Now() + (PersonSeated() ? 0 : m_Options.timing.guest_pause);
}

void Table::GuestContinues(Player& guest) {
    guest.continued = true;
    m_Out.Note("the guest " + guest.uid + " continues");
    CheckContinued();
}

// After a game: once every seated player has continued, the guests' table hears it
// (SC_ALLCONTINUE) and the next game starts as the first did.
void Table::CheckContinued() {
    if (m_Phase != Phase::kOver) return;
    bool guests = false;
    for (const Player& p : m_Players) {
        if (!p.present || !p.continued) return;
        guests = guests || p.IsGuest();
    }
    if (guests) SendAll(ServerLine(session::SC_ALLCONTINUE).str());
    m_Phase = Phase::kStarting;
    m_Deadline = -1;
    CheckReady();
}

void Table::OnApprove(const ProtocolLine& line, const std::string& raw) {
    if (!ClientIsChief()) return Refuse("not the chief", raw);
    Player* guest = GuestOf(line.Text(1));
    if (guest == nullptr) return Refuse("no applicant of that uid", raw);
    if (guest->approved) return Refuse("approved already", raw);
    guest->approved = true;
    m_Out.Note("the chief approves " + guest->uid);
    CheckReady();
}

// CS_REJECT and the CS_KICKOUT that follows it (or a kick-out alone): the guest leaves;
// the second line finds nobody.
void Table::OnTurnAway(const ProtocolLine& line, const std::string& raw) {
    if (!ClientIsChief()) return Refuse("not the chief", raw);
    Player* guest = GuestOf(line.Text(1));
    if (guest == nullptr) return Refuse("no guest of that uid", raw);
    GuestLeaves(*guest);
}

}  // namespace zorvik_server
