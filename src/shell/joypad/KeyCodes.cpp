/*
 * Turns the written name of a key into its key code, and a key code into the character code that
 * goes with it. Neither step changes any state; the joypad feeds the result of the first into the
 * second when it reads a key map text.
 */
#include "shell/joypad/KeyCodes.h"

#include <unordered_map>

namespace shell {

namespace {

const std::unordered_map<std::string, unsigned>& namedKeys() {
  // Built once, on the first lookup, and only read after that.
  static const std::unordered_map<std::string, unsigned> table = [] {
    std::unordered_map<std::string, unsigned> t = {
        {"BACKSPACE", 8},
        {"TAB", 9},
        {"ENTER", 13},
        {"SHIFT", 16},
        {"CONTROL", 17},
        {"ALTERNATE", 18},
        {"CAPS_LOCK", 20},
        {"ESCAPE", 27},
        {"SPACE", 32},
        {"PAGE_UP", 33},
        {"PAGE_DOWN", 34},
        {"END", 35},
        {"HOME", 36},
        {"LEFT", 37},
        {"UP", 38},
        {"RIGHT", 39},
        {"DOWN", 40},
        {"INSERT", 45},
        {"DELETE", 46},
        {"NUMPAD_MULTIPLY", 106},
        {"NUMPAD_ADD", 107},
        {"NUMPAD_ENTER", 108},
        {"NUMPAD_SUBTRACT", 109},
        {"NUMPAD_DECIMAL", 110},
        {"NUMPAD_DIVIDE", 111},
        {"SEMICOLON", 186},
        {"EQUAL", 187},
        {"COMMA", 188},
        {"MINUS", 189},
        {"PERIOD", 190},
        {"SLASH", 191},
        {"BACKQUOTE", 192},
        {"LEFTBRACKET", 219},
        {"BACKSLASH", 220},
        {"RIGHTBRACKET", 221},
        {"QUOTE", 222},
    };
    for (char c = 'A'; c <= 'Z'; ++c) t[std::string(1, c)] = static_cast<unsigned>(c);
    // NUMBER_7 becomes 48 + 7 = 55, while NUMPAD_7 becomes 96 + 7 = 103.
    for (unsigned d = 0; d <= 9; ++d) {
      t["NUMBER_" + std::to_string(d)] = 48 + d;
      t["NUMPAD_" + std::to_string(d)] = 96 + d;
    }
    // F1 becomes 111 + 1 = 112 and F15 becomes 126.
    for (unsigned f = 1; f <= 15; ++f) t["F" + std::to_string(f)] = 111 + f;
    return t;
  }();
  return table;
}

}  // namespace

std::optional<unsigned> keyCodeForName(const std::string& name) {
  const auto& table = namedKeys();
  auto it = table.find(name);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

unsigned charCodeForKey(unsigned keyCode) {
  // Upper-case letters of ASCII and of Latin-1 (but not the multiplication
  // sign 0xD7) have their lower-case forms 32 codes higher.
  if (keyCode >= 'A' && keyCode <= 'Z') return keyCode + 32;
  // 0xC9 (201) becomes 0xE9 (233); 0xDF is outside the range and stays as it is. A named key
  // inside the range shifts too, so QUOTE at 222 gives 254.
  if (keyCode >= 0xC0 && keyCode <= 0xDE && keyCode != 0xD7) return keyCode + 32;
  return keyCode;
}

}  // namespace shell
