// The real tovi window on a virtual X display: what it shows (read back with
// xwd), clicks through the scale mode (sent with xdotool) and the fallback
// without an audio device. Skipped when Xvfb or xwd is not installed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::optional<std::string> findProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const fs::path p = fs::path(dir) / name;
    if (::access(p.c_str(), X_OK) == 0) return p.string();
  }
  return std::nullopt;
}

using Env = std::vector<std::pair<std::string, std::string>>;

// A child process with its output in a file; ended (and reaped) when it goes.
class Child {
 public:
  Child(const std::vector<std::string>& argv, const Env& env, const std::string& output,
        int keepFd = -1) {
    pid_ = ::fork();
    if (pid_ != 0) return;
    for (const auto& [k, v] : env) ::setenv(k.c_str(), v.c_str(), 1);
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
      ::dup2(out, 1);
      ::dup2(out, 2);
    }
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    (void)keepFd;  // stays open across exec: it has no close-on-exec flag
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  ~Child() {
    if (pid_ <= 0 || code_) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return pid_ > 0; }
  bool running() { return started() && !reap(WNOHANG); }
  // Waits up to `limit` for the child to end by itself; its exit code.
  std::optional<int> wait(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (running() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(10ms);
    return code_;
  }
  // Asks the child to end, as a window manager or a user at a terminal would.
  std::optional<int> terminate(std::chrono::milliseconds limit = 5000ms) {
    if (running()) ::kill(pid_, SIGTERM);
    return wait(limit);
  }

 private:
  // The exit code once the child has ended (128 + signal for a signal).
  std::optional<int> reap(int flags) {
    if (code_) return code_;
    int status = 0;
    if (::waitpid(pid_, &status, flags) == pid_)
      code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return code_;
  }

  pid_t pid_ = -1;
  std::optional<int> code_;
};

// The publisher the shell is pointed at when a test needs none: a closed
// port, never the build's default address, where a publisher started by hand
// (make run) may be answering.
constexpr const char* kNoPublisher = "http://127.0.0.1:1";

// Waits on a loaded machine are bounded generously and poll: they end as soon
// as what they wait for is there.
constexpr auto kPatience = 90s;

// Runs a program to its end (within kPatience); its exit code.
int run(const std::vector<std::string>& argv, const Env& env, const std::string& output) {
  Child c(argv, env, output);
  if (!c.started()) return -1;
  if (auto code = c.wait(kPatience)) return *code;
  return c.terminate().value_or(-1);
}

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

int countLines(const std::string& text, const std::string& part) {
  std::stringstream lines(text);
  int n = 0;
  for (std::string line; std::getline(lines, line);) n += line.find(part) != std::string::npos;
  return n;
}

// An X window dump (XWD, version 7) of a 24-bit true-colour window.
struct Shot {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row by row
  std::uint32_t at(int x, int y) const {
    return rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x)];
  }
};

std::optional<Shot> readXwd(const std::string& path, std::string& why) {
  const std::string d = readText(path);
  auto field = [&](std::size_t i) {
    std::uint32_t v = 0;
    for (std::size_t b = 0; b < 4; ++b) v = v << 8 | static_cast<unsigned char>(d[i * 4 + b]);
    return v;
  };
  if (d.size() < 100 || field(1) != 7) {
    why = "not an XWD dump";
    return std::nullopt;
  }
  const std::uint32_t headerSize = field(0), width = field(4), height = field(5),
                      byteOrder = field(7), bitsPerPixel = field(11), bytesPerLine = field(12),
                      ncolors = field(19);
  if (bitsPerPixel != 32) {
    why = "expected 32 bits per pixel, got " + std::to_string(bitsPerPixel);
    return std::nullopt;
  }
  const std::size_t start = headerSize + ncolors * 12u;
  if (d.size() < start + static_cast<std::size_t>(bytesPerLine) * height) {
    why = "the dump is cut short";
    return std::nullopt;
  }
  Shot s;
  s.width = static_cast<int>(width);
  s.height = static_cast<int>(height);
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const auto* p =
          reinterpret_cast<const unsigned char*>(d.data() + start + y * bytesPerLine + x * 4);
      const std::uint32_t v =
          byteOrder == 0 ? (p[0] | p[1] << 8 | p[2] << 16) : (p[3] | p[2] << 8 | p[1] << 16);
      s.rgb.push_back(v & 0xffffff);
    }
  }
  return s;
}

std::string hex(std::uint32_t c) {
  std::ostringstream s;
  s << std::hex << c;
  return s.str();
}

class DesktopWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    xvfb_ = findProgram("Xvfb");
    xwd_ = findProgram("xwd");
    xdotool_ = findProgram("xdotool");
    if (!xvfb_ || !xwd_) return;
    dir_ = fs::temp_directory_path() / ("tovi-xvfb-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    // Xvfb picks a free display itself and writes its number to the pipe.
    // It never resets: by default it does so whenever its last client leaves,
    // and the next app to start during a slow reset finds no display.
    int fds[2];
    if (::pipe(fds) != 0) return;
    server_ = std::make_unique<Child>(
        std::vector<std::string>{*xvfb_, "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                 "1024x768x24", "-nolisten", "tcp", "-noreset"},
        Env{}, (dir_ / "xvfb.log").string(), fds[1]);
    ::close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (::poll(&p, 1, static_cast<int>(std::chrono::milliseconds(kPatience).count())) > 0) {
      char c = 0;
      if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    ::close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  static void TearDownTestSuite() {
    server_.reset();
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  void SetUp() override {
    if (!xvfb_ || !xwd_) GTEST_SKIP() << "needs Xvfb and xwd (packages xvfb, x11-apps)";
    ASSERT_FALSE(display_.empty()) << "Xvfb did not start: " << readText(dir_ / "xvfb.log");
    tovi_ = fs::path(TOVI_APP_DIR) / "tovi";
    if (!fs::exists(tovi_)) GTEST_SKIP() << "the tovi app is not built";
  }

  std::unique_ptr<Child> startTovi(const std::string& audioDriver, const std::string& output) {
    const std::string scene = fs::path(TOVI_SOURCE_DIR) / "tests" / "window" / "scene.json";
    auto c = std::make_unique<Child>(
        std::vector<std::string>{tovi_.string(), "--library", scene, "--scene", "Boxes"},
        windowEnv({{"SDL_AUDIODRIVER", audioDriver}}), output);
    return c;
  }

  // The display and SDL's X11 driver; the sanitizer options are the test
  // run's, leak checks included. The sanitizer build suppresses what libdbus
  // keeps from SDL's audio start-up (src/sanitize/), so a leak of our own code
  // is what fails the app's exit code.
  Env windowEnv(Env extra) const {
    extra.emplace_back("DISPLAY", display_);
    // SDL otherwise falls back to its invisible offscreen driver when the X
    // connection is slow to open on a loaded machine, and the window is gone.
    extra.emplace_back("SDL_VIDEODRIVER", "x11");
    return extra;
  }

  // The whole app: intro skipped, storage in the test's own folder.
  std::unique_ptr<Child> startShell(const std::string& output) {
    return std::make_unique<Child>(
        std::vector<std::string>{tovi_.string(), "--skip-intro", "--app-dir", TOVI_APP_DIR,
                                 "--storage-dir", (dir_ / "storage").string(), "--publisher",
                                 kNoPublisher},
        windowEnv({{"SDL_AUDIODRIVER", "dummy"}}), output);
  }

  // Dumps the tovi window once it shows a frame of `width` x `height` whose
  // pixel (x, y) has `colour`; waits (up to kPatience) for one.
  std::optional<Shot> shotWhen(int width, int height, int x, int y, std::uint32_t colour,
                               std::string& why) {
    return shotUntil(
        width, height, x, y, [&](std::uint32_t c) { return c == colour; }, why);
  }
  // The same, once pixel (x, y) passes `test`.
  template <class Test>
  std::optional<Shot> shotUntil(int width, int height, int x, int y, Test test, std::string& why) {
    const std::string file = (dir_ / "shot.xwd").string();
    for (const auto until = std::chrono::steady_clock::now() + kPatience;
         std::chrono::steady_clock::now() < until;) {
      if (run({*xwd_, "-silent", "-name", "tovi", "-out", file}, {{"DISPLAY", display_}},
              (dir_ / "xwd.log").string()) == 0) {
        auto s = readXwd(file, why);
        if (s && s->width == width && s->height == height && test(s->at(x, y))) return s;
        if (s) why = "last dump " + std::to_string(s->width) + "x" + std::to_string(s->height);
      } else {
        why = readText(dir_ / "xwd.log");
      }
      std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
  }

  // The X window id of the tovi window.
  std::string windowId() {
    const std::string ids = (dir_ / "ids.txt").string();
    run({*xdotool_, "search", "--name", "^tovi$"}, {{"DISPLAY", display_}}, ids);
    std::stringstream s(readText(ids));
    std::string first;
    s >> first;
    return first;
  }

  void xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> argv{*xdotool_};
    argv.insert(argv.end(), args.begin(), args.end());
    ASSERT_EQ(run(argv, {{"DISPLAY", display_}}, (dir_ / "xdotool.log").string()), 0)
        << readText(dir_ / "xdotool.log");
  }

  static inline std::optional<std::string> xvfb_, xwd_, xdotool_;
  static inline fs::path dir_;
  static inline std::unique_ptr<Child> server_;
  static inline std::string display_;
  fs::path tovi_;
};

constexpr std::uint32_t kRed = 0xe05050, kBlue = 0x5070e0, kWhite = 0xffffff, kBlack = 0;
// The app's window: the stage and, under it, the strip its advert banner stands in.
constexpr int kAppHeight = 480 + 50;

TEST_F(DesktopWindow, ShowsTheStageAtItsSizeOnAPlainWindow) {
  const std::string out = (dir_ / "show.out").string();
  auto tovi = startTovi("dummy", out);
  std::string why;
  auto shot = shotWhen(800, 480, 60, 100, kRed, why);
  ASSERT_TRUE(shot) << why << "\n" << readText(out);
  std::this_thread::sleep_for(1s);  // it keeps running and drawing
  ASSERT_TRUE(tovi->running()) << readText(out);
  shot = shotWhen(800, 480, 60, 100, kRed, why);
  ASSERT_TRUE(shot) << why;

  EXPECT_EQ(hex(shot->at(460, 100)), hex(kBlue));
  EXPECT_EQ(hex(shot->at(700, 400)), hex(kWhite));  // the stage's background
  std::set<std::uint32_t> colours(shot->rgb.begin(), shot->rgb.end());
  EXPECT_GT(colours.size(), 4u);  // box edges and captions, not flat fills

  EXPECT_EQ(tovi->terminate(), 0);
  EXPECT_EQ(countLines(readText(out), "no audio device"), 0) << readText(out);
}

// After the first frame the window shows only what each frame repainted: a
// game loaded by a tap on the picker replaces the picker on the screen.
TEST_F(DesktopWindow, ShowsWhatChangesAfterTheFirstFrame) {
  if (!xdotool_) GTEST_SKIP() << "needs xdotool";
  const std::string out = (dir_ / "change.out").string();
  auto tovi = startShell(out);
  std::string why;
  constexpr std::uint32_t kFirstButton = 0xf5b041;
  ASSERT_TRUE(shotWhen(800, kAppHeight, 150, 140, kFirstButton, why)) << why << "\n"
                                                                      << readText(out);
  const std::string id = windowId();
  ASSERT_FALSE(id.empty());
  xdotool({"mousemove", "--window", id, "150", "140", "click", "1"});
  auto shot = shotUntil(
      800, kAppHeight, 150, 140, [&](std::uint32_t c) { return c != kFirstButton; }, why);
  ASSERT_TRUE(shot) << "the game never showed: " << why << "\n" << readText(out);
  EXPECT_NE(hex(shot->at(20, 460)), hex(0xe8f4fc)) << "the picker's background still shows";
  EXPECT_EQ(tovi->terminate(), 0);
}

TEST_F(DesktopWindow, ShowsThePickerWithItsSixButtonsAfterTheIntro) {
  const std::string out = (dir_ / "shell.out").string();
  auto tovi = startShell(out);
  std::string why;
  // The first button's face, where the picker draws it.
  auto shot = shotWhen(800, kAppHeight, 150, 140, 0xf5b041, why);
  ASSERT_TRUE(shot) << why << "\n" << readText(out);
  const std::pair<int, int> faces[] = {{400, 140}, {650, 140}, {150, 320}, {400, 320}, {650, 320}};
  const std::uint32_t colours[] = {0x58d68d, 0x5dade2, 0xaf7ac5, 0xec7063, 0xf4d03f};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(hex(shot->at(faces[i].first, faces[i].second)), hex(colours[i]))
        << "button " << i + 2;
  EXPECT_EQ(hex(shot->at(20, 460)), hex(0xe8f4fc));  // the picker's background
  // Each button carries its game's name: more than a flat fill inside it.
  std::set<std::uint32_t> inButton;
  for (int x = 100; x < 200; ++x) inButton.insert(shot->at(x, 180));
  EXPECT_GT(inButton.size(), 2u);
  EXPECT_EQ(tovi->terminate(), 0);
}

TEST_F(DesktopWindow, ClicksReachTheSceneThroughTheScaleModeAfterAResize) {
  if (!xdotool_) GTEST_SKIP() << "needs xdotool";
  const std::string out = (dir_ / "click.out").string();
  auto tovi = startTovi("dummy", out);
  std::string why;
  ASSERT_TRUE(shotWhen(800, 480, 60, 100, kRed, why)) << why << "\n" << readText(out);
  const std::string id = windowId();
  ASSERT_FALSE(id.empty());

  xdotool({"mousemove", "--window", id, "60", "100", "click", "1"});
  // Square window, "showAll": the stage is drawn at half size with black
  // bands above and below, so stage (60, 100) is now at window (30, 130).
  xdotool({"windowsize", id, "400", "400"});
  auto shot = shotWhen(400, 400, 30, 130, kRed, why);
  ASSERT_TRUE(shot) << why;
  EXPECT_EQ(hex(shot->at(200, 20)), hex(kBlack));
  EXPECT_EQ(hex(shot->at(200, 380)), hex(kBlack));
  EXPECT_EQ(hex(shot->at(230, 130)), hex(kBlue));
  xdotool({"mousemove", "--window", id, "30", "130", "click", "1"});
  xdotool({"mousemove", "--window", id, "230", "130", "click", "1"});
  // The band maps outside the stage: no box hears that click.
  xdotool({"mousemove", "--window", id, "30", "20", "click", "1"});
  std::this_thread::sleep_for(300ms);

  EXPECT_EQ(tovi->terminate(), 0);
  const std::string text = readText(out);
  EXPECT_EQ(countLines(text, "click boxRed"), 2) << text;
  EXPECT_EQ(countLines(text, "click boxBlue"), 1) << text;
}

TEST_F(DesktopWindow, WithoutAnAudioDeviceItSaysSoOnceAndPlaysOn) {
  const std::string out = (dir_ / "silent.out").string();
  auto tovi = startTovi("no-such-driver", out);
  std::string why;
  ASSERT_TRUE(shotWhen(800, 480, 60, 100, kRed, why)) << why << "\n" << readText(out);
  EXPECT_EQ(tovi->terminate(), 0);
  EXPECT_EQ(countLines(readText(out), "no audio device"), 1) << readText(out);
}

// A whole game's script played in the window: the same checks as headless.
struct WindowScript {
  const char* script;  // under tests/scenarios/games
  const char* seed;
  const char* shot;  // a screenshot the script takes
};

TEST_F(DesktopWindow, PlaysAWholeGameScriptInTheWindowWithTheSameChecks) {
  const WindowScript scripts[] = {{"pannik_levels.tovi", "7", "pannik_level4_first.png"},
                                  {"whiskit_levels.tovi", "5", "whiskit_level1_first.png"},
                                  {"posyla_levels.tovi", "1", "posyla_level4_request.png"},
                                  {"haybell_levels.tovi", "7", "haybell_win.png"},
                                  {"crumpla_levels.tovi", "7", "crumpla_level2_first_request.png"},
                                  {"screens_zorbo.tovi", "7", "zorbo_kitchen_panel.png"}};
  // The games' links go to a stand-in for the desktop's opener, which only
  // ends, so the scripts' `opened` checks hold in the window too.
  const fs::path bin = dir_ / "bin";
  fs::create_directories(bin);
  {
    std::ofstream opener(bin / "xdg-open");
    opener << "#!/bin/sh\nexit 0\n";
  }
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  const char* path = std::getenv("PATH");
  const std::string withOpener = bin.string() + ":" + (path ? path : "/usr/bin:/bin");
  for (const WindowScript& w : scripts) {
    // A fresh application folder and storage, and the script in a folder of
    // its own so that its screenshots land there.
    const fs::path work = dir_ / (std::string("script_") + fs::path(w.script).stem().string());
    fs::create_directories(work / "app");
    for (const char* part : {"frame02.so", "module", "application.json"}) {
      const fs::path from = fs::path(TOVI_APP_DIR) / part;
      if (!fs::exists(from)) continue;
      // Hard links where the file system allows them: a sanitizer build's
      // modules are large. The app only reads them.
      std::error_code linked;
      fs::copy(from, work / "app" / part,
               fs::copy_options::recursive | fs::copy_options::create_hard_links, linked);
      if (linked) {
        fs::remove_all(work / "app" / part);
        fs::copy(from, work / "app" / part, fs::copy_options::recursive);
      }
    }
    const fs::path script = work / w.script;
    fs::copy_file(fs::path(TOVI_SOURCE_DIR) / "tests" / "scenarios" / "games" / w.script, script);
    const std::string out = (work / "script.out").string();
    // Unpaced: the ticks follow each other as fast as the window draws them.
    Child tovi({tovi_.string(), "--script", script.string(), "--unpaced", "--skip-intro", "--seed",
                w.seed, "--app-dir", (work / "app").string(), "--storage-dir",
                (work / "storage").string(), "--publisher", kNoPublisher},
               windowEnv({{"SDL_AUDIODRIVER", "dummy"}, {"PATH", withOpener}}), out);
    ASSERT_TRUE(tovi.started()) << w.script;
    // Unpaced, a whole game takes seconds; the limit leaves room for a slow machine.
    const std::optional<int> code = tovi.wait(150s);
    const std::string text = readText(out);
    ASSERT_TRUE(code) << w.script << " still playing after the time limit\n" << text;
    EXPECT_EQ(*code, 0) << text;
    EXPECT_EQ(countLines(text, " passed, 0 failed"), 1) << text;
    EXPECT_EQ(countLines(text, "line "), 0) << text;
    EXPECT_TRUE(fs::exists(work / w.shot)) << w.shot;
  }
}

// The standalone build under its own host, played whole in the host's window
// by the same script as headless.
TEST_F(DesktopWindow, PlaysTheStandaloneCrumplaWholeInItsHostsWindow) {
  const fs::path script =
      fs::path(TOVI_SOURCE_DIR) / "apps" / "crumpla-host" / "scenarios" / "standalone.tovi";
  const std::string out = (dir_ / "standalone.out").string();
  Child host(
      {(fs::path(TOVI_APP_DIR) / "crumpla-host").string(), "--script", script.string(), "--unpaced",
       "--app-dir", TOVI_APP_DIR, "--storage-dir", (dir_ / "standalone-storage").string()},
      windowEnv({{"SDL_AUDIODRIVER", "dummy"}}), out);
  ASSERT_TRUE(host.started());
  const std::optional<int> code = host.wait(150s);
  const std::string text = readText(out);
  ASSERT_TRUE(code) << "still playing after the time limit\n" << text;
  EXPECT_EQ(*code, 0) << text;
  EXPECT_EQ(countLines(text, " passed, 0 failed"), 1) << text;
  EXPECT_EQ(countLines(text, "line "), 0) << text;
}

}  // namespace

namespace {

// The publisher's services in the real window, against the stand-in web
// service: the banner on the picker, an interstitial and the more-games
// window, each saved as a picture (build/<preset>/tests/shots/) and the last
// one checked on the X display itself.
TEST_F(DesktopWindow, ShowsTheBannerAnInterstitialAndTheMoreGamesWindow) {
  const fs::path app(TOVI_APP_DIR);
  const fs::path scenarios = fs::path(TOVI_SOURCE_DIR) / "tests" / "scenarios" / "shell";
  const std::string publisherOut = (dir_ / "publisher.out").string();
  Child publisher({(app / "tovi-publisher").string(), "--config",
                   (scenarios / "publisher" / "english.json").string(), "--files",
                   (scenarios / "publisher-files").string()},
                  {}, publisherOut);
  std::string url;
  for (const auto until = std::chrono::steady_clock::now() + kPatience;
       url.empty() && std::chrono::steady_clock::now() < until;) {
    std::string first = readText(publisherOut);
    if (auto nl = first.find('\n'); nl != std::string::npos)
      url = first.substr(first.find("http"), nl - first.find("http"));
    std::this_thread::sleep_for(20ms);
  }
  ASSERT_FALSE(url.empty()) << readText(publisherOut);
  const fs::path script = dir_ / "services.tovi";
  std::ofstream(script) << "tick 2\nsettle\ntick 61\n"
                           "expect exists adInterstitial\nshot interstitial.png\n"
                           "tap adInterstitial.adClose\ntick 2\n"
                           "expect exists adBanner\nshot banner-on-picker.png\n"
                           "key back\ntick 1\nexpect exists CrossPromotionWindow\n"
                           "shot more-games-window.png\ntick 600\n";
  const std::string out = (dir_ / "services.out").string();
  auto tovi = std::make_unique<Child>(
      std::vector<std::string>{tovi_.string(), "--skip-intro", "--script", script.string(),
                               "--app-dir", TOVI_APP_DIR, "--storage-dir",
                               (dir_ / "storage-services").string(), "--publisher", url,
                               "--platform", "AND", "--lang", "en"},
      windowEnv({{"SDL_AUDIODRIVER", "dummy"}}), out);
  std::string why;
  // The panel's face, left of its grid, on the display.
  auto shot = shotWhen(800, kAppHeight, 190, 270, 0xfff3e0, why);
  ASSERT_TRUE(shot) << why << "\n" << readText(out);
  EXPECT_NE(hex(shot->at(20, 460)), hex(0xe8f4fc)) << "the overlay dims the picker";
  // The banner stands in the strip under the stage, over nothing of the app:
  // its green in the strip's middle, the strip's grey (dimmed by the window's
  // overlay) beside it.
  const std::uint32_t banner = shot->at(400, 505), strip = shot->at(20, 505);
  EXPECT_TRUE((strip & 0xff) == (strip >> 8 & 0xff) && (strip & 0xff) == (strip >> 16 & 0xff))
      << hex(strip) << " is not the strip's grey";
  EXPECT_GT(banner >> 8 & 0xff, banner >> 16 & 0xff) << hex(banner) << " is not the banner's green";
  // The script saves its last picture on the frame after the window shows.
  for (const auto until = std::chrono::steady_clock::now() + kPatience;
       !fs::exists(dir_ / "more-games-window.png") && std::chrono::steady_clock::now() < until;)
    std::this_thread::sleep_for(20ms);
  tovi->terminate();  // its script still waits, so it ends unfinished
  const fs::path shots = app.parent_path() / "tests" / "shots";
  fs::create_directories(shots);
  for (const char* name : {"interstitial.png", "banner-on-picker.png", "more-games-window.png"}) {
    ASSERT_TRUE(fs::exists(dir_ / name)) << name << "\n" << readText(out);
    fs::copy_file(dir_ / name, shots / name, fs::copy_options::overwrite_existing);
  }
}

}  // namespace
