#include "platform/sound_levels.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kMinLevel = -10000;  // silence

// Linear factor of an attenuation in hundredths of a decibel (0 or less).
double Factor(int hundredths_db) {
    if (hundredths_db <= kMinLevel) return 0.0;
    return std::pow(10.0, hundredths_db / 2000.0);
}

}  // namespace

StereoGain PanToGain(int pan) {
    pan = std::clamp(pan, -10000, 10000);
    StereoGain g;
    if (pan > 0) g.left = static_cast<std::uint8_t>(std::lround(255.0 * Factor(-pan)));
    if (pan < 0) g.right = static_cast<std::uint8_t>(std::lround(255.0 * Factor(pan)));
    return g;
}

int VolumeToMixer(int volume) {
    volume = std::clamp(volume, kMinLevel, 0);
    return static_cast<int>(std::lround(128.0 * Factor(volume)));
}

}  // namespace platform
