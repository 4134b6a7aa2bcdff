#pragma once
// The feature bits of the table settings (SC_SERVERINFO field 12): what the table forbids.

namespace session {

enum TableFeature : int {
    FEATURE_NO_AUTOPLAY = 0x01,
    FEATURE_NO_PAUSE = 0x02,
    FEATURE_NO_CHAT = 0x04,
    FEATURE_NO_MIRACLE = 0x08,  // no special effects
    FEATURE_NO_PHRASE = 0x10,
    FEATURE_NO_EMOTION = 0x20,
};

constexpr bool Forbids(int feature_bits, TableFeature feature) {
    return (feature_bits & feature) != 0;
}

}  // namespace session
