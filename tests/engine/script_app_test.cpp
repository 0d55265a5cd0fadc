// The app refuses a script or a library file it cannot use: the reason, and
// exit 2 for a script that cannot be played (never "0 passed, 0 failed").
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct AppRun {
  int code = -1;
  std::string output;  // standard output and error together
};

struct Refusal {
  // Arguments after the program; @ stands for the test's folder, SCENE for
  // a valid library and its symbol.
  std::vector<std::string> args;
  int code;
  const char* says;  // a line of the output, with @ for the folder
};

void PrintTo(const Refusal& r, std::ostream* os) {
  for (const auto& a : r.args) *os << a << ' ';
  *os << "-> " << r.code;
}

std::string expand(std::string s, const std::string& dir) {
  for (size_t at; (at = s.find('@')) != std::string::npos;) s.replace(at, 1, dir);
  return s;
}

class AppScripts : public ::testing::TestWithParam<Refusal> {
 protected:
  void SetUp() override {
    tovi = fs::path(TOVI_APP_DIR) / "tovi";
    if (!fs::exists(tovi)) GTEST_SKIP() << "the tovi app is not built";
    dir = fs::path(::testing::TempDir()) /
          ("app_scripts_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "folder");
    std::ofstream(dir / "empty.tovi");
    std::ofstream(dir / "comments.tovi") << "# nothing but a comment\n\n";
    std::ofstream(dir / "ok.tovi") << "expect Boxes.children >= 0\n";
  }
  void TearDown() override {
    if (!dir.empty()) fs::remove_all(dir);
  }

  AppRun play(const std::vector<std::string>& args) const {
    // No display: a refused script must not need a window.
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy '" +
                          tovi.string() + "' --storage-dir '" + (dir / "storage").string() + "'";
    const std::string scene = fs::path(TOVI_SOURCE_DIR) / "tests" / "window" / "scene.json";
    for (const auto& a : args) {
      if (a == "SCENE") {
        command += " --library '" + scene + "' --scene Boxes";
      } else {
        command += " '" + expand(a, dir.string()) + "'";
      }
    }
    AppRun run;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
      run.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }

  fs::path tovi, dir;
};

TEST_P(AppScripts, SaysWhyAndExitsWithItsCode) {
  const Refusal& c = GetParam();
  const AppRun run = play(c.args);
  EXPECT_EQ(run.code, c.code) << run.output;
  EXPECT_NE(run.output.find(expand(c.says, dir.string()) + "\n"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("malformed"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, AppScripts,
    ::testing::Values(
        Refusal{{"--headless", "--script", "@/folder", "SCENE"},
                2,
                "cannot read script @/folder: it is a folder"},
        Refusal{{"--headless", "--script", "@/empty.tovi", "SCENE"},
                2,
                "script @/empty.tovi holds no command"},
        Refusal{{"--headless", "--script", "@/comments.tovi", "SCENE"},
                2,
                "script @/comments.tovi holds no command"},
        Refusal{{"--headless", "--script", "@/none.tovi", "SCENE"},
                2,
                "cannot read script @/none.tovi: No such file or directory"},
        // In the window too, and before a window is asked for.
        Refusal{{"--script", "@/empty.tovi", "SCENE"}, 2, "script @/empty.tovi holds no command"},
        Refusal{
            {"--headless", "--script", "@/ok.tovi", "--library", "@/folder", "--scene", "Boxes"},
            1,
            "tovi: --library: cannot read @/folder: it is a folder"},
        Refusal{{"--headless", "--script", "@/ok.tovi", "SCENE"}, 0, "1 passed, 0 failed"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
