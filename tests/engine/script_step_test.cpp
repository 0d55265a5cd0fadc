// The runner played a step at a time by a caller that owns the ticks.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/runtime/Runtime.h"
#include "script_fixture.h"

namespace {

// Plays the started script, ticking the runtime itself; the ticks it played.
int stepToEnd(engine::ScriptRunner& runner, engine::Runtime& runtime) {
  int ticks = 0;
  while (runner.step()) {
    runtime.tick();
    ++ticks;
  }
  return ticks;
}

TEST_F(ScriptFixture, SteppingWaitsTheTicksOfTickAndUntil) {
  runner->start("tick 3\n");
  EXPECT_EQ(stepToEnd(*runner, *runtime), 3);
  EXPECT_FALSE(runner->step()) << "an ended script asks for no more ticks";
  EXPECT_TRUE(runner->finish().ok());

  // until stops ticking on the tick its expression first holds.
  runner->start("until scene.hint.label == \"canAct\" within 10\nexpect scene.hint.frame == 5\n");
  const int ticks = stepToEnd(*runner, *runtime);
  auto r = runner->finish();
  EXPECT_TRUE(r.ok()) << r.lines.front();
  EXPECT_EQ(r.passed, 2);
  EXPECT_GT(ticks, 0);
  EXPECT_EQ(runtime->tickCount(), static_cast<std::uint64_t>(3 + ticks));
}

TEST_F(ScriptFixture, SteppingFailsAnUntilAfterItsLimitAndGoesOn) {
  runner->start(
      "until scene.hint.label == \"never\" within 3\nexpect scene.title.text == \"Hello world\"\n");
  EXPECT_EQ(stepToEnd(*runner, *runtime), 3);
  auto r = runner->finish();
  EXPECT_EQ(r.passed, 1);
  ASSERT_EQ(r.failed, 1);
  EXPECT_EQ(
      r.lines[0],
      "line 1: until scene.hint.label == \"never\" within 3: not within 3 ticks: got \"open\"");
  EXPECT_EQ(r.lines[1], "1 passed, 1 failed");
}

TEST_F(ScriptFixture, AStepwisePlayFinishedEarlyFailsWhereItStood) {
  runner->start("expect scene.hint.frame > 0\ntick 50\nexpect scene.hint.frame > 0\n");
  ASSERT_TRUE(runner->step());
  runtime->tick();
  ASSERT_TRUE(runner->step());
  auto r = runner->finish();
  EXPECT_EQ(r.passed, 1);
  ASSERT_EQ(r.failed, 1);
  EXPECT_EQ(r.lines[0], "line 2: tick 50: the script was stopped here");

  // Finished before its first step: the play stopped before its first line.
  runner->start("expect scene.hint.frame > 0\n");
  r = runner->finish();
  ASSERT_EQ(r.failed, 1);
  EXPECT_EQ(r.lines[0], "the script was stopped before its first line");
}

TEST_F(ScriptFixture, AnUnreadableScriptFileFailsOnceWhenStepped) {
  EXPECT_FALSE(runner->startFile("/nonexistent/script.tovi"));
  EXPECT_FALSE(runner->step());
  auto r = runner->finish();
  ASSERT_EQ(r.failed, 1);
  EXPECT_TRUE(r.unplayable);
  EXPECT_EQ(r.lines[0], "cannot read script /nonexistent/script.tovi: No such file or directory");
}

// A script file that cannot be played is refused with the reason, so a wrong
// path or an empty file never passes as "0 passed, 0 failed".
struct ScriptFile {
  const char* name;  // made in a fresh folder; "folder/" makes a folder
  const char* text;
  const char* report;  // the first report line, after the file's path; empty: playable
};

class ScriptFiles : public ScriptFixture, public ::testing::WithParamInterface<ScriptFile> {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    dir = std::filesystem::path(::testing::TempDir()) /
          ("script_files_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_P(ScriptFiles, OnlyAFileWithACommandIsPlayed) {
  const ScriptFile& c = GetParam();
  std::string name = c.name;
  std::filesystem::path file = dir / name;
  if (name.ends_with("/")) {
    file = dir / name.substr(0, name.size() - 1);
    std::filesystem::create_directories(file);
  } else {
    std::ofstream(file, std::ios::binary) << c.text;
  }
  const bool playable = std::string(c.report).empty();
  EXPECT_EQ(runner->startFile(file), playable);
  stepToEnd(*runner, *runtime);
  auto r = runner->finish();
  EXPECT_EQ(r.unplayable, !playable);
  if (playable) {
    EXPECT_TRUE(r.ok()) << r.lines.front();
    EXPECT_EQ(r.passed, 1);
    return;
  }
  ASSERT_EQ(r.lines.size(), 2u);
  std::string report = c.report;
  report.replace(report.find('@'), 1, file.string());
  EXPECT_EQ(r.lines[0], report);
  EXPECT_EQ(r.lines[1], "0 passed, 1 failed");
}

INSTANTIATE_TEST_SUITE_P(
    Files, ScriptFiles,
    ::testing::Values(ScriptFile{"folder/", "", "cannot read script @: it is a folder"},
                      ScriptFile{"empty.tovi", "", "script @ holds no command"},
                      ScriptFile{"blank.tovi", "\n  \t\r\n# only a comment\n#args: --seed 3\n",
                                 "script @ holds no command"},
                      ScriptFile{"one.tovi", "# one command is enough\n\nexpect 1 == 1", ""}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
