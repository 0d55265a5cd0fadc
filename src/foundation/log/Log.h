#pragma once

#include <string>
#include <vector>

#include "foundation/log/LogText.h"

namespace shell {

// Writes the values, joined by single blanks, to the console and as one line
// to the day's log file.
void trace2Parts(const std::vector<std::string>& parts);
template <class... Args>
void trace2(const Args&... args) {
  trace2Parts(logParts(args...));
}

// Writes the values, joined by single blanks, to the console only.
void debugParts(const std::vector<std::string>& parts);
template <class... Args>
void debug(const Args&... args) {
  debugParts(logParts(args...));
}

// The shell's text in the device's language: the text itself while no
// translation table is loaded, wrapped in "**" in debug mode.
std::string i18n(const std::string& text);

}  // namespace shell
