/*
 * Turns the program's arguments into a ServerConfig, or stops at the first bad one with a message.
 * Config files are first spliced into the argument list where --config stood, so the later of two
 * equal flags wins whichever source it came from. The flat list is then walked once: switches
 * stand alone, and other flags take the next entry, checked by the number table or by a branch of
 * their own. Values are stored as they are read, so after a failure the config may be partly
 * filled.
 */
#include "server_config.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>

namespace zorvik_server {

namespace {

// Accepts a whole decimal number in low..high and leaves `value` untouched on failure. As strtoll
// skips leading blanks and takes a sign, " 7" and "+7" pass, while "7x" stops at the x and is
// refused.
bool ReadInt(const std::string& text, long long low, long long high, long long& value) {
    if (text.empty()) return false;
    // strtoll reports overflow through errno and does not clear it on success, so an old error
    // would otherwise refuse a good number.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < low || v > high) return false;
    value = v;
    return true;
}

// A text that travels as one field: printable, no blanks, not empty.
bool IsFieldText(const std::string& text) {
    if (text.empty() || text.size() > 64) return false;
    // Read as unsigned, so bytes from 0x80 up, as in multi-byte characters, compare as high values
    // and pass.
    for (unsigned char c : text) {
        if (c <= 0x20 || c == 0x7F) return false;
    }
    return true;
}

// "101,103,107": medal ids in 0..99999, at most kMaxMedals; "none" for no medals.
constexpr std::size_t kMaxMedals = 32;
// Cuts the text at its commas and keeps the ids in the order given, duplicates included. An empty
// piece, as in "101,,103" or after a trailing comma, fails in ReadInt. On failure `medals` may
// already hold the ids read so far.
bool ReadMedals(const std::string& text, std::vector<int>& medals) {
    medals.clear();
    if (text == "none") return true;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        long long id = 0;
        // Without a further comma the count is npos - start, which substr clips to the rest of the
        // text.
        if (!ReadInt(text.substr(start, comma - start), 0, 99999, id)) return false;
        medals.push_back(static_cast<int>(id));
        if (medals.size() > kMaxMedals) return false;
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

// The lines of a config file as arguments: "name value" gives "--name" and the value (the
// rest of the line, blanks at its ends removed); a name alone gives "--name"; blank lines
// and lines starting with '#' are skipped.
bool ReadConfigFile(const std::string& path, std::vector<std::string>& args, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "--config: cannot read " + path;
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // getline leaves the CR of a CRLF line end in place, and a name alone on its line would
        // carry it into the flag.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        const std::size_t end_name = line.find_first_of(" \t", first);
        const std::string name = line.substr(first, end_name - first);
        // Refusing config here means files cannot nest or include themselves. A name written with
        // its dashes is refused too, since the prefix added below would turn --seed into ----seed.
        if (name == "config" || name.rfind("--", 0) == 0) {
            error = path + ":" + std::to_string(number) + ": " + name + " has no place here";
            return false;
        }
        args.push_back("--" + name);
        if (end_name == std::string::npos) continue;
        const std::size_t value = line.find_first_not_of(" \t", end_name);
        if (value == std::string::npos) continue;
        const std::size_t last = line.find_last_not_of(" \t");
        // Blanks inside the value stay: a line "table-name  My table " gives the two entries
        // "--table-name" and "My table".
        args.push_back(line.substr(value, last + 1 - value));
    }
    return true;
}

}  // namespace

bool ParseServerArgs(const std::vector<std::string>& args, ServerConfig& config,
                     std::string& error) {
    TableSettings& s = config.options.settings;
    TableTiming& t = config.options.timing;
    PersonProfile& person = config.options.person;
    const long long kMaxMs = 24LL * 3600 * 1000;
    const long long kMaxCount = 1000000;
    // --money takes this with either sign, which leaves out the smallest int, the one value whose
    // negation would overflow.
    const long long kMaxMoney = std::numeric_limits<int>::max();

    // One numeric flag: its name, its inclusive range and the setter for its value. The setter
    // runs only after ReadInt has checked the range, so the limits must fit the field for the
    // narrowing casts to keep the value.
    struct IntFlag {
        const char* name;
        long long low, high;
        std::function<void(long long)> set;
    };
    const IntFlag int_flags[] = {
        {"--port", 0, 65535, [&](long long v) { config.port = static_cast<int>(v); }},
        {"--seed", 0, std::numeric_limits<uint32_t>::max(),
         [&](long long v) {
             // has_seed tells --seed 0 from no seed at all, as 0 is both a valid seed and the
             // default.
             config.seed = static_cast<uint32_t>(v);
             config.has_seed = true;
         }},
        {"--game-type", 0, 1, [&](long long v) { s.game_type = static_cast<int>(v); }},
        {"--stake", 1, 1000000, [&](long long v) { s.stake = static_cast<int>(v); }},
        {"--rounds", 1, 20, [&](long long v) { s.rounds = static_cast<int>(v); }},
        {"--seconds", 1, 600, [&](long long v) { s.seconds = static_cast<int>(v); }},
        {"--net", 0, 9, [&](long long v) { s.net = static_cast<int>(v); }},
        {"--view", 0, 1, [&](long long v) { s.view = static_cast<int>(v); }},
        {"--flags", 0, 0x3F, [&](long long v) { s.flags = static_cast<int>(v); }},
        {"--start-delay", 0, kMaxMs, [&](long long v) { t.start_delay = v; }},
        {"--bot-delay", 0, kMaxMs, [&](long long v) { t.bot_delay = v; }},
        {"--deal-timeout", 0, kMaxMs, [&](long long v) { t.deal_timeout = v; }},
        {"--score-timeout", 0, kMaxMs, [&](long long v) { t.score_timeout = v; }},
        {"--options-wait", 0, kMaxMs, [&](long long v) { t.options_wait = v; }},
        {"--move-timeout", 0, kMaxMs, [&](long long v) { t.move_timeout = v; }},
        {"--move-grace", 0, kMaxMs, [&](long long v) { t.move_grace = v; }},
        {"--pause-length", 0, kMaxMs, [&](long long v) { t.pause_length = v; }},
        {"--effect-delay", 0, kMaxMs, [&](long long v) { t.effect_delay = v; }},
        {"--guest-delay", 0, kMaxMs, [&](long long v) { t.guest_delay = v; }},
        {"--accept-delay", 0, kMaxMs, [&](long long v) { t.accept_delay = v; }},
        {"--guest-pause", 0, kMaxMs, [&](long long v) { t.guest_pause = v; }},
        {"--guests", 0, kMaxGuests,
         [&](long long v) { config.options.cast.guests = static_cast<int>(v); }},
        {"--result-kind", 0, 2,
         [&](long long v) { config.options.result_kind = static_cast<int>(v); }},
        {"--face", 1, 18, [&](long long v) { person.face = static_cast<int>(v); }},
        {"--clothing", 0, 99, [&](long long v) { person.clothing = static_cast<int>(v); }},
        {"--kvxnum", 0, kMaxMoney, [&](long long v) { person.kvxnum = static_cast<int>(v); }},
        {"--money", -kMaxMoney, kMaxMoney,
         [&](long long v) { person.money = static_cast<int>(v); }},
        {"--games", 0, kMaxCount, [&](long long v) { person.games = static_cast<int>(v); }},
        {"--wins", 0, kMaxCount, [&](long long v) { person.wins = static_cast<int>(v); }},
        {"--losses", 0, kMaxCount, [&](long long v) { person.losses = static_cast<int>(v); }},
        {"--left-early", 0, kMaxCount,
         [&](long long v) { person.left_early = static_cast<int>(v); }},
    };

    std::vector<std::string> all;
    // This pass only expands the list and sets no option, so an unreadable file fails before the
    // config is touched. With "--seed 3 --config f --seed 9" the seed ends up as 9, whatever f
    // says.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--config") {
            all.push_back(args[i]);
        } else if (i + 1 >= args.size()) {
            error = "--config: a value is missing";
            return false;
        } else if (!ReadConfigFile(args[++i], all, error)) {
            return false;
        }
    }

    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string& flag = all[i];
        if (flag == "--once") {
            config.once = true;
            continue;
        }
        if (flag == "--private") {
            // The same field as --game-type sets, so the later of the two flags decides.
            s.game_type = 1;
            continue;
        }
        if (flag == "--guest-chief") {
            config.options.cast.guest_chief = true;
            continue;
        }
        if (flag == "--viewer") {
            config.options.cast.viewer = true;
            continue;
        }
        // From here on an entry needs a value. The test comes before the name is looked up, so an
        // unknown flag at the very end is reported as missing its value.
        if (i + 1 >= all.size()) {
            error = flag + ": a value is missing";
            return false;
        }
        // The next entry is the value even if it starts with a dash, which lets --money take -500.
        const std::string& value = all[++i];
        bool known = false;
        for (const IntFlag& f : int_flags) {
            if (flag != f.name) continue;
            long long v = 0;
            if (!ReadInt(value, f.low, f.high, v)) {
                error = flag + ": " + value + " is not a number in " + std::to_string(f.low) +
                        ".." + std::to_string(f.high);
                return false;
            }
            f.set(v);
            known = true;
        }
        if (known) continue;
        if (flag == "--port-file") {
            config.port_file = value;
        } else if (flag == "--log") {
            config.log_path = value;
        } else if (flag == "--table-name") {
            const bool control = std::any_of(value.begin(), value.end(), [](char c) {
                // Where char is signed, bytes from 0x80 up would be negative without the cast and
                // count as control bytes.
                return static_cast<unsigned char>(c) < 0x20;
            });
            if (value.empty() || value.size() > 64 || control) {
                error = "--table-name: 1 to 64 bytes, no control bytes";
                return false;
            }
            s.table_name = value;
        } else if (flag == "--room-name") {
            if (!IsFieldText(value)) {
                error = "--room-name: one word of 1 to 64 bytes";
                return false;
            }
            s.room_name = value;
        } else if (flag == "--steps") {
            long long a = 0, b = 0, c = 0;
            const auto p1 = value.find(',');
            // A missing first comma passes npos on to p2, so the one test of p2 below covers both
            // commas.
            const auto p2 = p1 == std::string::npos ? p1 : value.find(',', p1 + 1);
            // The steps must rise strictly, so only the last can be 14: "8,10,14" passes and
            // "8,14,14" does not. A third comma stays in the last piece and fails in ReadInt.
            if (p2 == std::string::npos || !ReadInt(value.substr(0, p1), 1, 14, a) ||
                !ReadInt(value.substr(p1 + 1, p2 - p1 - 1), 1, 14, b) ||
                !ReadInt(value.substr(p2 + 1), 1, 14, c) || !(a < b && b < c)) {
                error = "--steps: three rising numbers 1..14, as 8,10,13";
                return false;
            }
            s.steps = {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)};
        } else if (flag == "--title") {
            if (!IsFieldText(value)) {
                error = "--title: one word of 1 to 64 bytes";
                return false;
            }
            person.title = value;
        } else if (flag == "--last-ten") {
            if (value.size() > 10 || value.find_first_not_of("01234") != std::string::npos) {
                error = "--last-ten: up to ten digits 1 win, 2 loss, 3 draw, 4 left early";
                return false;
            }
            person.last_ten = value;
        } else if (flag == "--medals") {
            if (!ReadMedals(value, person.medals)) {
                error = "--medals: up to 32 ids 0..99999 between commas, or none";
                return false;
            }
        } else if (flag == "--rules") {
            if (value.size() != kRuleCount || value.find_first_not_of("01") != std::string::npos) {
                error = "--rules: nine digits 0 or 1";
                return false;
            }
            // Digit r sets rule r, so "001000000" turns on rule 2 alone. The size test above
            // guarantees a digit for each rule.
            for (int r = 0; r < kRuleCount; ++r) config.options.rules[r] = value[r] - '0';
        } else {
            error = "unknown flag " + flag;
            return false;
        }
    }
    // Checked after the loop because --guests may come after --guest-chief.
    if (config.options.cast.guest_chief && config.options.cast.guests == 0) {
        error = "--guest-chief: the chief is the first guest; give --guests 1..3";
        return false;
    }
    return true;
}

}  // namespace zorvik_server
