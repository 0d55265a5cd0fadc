/*
 * Translates an SDL key symbol into a key code and a character code. Letters, digits, function
 * keys and keypad digits are computed from their position in a run of consecutive symbols; other
 * keys are looked up in a fixed table. The function keeps no state, and a key found in neither way
 * gives nothing.
 */
#include "platform/window/KeyMap.h"

#include <SDL.h>

namespace platform {

namespace {

// One row of the table: the SDL symbol and the two codes it yields. charCode is 0 for keys that
// type no character, such as the arrows.
struct Fixed {
  SDL_Keycode symbol;
  unsigned keyCode;
  unsigned charCode;
};

// Keys whose codes do not follow from their symbol's value.
constexpr Fixed kFixed[] = {
    {SDLK_ESCAPE, keys::kBack, 0},
    {SDLK_AC_BACK, keys::kBack, 0},
    {SDLK_BACKSPACE, keys::kBackspace, 8},
    {SDLK_TAB, keys::kTab, 9},
    {SDLK_RETURN, keys::kEnter, 13},
    {SDLK_KP_ENTER, keys::kEnter, 13},
    {SDLK_LSHIFT, keys::kShift, 0},
    {SDLK_RSHIFT, keys::kShift, 0},
    {SDLK_LCTRL, keys::kControl, 0},
    {SDLK_RCTRL, keys::kControl, 0},
    {SDLK_LALT, keys::kAlt, 0},
    {SDLK_RALT, keys::kAlt, 0},
    {SDLK_PAUSE, 19, 0},
    {SDLK_CAPSLOCK, 20, 0},
    {SDLK_SPACE, keys::kSpace, 32},
    {SDLK_PAGEUP, 33, 0},
    {SDLK_PAGEDOWN, 34, 0},
    {SDLK_END, 35, 0},
    {SDLK_HOME, 36, 0},
    {SDLK_LEFT, keys::kLeft, 0},
    {SDLK_UP, keys::kUp, 0},
    {SDLK_RIGHT, keys::kRight, 0},
    {SDLK_DOWN, keys::kDown, 0},
    {SDLK_INSERT, 45, 0},
    {SDLK_DELETE, keys::kDelete, 127},
    {SDLK_KP_MULTIPLY, 106, '*'},
    {SDLK_KP_PLUS, 107, '+'},
    {SDLK_KP_MINUS, 109, '-'},
    {SDLK_KP_PERIOD, 110, '.'},
    {SDLK_KP_DIVIDE, 111, '/'},
    {SDLK_SEMICOLON, 186, ';'},
    {SDLK_EQUALS, 187, '='},
    {SDLK_COMMA, 188, ','},
    {SDLK_MINUS, 189, '-'},
    {SDLK_PERIOD, 190, '.'},
    {SDLK_SLASH, 191, '/'},
    {SDLK_BACKQUOTE, 192, '`'},
    {SDLK_LEFTBRACKET, 219, '['},
    {SDLK_BACKSLASH, 220, '\\'},
    {SDLK_RIGHTBRACKET, 221, ']'},
    {SDLK_QUOTE, 222, '\''},
};

}  // namespace

// `shift` changes only the character of letters. Shift with the 1 key still yields '1', since the
// symbols above the digits depend on the keyboard layout.
std::optional<KeyCodes> mapWindowKey(std::int32_t symbol, bool shift) {
  const SDL_Keycode sym = symbol;
  if (sym >= SDLK_a && sym <= SDLK_z) {
    // For SDLK_c the offset is 2: the key code is 'A' + 2 = 'C' with or without shift, the
    // character 'c' or 'C'.
    const auto offset = static_cast<unsigned>(sym - SDLK_a);
    return KeyCodes{'A' + offset, (shift ? 'A' : 'a') + offset};
  }
  if (sym >= SDLK_0 && sym <= SDLK_9) {
    const auto digit = static_cast<unsigned>(sym - SDLK_0);
    return KeyCodes{'0' + digit, '0' + digit};
  }
  if (sym >= SDLK_F1 && sym <= SDLK_F12)
    return KeyCodes{keys::kF1 + static_cast<unsigned>(sym - SDLK_F1), 0};
  // SDL numbers F13 apart from F12, so this run needs its own base: F13 gives kF1 + 12, directly
  // after F12's kF1 + 11.
  if (sym >= SDLK_F13 && sym <= SDLK_F15)
    return KeyCodes{keys::kF1 + 12 + static_cast<unsigned>(sym - SDLK_F13), 0};
  // The keypad's digits run 1-9 then 0 in the window system's numbering.
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) {
    // Keypad 5 is 4 past SDLK_KP_1, so digit is 5 and the codes are 101 and '5'.
    const auto digit = 1 + static_cast<unsigned>(sym - SDLK_KP_1);
    return KeyCodes{96 + digit, '0' + digit};
  }
  if (sym == SDLK_KP_0) return KeyCodes{96, '0'};
  for (const Fixed& f : kFixed) {
    if (f.symbol == sym) return KeyCodes{f.keyCode, f.charCode};
  }
  return std::nullopt;
}

}  // namespace platform
