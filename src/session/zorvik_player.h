#pragma once
// The player's own type at the table (SC_PLAYERTYPE) and the roles of the players the
// roster lists (m_IDToRole).

namespace session {

struct ZorvikPlayer {
    enum Type : int {
        GAMER = 0,   // seated player
        VIEWER = 1,  // watches the chief's seat
        GM = 3,      // game master, watches like a viewer
    };
    // SC_PLAYERTYPE's value for "back to a seated player".
    static constexpr int kBackToGamer = 4;
};

// Roles of m_IDToRole; m_RoleCount counts the known players of each.
enum PlayerRole : int {
    ROLE_SEATED = 0,
    ROLE_VIEWER = 1,
    ROLE_COMPUTER = 2,
    ROLE_GM = 3,
};
inline constexpr int kRoleCount = 4;

}  // namespace session
