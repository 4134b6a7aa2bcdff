#pragma once
// The original sound system's levels in hundredths of a decibel, turned into the mixer's.
//   pan: -10000 (left only) .. 0 (centre) .. 10000 (right only); the other side is
//        attenuated by |pan| hundredths of a decibel.
//   volume: 0 (full) .. -10000 (silent), an attenuation in hundredths of a decibel.
#include <cstdint>

namespace platform {

struct StereoGain {
    std::uint8_t left = 255;
    std::uint8_t right = 255;
    bool operator==(const StereoGain&) const = default;
};

// 0..255 per side.
StereoGain PanToGain(int pan);
// 0..128 (the mixer's full volume).
int VolumeToMixer(int volume);

}  // namespace platform
