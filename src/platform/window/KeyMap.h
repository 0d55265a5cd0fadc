#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// Key codes of the desktop keyboard in the runtime's numbering: letters are
// their capitals (65-90), digits their characters (48-57), F1 is 112; Escape
// and the system back key are the device back key.
namespace keys {
inline constexpr unsigned kBackspace = 8;
inline constexpr unsigned kTab = 9;
inline constexpr unsigned kEnter = 13;
inline constexpr unsigned kShift = 16;
inline constexpr unsigned kControl = 17;
inline constexpr unsigned kAlt = 18;
inline constexpr unsigned kSpace = 32;
inline constexpr unsigned kLeft = 37;
inline constexpr unsigned kUp = 38;
inline constexpr unsigned kRight = 39;
inline constexpr unsigned kDown = 40;
inline constexpr unsigned kDelete = 46;
inline constexpr unsigned kF1 = 112;
inline constexpr unsigned kF2 = 113;
inline constexpr unsigned kBack = 16777238;
}  // namespace keys

struct KeyCodes {
  unsigned keyCode = 0;
  unsigned charCode = 0;  // the character typed, 0 for keys that type none
  bool operator==(const KeyCodes&) const = default;
};

// Maps a key symbol of the window system (its 32-bit key code) to the
// runtime's codes; nothing for keys the runtime has no code for.
std::optional<KeyCodes> mapWindowKey(std::int32_t symbol, bool shift);

}  // namespace platform
