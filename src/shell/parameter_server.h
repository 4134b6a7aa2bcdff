#pragma once
// The joined table's settings as the server states them (the creator applies its own the
// same way). Set from the command line and the lobby at start-up, replaced by the server.
#include <string>

namespace shell {

struct ParameterServer {
    static constexpr int PRIVATE = 1;
    static constexpr size_t kTextLimit = 1023;

    int GameType = 0;
    int Round = 0;
    int Time = 0;
    int Net = 0;
    int View = 0;
    int Money = 0;
    int MulA = 0;
    int MulB = 0;
    int MulC = 0;
    std::string TableName;  // Big5
    std::string RoomName;   // Big5
    int Flags = 0;          // feature bits: a set bit switches a feature off
};

}  // namespace shell
