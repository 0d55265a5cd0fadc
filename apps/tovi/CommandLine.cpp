/*
 * Parses the application's arguments in two stages. The loop splits each argument into a flag and
 * an optional inline value, and the matching branch stores the value and leaves a reason in `why`
 * when it is wrong; the first reason ends the parse. After the loop come the rules between flags,
 * which can't be judged earlier because flags may come in any order. A result holds either options
 * or an error text, and the caller does the printing.
 */
#include "CommandLine.h"

#include <charconv>

namespace tovi {

namespace {

bool isPlatform(const std::string& p) {
  return p == "AND" || p == "IOS" || p == "WIN" || p == "MAC" || p == "LNX";
}

CommandLine failure(std::string why) {
  return {std::nullopt, std::move(why)};
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i];
    std::optional<std::string> inlineValue;
    // Only arguments that start with "--" are split, and only at the first "=": "--set=a=b"
    // becomes the flag "--set" with the value "a=b". "-h=1" stays whole and ends as an unknown
    // argument.
    if (size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = flag.substr(eq + 1);
      flag = flag.substr(0, eq);
    }
    // An inline value wins and leaves i alone; otherwise the next argument is used up, whatever it
    // looks like, so "--script --debug" names a script "--debug". An inline value may be empty
    // here ("--lang="), and it is text() that refuses it.
    auto value = [&]() -> std::optional<std::string> {
      if (inlineValue) return inlineValue;
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    // Returns the reason for a failure, or an empty string on success, and `into` changes only on
    // success. The branches rely on this when they test why.empty() before a check of their own.
    auto text = [&](std::string& into) -> std::string {
      auto v = value();
      if (!v || v->empty()) return flag + " needs a value";
      into = *v;
      return {};
    };
    auto toggle = [&](bool& into) -> std::string {
      // Without this, "--debug=false" would turn debug mode on.
      if (inlineValue) return flag + " takes no value";
      into = true;
      return {};
    };

    std::string why;
    if (flag == "--headless") {
      why = toggle(o.headless);
    } else if (flag == "--skip-intro") {
      why = toggle(o.skipIntro);
    } else if (flag == "--debug") {
      why = toggle(o.debug);
    } else if (flag == "--check-redraw") {
      why = toggle(o.checkRedraw);
    } else if (flag == "--unpaced") {
      why = toggle(o.unpaced);
    } else if (flag == "--help" || flag == "-h") {
      why = toggle(o.help);
    } else if (flag == "--script") {
      why = text(o.script);
    } else if (flag == "--shot-dir") {
      why = text(o.shotDir);
    } else if (flag == "--app-dir") {
      why = text(o.appDir);
    } else if (flag == "--storage-dir") {
      why = text(o.storageDir);
    } else if (flag == "--lang") {
      why = text(o.lang);
    } else if (flag == "--os") {
      why = text(o.os);
    } else if (flag == "--library") {
      std::string file;
      why = text(file);
      if (why.empty()) o.libraries.push_back(file);
    } else if (flag == "--game") {
      why = text(o.game);
      // The name stands for a file in the module folder, so a separator of either style is refused
      // on every platform.
      if (why.empty() && o.game.find_first_of("/\\") != std::string::npos)
        why = "--game needs a module name (Pannik, Zorbo2...), not a path: '" + o.game + "'";
    } else if (flag == "--scene") {
      why = text(o.scene);
    } else if (flag == "--platform") {
      why = text(o.platform);
      if (why.empty() && !isPlatform(o.platform))
        why = "--platform must be one of AND, IOS, WIN, MAC, LNX, not '" + o.platform + "'";
    } else if (flag == "--publisher") {
      why = text(o.publisher);
      if (why.empty() && o.publisher.rfind("http://", 0) != 0 &&
          o.publisher.rfind("https://", 0) != 0)
        why = "--publisher needs an http:// or https:// address, not '" + o.publisher + "'";
    } else if (flag == "--ad-support") {
      std::string s;
      why = text(s);
      if (why.empty() && s != "all" && s != "none")
        why = "--ad-support must be all or none, not '" + s + "'";
      // This also runs after a bad value, but the failure below then drops o as a whole.
      o.adSupport = s != "none";
    } else if (flag == "--set") {
      std::optional<std::string> v = value();
      // A missing value is treated like one without "=", and position 0 would mean an empty key.
      // The split is again at the first "=", so "a=b=c" stores a with "b=c", and "a=" stores an
      // empty value. Repeated keys are all kept, in order.
      size_t eq = v ? v->find('=') : std::string::npos;
      if (eq == std::string::npos || eq == 0)
        why = "--set needs KEY=VALUE";
      else
        o.settings.emplace_back(v->substr(0, eq), v->substr(eq + 1));
    } else if (flag == "--seed") {
      std::string s;
      why = text(s);
      if (why.empty()) {
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), o.seed);
        // The second test catches trailing text: "12x" parses as 12 but stops before the end. A
        // sign or a number beyond 64 bits already sets ec.
        if (ec != std::errc() || ptr != s.data() + s.size())
          why = "--seed needs a whole number, not '" + s + "'";
      }
    } else {
      // No value was taken on this path, so args[i] is still the argument as typed, with any "="
      // part.
      why = "unknown argument '" + args[i] + "'";
    }
    if (!why.empty()) return failure(why);
  }
  // Help comes before the rules between flags, so "--headless --help" is accepted without a
  // script. A wrong argument in the loop still fails first.
  if (o.help) return {o, {}};
  if (o.headless && o.script.empty()) return failure("--headless needs --script FILE");
  if (o.checkRedraw && !o.headless) return failure("--check-redraw needs --headless");
  // Pacing matters only for a script played in the window, so both a headless run and a run
  // without a script are refused.
  if (o.unpaced && (o.headless || o.script.empty()))
    return failure("--unpaced goes with --script in the window");
  if (!o.shotDir.empty() && o.script.empty()) return failure("--shot-dir goes with --script");
  const bool viewer = !o.game.empty() || !o.libraries.empty();
  // The two sides have to agree: a module or library without a scene fails, and so does a scene
  // with neither of them.
  if (viewer != !o.scene.empty()) return failure("--scene goes with --game or --library");
  return {o, {}};
}

// Nothing ties this text to the parser, so a change to a flag has to be made in both. The module
// names are examples to the reader; the parser takes any name without a slash or backslash.
std::string usageText() {
  return "usage: tovi [[--headless] --script FILE [--shot-dir D]] [--seed N] [--app-dir D]\n"
         "            [--storage-dir D]\n"
         "            [--lang L] [--os NAME] [--platform AND|IOS|WIN|MAC|LNX] [--skip-intro]\n"
         "            [--debug] [--check-redraw] [--unpaced] [--publisher URL] [--set "
         "KEY=VALUE]...\n"
         "            [--ad-support all|none]\n"
         "            [[--game MODULE] [--library FILE.json]... --scene SYMBOL]\n"
         "  --headless --script FILE  play the script with a virtual clock and no window;\n"
         "                            exits 0 only if every check held\n"
         "  --script FILE             play the script in the window on the real clock;\n"
         "                            the same report and exit code\n"
         "  --shot-dir D              where the script's shots go (made when missing);\n"
         "                            by default the script's folder\n"
         "  --game M --scene S        show symbol S of game module M (module/M.so: Pannik,\n"
         "                            Zorbo2, Haybell, Whiskit, Posyla, Crumpla2,\n"
         "                            CrumplaStandalone), with its libraries and classes,\n"
         "                            instead of the games\n"
         "  --library F               add library file F to the scene's symbols (repeatable)\n"
         "  --skip-intro              jump the intro to its last frame\n"
         "  --debug                   debug mode, as if ip.txt were in the application folder\n"
         "  --publisher URL           the publisher's web service (adverts, more games, launches)\n"
         "  --ad-support all|none     whether the advert networks support this device\n"
         "  --set KEY=VALUE           one setting of the configuration record (its text form's "
         "key)\n"
         "  --check-redraw            headless: compare the frame drawn from changes with a\n"
         "                            full redraw every 10 ticks; a difference fails the run\n"
         "  --unpaced                 a script in the window plays its ticks as fast as\n"
         "                            frames can be drawn\n"
         "In the window, Escape is the back key. On the desktop platforms its first press\n"
         "opens the more-games window where the publisher offers one, and the window's close\n"
         "box ends the run; with --platform AND or IOS a later press asks whether to quit.\n";
}

}  // namespace tovi
