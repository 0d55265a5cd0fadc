#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovi {

// Everything the command line can set. The shell reads the device and
// storage settings; the scene viewer reads game, libraries and scene.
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
  bool debug = false;     // as if "ip.txt" existed
  bool adSupport = true;  // --ad-support all|none: whether the advert networks support the device
  std::string publisher;  // the publisher's web service; empty: the build's default
  std::vector<std::pair<std::string, std::string>> settings;  // --set KEY=VALUE, in order
  // Headless: draw only what changed after every tick and compare with a full
  // redraw every 10 ticks; a difference fails the run.
  bool checkRedraw = false;
  // A script in the window: play its ticks as fast as frames can be drawn
  // instead of 60 a second (its figures are the same: time is the tick count).
  bool unpaced = false;
  // The scene viewer: symbol `scene` of the game module `game` (a file name in
  // the application's module folder) and of the library files, added up in order.
  std::string game;
  std::vector<std::string> libraries;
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
