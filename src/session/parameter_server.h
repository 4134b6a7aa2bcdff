#pragma once
// The joined table's settings (the frame's m_ParaServer), the field order of
// SC_SERVERINFO (141) and its _RE form (227), and their reading.
#include <cstddef>
#include <string>

#include "session/protocol_line.h"

namespace session {

// SC_SERVERINFO(_RE) fields, counted from 1 after the kind.
enum ServerInfoField : int {
    SI_GAMETYPE = 1,
    SI_MONEY = 2,  // stake per card
    SI_ROUND = 3,
    SI_TIME = 4,
    SI_NET = 5,
    SI_VIEW = 6,
    SI_MULA = 7,
    SI_MULB = 8,
    SI_MULC = 9,
    SI_TABLENAME = 10,  // 0x03 for a blank on the wire
    SI_ROOMNAME = 11,
    SI_FLAGS = 12,
};

struct ParameterServer {
    static constexpr int PRIVATE = 1;
    // MulC of a multiplier step that is switched off.
    static constexpr int kMulOff = 14;
    // The longest table and room name kept, in bytes.
    static constexpr std::size_t kTextLimit = 1023;

    int GameType = 0;  // 0 public, PRIVATE
    int Round = 0;     // rounds of a game; a round is five hands
    int Time = 0;      // seconds per move
    int Net = 0;
    int View = 0;  // 1 viewers allowed
    int Money = 0;
    int MulA = 0;
    int MulB = 0;
    int MulC = 0;
    std::string TableName;  // Big5
    std::string RoomName;   // Big5: a zone part ending in "區", a hall part ending in "廳"
    int Flags = 0;          // TableFeature bits: a set bit switches a feature off
};

// Hands of a game: a round is five.
inline constexpr int kHandsPerRound = 5;

// The settings after SC_SERVERINFO(_RE): each field the line holds replaces the current
// value (the names cut to kTextLimit bytes on a character boundary); a field the line
// lacks keeps it, so the room name of the command line stays until the server names one.
ParameterServer ReadServerInfo(const ProtocolLine& line, const ParameterServer& current);

}  // namespace session
