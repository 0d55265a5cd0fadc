#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovi {

// Everything the command line can set. The shell reads the device and
// storage settings; the scene viewer reads library and scene.
struct AppOptions {
  bool headless = false;
  std::string script;
  std::string shotDir;  // where the script's relative shot names go; empty: its folder
  std::uint64_t seed = 1;
  std::string appDir;
  std::string storageDir;
  std::string lang;
  std::string os;
  std::string platform;  // AND, IOS, WIN, MAC, LNX or empty
  bool skipIntro = false;
  bool debug = false;  // as if "ip.txt" existed
  std::string library;
  std::string scene;
  bool help = false;
};

struct CommandLine {
  std::optional<AppOptions> options;  // empty when the arguments are wrong
  std::string error;                  // why, when they are
};

// Reads the arguments after the program name. Flags take their value as the
// next argument or after "=" (--seed=3).
CommandLine parseCommandLine(const std::vector<std::string>& args);

std::string usageText();

}  // namespace tovi
