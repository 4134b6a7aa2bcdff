#include "server_config.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <limits>

namespace zorvik_server {

namespace {

bool ReadInt(const std::string& text, long long low, long long high, long long& value) {
    if (text.empty()) return false;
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
    for (unsigned char c : text) {
        if (c <= 0x20 || c == 0x7F) return false;
    }
    return true;
}

}  // namespace

bool ParseServerArgs(const std::vector<std::string>& args, ServerConfig& config,
                     std::string& error) {
    TableSettings& s = config.options.settings;
    TableTiming& t = config.options.timing;
    const long long kMaxMs = 24LL * 3600 * 1000;

    struct IntFlag {
        const char* name;
        long long low, high;
        std::function<void(long long)> set;
    };
    const IntFlag int_flags[] = {
        {"--port", 0, 65535, [&](long long v) { config.port = static_cast<int>(v); }},
        {"--seed", 0, std::numeric_limits<uint32_t>::max(),
         [&](long long v) {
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
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--once") {
            config.once = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = flag + ": a value is missing";
            return false;
        }
        const std::string& value = args[++i];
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
            const auto p2 = p1 == std::string::npos ? p1 : value.find(',', p1 + 1);
            if (p2 == std::string::npos || !ReadInt(value.substr(0, p1), 1, 14, a) ||
                !ReadInt(value.substr(p1 + 1, p2 - p1 - 1), 1, 14, b) ||
                !ReadInt(value.substr(p2 + 1), 1, 14, c) || !(a < b && b < c)) {
                error = "--steps: three rising numbers 1..14, as 8,10,13";
                return false;
            }
            s.steps = {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)};
        } else if (flag == "--rules") {
            if (value.size() != kRuleCount || value.find_first_not_of("01") != std::string::npos) {
                error = "--rules: nine digits 0 or 1";
                return false;
            }
            for (int r = 0; r < kRuleCount; ++r) config.options.rules[r] = value[r] - '0';
        } else {
            error = "unknown flag " + flag;
            return false;
        }
    }
    return true;
}

}  // namespace zorvik_server
