/*
 * Turns the host's command line into a HostOptions, or into an error text for the caller to print.
 * One pass over the arguments fills the fields and stops at the first bad one; the rules between
 * options are checked after it, since options may come in any order. The usage text is a fixed
 * string kept apart from the parser.
 */
#include "HostOptions.h"

#include <charconv>

namespace crumpla_host {

std::optional<HostOptions> parseHostOptions(const std::vector<std::string>& args,
                                            std::string& error) {
  HostOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      // Moves i onto the value, so the loop's own ++i then passes over it. The value is taken as
      // it stands, even when it looks like an option.
      out = args[++i];
      return true;
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--unpaced") {
      o.unpaced = true;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--app-dir") {
      if (!value(o.appDir)) return std::nullopt;
    } else if (a == "--storage-dir") {
      if (!value(o.storageDir)) return std::nullopt;
    } else if (a == "--portal") {
      if (!value(o.portal)) return std::nullopt;
    } else if (a == "--seed") {
      std::string text;
      if (!value(text)) return std::nullopt;
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), o.seed);
      // The whole text has to be a number: "12x" stops at the x, before the end, while "-1" or a
      // value beyond 64 bits sets ec.
      if (ec != std::errc() || end != text.data() + text.size()) {
        error = "--seed needs a whole number, not \"" + text + "\"";
        return std::nullopt;
      }
    } else {
      error = "unknown argument \"" + a + "\"";
      return std::nullopt;
    }
  }
  if (o.headless && o.script.empty()) {
    error = "--headless needs --script FILE";
    return std::nullopt;
  }
  if (o.unpaced && o.script.empty()) {
    error = "--unpaced needs --script FILE";
    return std::nullopt;
  }
  return o;
}

std::string hostUsage() {
  return "usage: crumpla-host [--headless] [--script FILE [--unpaced]] [--app-dir DIR]\n"
         "                    [--storage-dir DIR] [--portal CODE] [--seed N]\n"
         "Plays the standalone Crumpla build (module/CrumplaStandalone.so of the app folder)\n"
         "in a window, or headless through a script; a script without --headless plays in\n"
         "the window (--unpaced: as fast as frames can be drawn).\n";
}

}  // namespace crumpla_host
