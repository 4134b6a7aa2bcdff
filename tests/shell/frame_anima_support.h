#pragma once
// The frame at a table of the scripted game server, with the pack's seat-draw and deal
// controls, its card pictures and its sounds in the game folder, and a driver of the frame's
// tick on the virtual clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "frame_test_support.h"
#include "real_session.h"
#include "scripted_game_server.h"

namespace anima_test {

inline constexpr char kSoundDeal[] = "sound//qz_deal.wav";
inline constexpr char kSoundFace[] = "sound//qz_face.wav";
inline constexpr char kSoundShuffle[] = "sound//qz_shuffle.wav";

// The pack's files of the seat draw and the deal, and the real card pictures they cut.
inline bool IsDealFile(const std::string& name) {
    if (name == "assign_script.wad" || name == "dealcard.scp") return true;
    for (const char* prefix : {"deal_deck", "deal_count", "pool_", "cardback", "bg_"})
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}

class FrameAnimaFixture : public RealSessionTest<> {
  protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        RealSessionTest::SetUp();
        const std::string built = std::string(ZORVIK_RUNTIME_DIR) + "/game";
        for (const auto& entry : fs::directory_iterator(built + "/resource")) {
            const std::string name = entry.path().filename().string();
            if (IsDealFile(name))
                fs::copy_file(entry.path(), game + "/resource/" + name,
                              fs::copy_options::overwrite_existing);
        }
        fs::create_directories(game + "/sound");
        for (const auto& entry : fs::directory_iterator(built + "/sound"))
            fs::copy_file(entry.path(), game + "/sound/" + entry.path().filename().string(),
                          fs::copy_options::overwrite_existing);
        // A sound output: the headless device logs every play.
        backend.sound_file_ok = true;
    }

    // Handles the server's lines up to a deal whose animation runs.
    bool PumpToDeal() {
        return PumpUntil([&] { return frame()->DealAnimating(); });
    }

    // Runs the frame's animation steps every `step` ms of virtual time, as its tick does,
    // until `done` holds (false after `limit` ms); `each` is told after every run. The
    // table is rendered only where a test asks for it.
    bool Tick(const std::function<bool()>& done, const std::function<void()>& each = {},
              std::uint32_t limit = 40000, std::uint32_t step = 10) {
        for (std::uint32_t spent = 0; spent <= limit; spent += step) {
            if (done()) return true;
            backend.Advance(step);
            frame()->RunAnimaObjs(backend.Now());
            if (each) each();
        }
        return done();
    }

    // The table sounds played so far.
    std::vector<platform::SoundPlay> TableSounds() const {
        std::vector<platform::SoundPlay> out;
        for (const platform::SoundPlay& play : backend.sound_plays())
            if (play.path == kSoundDeal || play.path == kSoundFace || play.path == kSoundShuffle)
                out.push_back(play);
        return out;
    }
};

}  // namespace anima_test
