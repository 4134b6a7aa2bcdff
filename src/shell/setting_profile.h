#pragma once
// The profile section "Setting": the player's options and voice tone, read at start-up
// and written when the window is destroyed, and only then if they were read, so a client
// closed before reading them never overwrites the player's settings with defaults.
#include <array>

#include "platform/profile.h"

namespace shell {

inline constexpr char kSettingSection[] = "Setting";
inline constexpr char kSoundValue[] = "Sound";
inline constexpr char kToneValue[] = "Tone";

// The seven options of the settings record, in option order, each 1 by default.
inline constexpr int kOptionCount = 7;
inline constexpr std::array<const char*, kOptionCount> kOptionValues = {
    "BGM", "Table", "Phrase", "Picture", "Bubble", "Cash", "ScoreDlg"};

inline constexpr int kToneDefault = 0;
inline constexpr int kToneMax = 3;
inline constexpr int kOptionDefault = 1;

using SettingOptions = std::array<int, kOptionCount>;

struct SettingValues {
    int tone = kToneDefault;
    SettingOptions options{1, 1, 1, 1, 1, 1, 1};
};

// A tone outside 0..3 reads as 0.
int LimitTone(int tone);

class SettingProfile {
  public:
    explicit SettingProfile(platform::Profile& profile) : profile_(profile) {}

    // Each value with its default; "Tone" limited to 0..3, each option 1 when nonzero,
    // else 0. Marks the profile as read.
    SettingValues Read();
    bool WasRead() const { return read_; }

    // Writes "Sound" (1 or 0), "Tone" and the seven options; without a settings record
    // (nullptr) the options are written as 1. Nothing is written, and false returned,
    // before Read.
    bool Write(bool sound_on, int tone, const SettingOptions* options);

  private:
    platform::Profile& profile_;
    bool read_ = false;
};

}  // namespace shell
