#pragma once

#include <optional>
#include <string>

namespace shell {

// The keyboard's key names and their key codes, as content written for a
// keyboard knows them: "A" to "Z", "NUMBER_0" to "NUMBER_9", "NUMPAD_0" to
// "NUMPAD_9", "F1" to "F15", "ENTER", "SPACE", "UP", "DOWN", "LEFT",
// "RIGHT" and the other named keys. Names are upper case; nothing for a name
// the table lacks.
std::optional<unsigned> keyCodeForName(const std::string& name);

// The character code a key event carries for a key: the code of the
// lower-case form of the character whose code equals the key code (87 "W"
// gives 119 "w"; 13 stays 13).
unsigned charCodeForKey(unsigned keyCode);

}  // namespace shell
