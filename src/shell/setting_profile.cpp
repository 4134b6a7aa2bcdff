/*
 * Reads and writes the player's settings through the profile; both directions share the read_
 * flag, which Read sets and Write checks first.
 */
#include "shell/setting_profile.h"

namespace shell {

int LimitTone(int tone) {
    // Not clamped to the nearer bound: 4 gives 0, not 3.
    return (tone < 0 || tone > kToneMax) ? kToneDefault : tone;
}

SettingValues SettingProfile::Read() {
    SettingValues v;
    v.tone = LimitTone(profile_.GetInt(kSettingSection, kToneValue, kToneDefault));
    for (int i = 0; i < kOptionCount; ++i)
        v.options[i] = profile_.GetInt(kSettingSection, kOptionValues[i], kOptionDefault) != 0;
    read_ = true;
    return v;
}

bool SettingProfile::Write(bool sound_on, int tone, const SettingOptions* options) {
    if (!read_) return false;
    bool ok = profile_.WriteInt(kSettingSection, kSoundValue, sound_on ? 1 : 0);
    // The write stands left of && so that it runs even after an earlier one failed.
    ok = profile_.WriteInt(kSettingSection, kToneValue, tone) && ok;
    for (int i = 0; i < kOptionCount; ++i)
        ok = profile_.WriteInt(kSettingSection, kOptionValues[i],
                               options ? (*options)[i] : kOptionDefault) &&
             ok;
    return ok;
}

}  // namespace shell
