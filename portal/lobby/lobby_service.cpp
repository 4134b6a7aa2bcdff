/*
 * Turns one numbered client request into a reply taken from the settings and a log line describing
 * both. AnswerRequest cuts the request's data at its NUL, picks the setting by id, sends it
 * through the caller's callback under the same id, and builds the log text as it goes. It keeps no
 * state, so what it does depends on its arguments alone.
 */
#include "lobby_service.h"

#include <cstdio>
#include <cstdlib>

namespace lobby {

namespace {

// The request's data as text: up to its NUL.
std::string_view AsText(std::string_view data) {
    const size_t nul = data.find('\0');
    return nul == std::string_view::npos ? data : data.substr(0, nul);
}

// Makes Big5 text loggable: the bytes A4 40 become "\xA4@". The backslash is escaped as well, so
// an escape in the log cannot be confused with text from the client.
std::string Printable(std::string_view bytes) {
    std::string out;
    // Unsigned, because a negative char would be widened and printed as \xFFFFFFA4.
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out.push_back(static_cast<char>(c));
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

// Names for the log only; an id listed here need not have an answer, as 33 shows.
const char* RequestName(std::uint32_t id) {
    switch (id) {
        case 12:
            return "ENCODEIDNICK";
        case 22:
            return "BUDDYLIST";
        case 23:
            return "ROGUELIST";
        case 25:
            return "PARAMETER";
        case 27:
            return "ROOMPOS";
        case 30:
            return "EMOTIONTEXT";
        case 33:
            return "GAMESTATE";
        default:
            return "unknown";
    }
}

}  // namespace

std::string AnswerRequest(const LobbyConfig& config, std::uint32_t id, std::string_view data,
                          const Reply& reply) {
    const std::string_view text = AsText(data);
    std::string log = "request " + std::to_string(id) + " " + RequestName(id);
    if (!data.empty()) log += " \"" + Printable(text) + "\"";
    // Sends first, then notes the value in the log line, so both come from the same string.
    auto answer = [&](const std::string& value) {
        reply(id, value);
        log += " -> \"" + Printable(value) + "\"";
    };
    // The encoded identity is the player's credential for the login: its size only.
    auto answer_secret = [&](const std::string& value) {
        reply(id, value);
        log += " -> (" + std::to_string(value.size()) + " bytes)";
    };
    switch (id) {
        case 12:
            answer_secret(config.identity);
            break;
        case 22:
            answer(config.buddies);
            break;
        case 23:
            answer(config.rogues);
            break;
        case 25:
            if (config.parameter.empty())
                log += " -> no parameters";
            else
                answer(config.parameter);
            break;
        case 27:
            answer(config.room_pos);
            break;
        case 30: {
            // The view need not end in a NUL, which atoi needs, hence the copy.
            const int index = std::atoi(std::string(text).c_str());
            // Empty text must be refused apart, since atoi would read it as index 0. A request "3"
            // is answered with "4 " and emotions[3].
            if (index >= 0 && index < kEmotionCount && !text.empty())
                answer(std::to_string(index + 1) + " " + config.emotions[index]);
            else
                log += " -> no such emotion";
            break;
        }
        default:
            break;
    }
    return log;
}

}  // namespace lobby
