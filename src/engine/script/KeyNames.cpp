/*
 * Turns a key name into the key and character codes of a press, looking in a table of names first
 * and then taking a single letter or digit.
 */
#include "engine/script/KeyNames.h"

#include <cctype>
#include <utility>

#include "engine/events/MouseEvent.h"

namespace engine {

std::optional<KeyPress> keyFromName(const std::string& name) {
  std::string lower;
  // tolower has undefined behaviour for a negative char, hence the cast to unsigned char.
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  static constexpr std::pair<const char*, KeyPress> kNamed[] = {
      {"back", {KeyboardEvent::BACK, 0}},
      {"f2", {KeyboardEvent::F2, 0}},
      {"enter", {13, 13}},
      {"space", {32, 32}},
      {"escape", {27, 27}},
      {"left", {37, 0}},
      {"up", {38, 0}},
      {"right", {39, 0}},
      {"down", {40, 0}},
  };
  for (auto& [n, key] : kNamed) {
    if (lower == n) return key;
  }
  if (lower.size() == 1) {
    char c = lower[0];
    // Both "a" and "A" give key code 65 and character code 97.
    if (c >= 'a' && c <= 'z')
      return KeyPress{static_cast<unsigned>(c - 'a' + 'A'), static_cast<unsigned>(c)};
    if (c >= '0' && c <= '9') return KeyPress{static_cast<unsigned>(c), static_cast<unsigned>(c)};
  }
  return std::nullopt;
}

}  // namespace engine
