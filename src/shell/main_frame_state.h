#pragma once
// The small records the frame keeps its state in, one per concern.
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "platform/sound.h"
#include "shell/lobby_requests.h"
#include "session/switch_flag.h"
#include "ui/my_pic.h"
#include "ui/owned_ptr.h"

namespace shell {

using session::SwitchFlag;

// The steps of the start-up chain, one per posted UM_INITIALIZE.
enum ParameterInitialize : int {
    INIT_LOBBY = 0,
    INIT_SYSTEM,
    INIT_RESOURCE,
    INIT_SETTING,
    INIT_SOUND,
    INIT_INPUT,
    INIT_OPENTABLE,
    INIT_LOAD,
    INIT_ROREDO,
    INIT_USERLIST,
    INIT_DONE,
};

struct StartupChain {
    static constexpr int kLoadSteps = 24;
    int step = INIT_LOBBY;
    int load_step = 0;
    // From construction to the LOAD step; double clicks are ignored meanwhile.
    bool loading = true;
    // A creator's chain waits at OPENTABLE for the open-table dialog's OK.
    bool waiting_open_table = false;
};

// What the lobby answered, each text cut to its buffer (4095 bytes and the end).
struct LobbyTexts {
    static constexpr size_t kTextLimit = 4095;
    static constexpr size_t kEmotionLimit = 511;
    static constexpr size_t kListLimit = 1000;

    std::string identity;      // encoded identity, appended to the login line
    std::string buddies;       // names separated by blanks
    std::string rogues;        // uids separated by blanks
    std::string command_line;  // kept, not used further
    std::string m_szParamerter;
    std::set<std::string> buddy_set;
    std::set<std::string> rogue_set;
    // The emotion texts by index, until the emotion panel takes them.
    std::array<std::string, kEmotionCount> emotions;
    // Copied-data messages handled so far (the parameter wait stops at the next one).
    int handled = 0;
};

// The sound device and the music buffers.
struct FrameSound {
    static constexpr std::array<int, 4> kPan = {0, 5000, 0, -5000};  // bottom, right, top, left
    static constexpr std::array<int, 4> kVolume = {0, 0, -500, 0};
    bool no_sound = false;
    bool sound_on = false;
    OwnedPtr<platform::SoundDevice> m_pSound;
    OwnedPtr<platform::SoundBuffer> bgm_normal;
    OwnedPtr<platform::SoundBuffer> bgm_last5;
    std::array<int, 4> pan{};
    std::array<int, 4> volume{};
};

// The pictures the frame loads and the panels borrow.
struct SharedPictures {
    std::array<OwnedPtr<MyPic>, 5> card_backs;  // small, then bottom, right, top, left
    // Own hand, right, top, left, and the viewer's face-down set.
    std::array<OwnedPtr<MyPic>, 5> pools;
    OwnedPtr<MyPic> small_pool;
    OwnedPtr<MyPic> xl_pool;
    OwnedPtr<MyPic> panel_frame;
    OwnedPtr<MyPic> my_turn;
    std::array<OwnedPtr<MyPic>, 4> seat_icons;
    OwnedPtr<MyPic> logo;
    std::array<OwnedPtr<MyPic>, 4> prizes;
};

// How far the window's end has gone.
struct FrameLifetime {
    bool closing = false;    // inside OnClose
    bool destroyed = false;  // OnDestroy ran: nothing runs any more
};

}  // namespace shell
