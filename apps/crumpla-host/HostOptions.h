#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace crumpla_host {

struct HostOptions {
  bool help = false;
  bool headless = false;
  std::string script;      // headless, or played in the window
  bool unpaced = false;    // a script in the window: ticks as fast as frames are drawn
  std::string appDir;      // default: the executable's folder
  std::string storageDir;  // default: the system's choice
  std::string portal = "GP";
  std::uint64_t seed = 1;
};

// Reads the command line; nullopt with `error` set when it is wrong.
std::optional<HostOptions> parseHostOptions(const std::vector<std::string>& args,
                                            std::string& error);
std::string hostUsage();

}  // namespace crumpla_host
