#pragma once
// Key codes of the game kit's input class, as the hot keys test them.
namespace platform::keys {

inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEsc = 27;
inline constexpr int kSpace = 32;
inline constexpr int k0 = 48;  // "0".."9" are 48..57
inline constexpr int kA = 97;  // "a".."z" are 97..122, whatever the case
inline constexpr int kLeftShift = 128;
inline constexpr int kRightShift = 129;
inline constexpr int kLeftCtrl = 130;
inline constexpr int kRightCtrl = 131;
inline constexpr int kLeft = 134;
inline constexpr int kRight = 135;
inline constexpr int kUp = 136;
inline constexpr int kDown = 137;
inline constexpr int kF1 = 138;  // F1..F10 are 138..147
inline constexpr int kF11 = 148;
inline constexpr int kF12 = 149;
inline constexpr int kPageUp = 154;
inline constexpr int kPageDown = 155;
inline constexpr int kPrintScreen = 175;

// Codes run 0..255.
inline constexpr int kCount = 256;

}  // namespace platform::keys
