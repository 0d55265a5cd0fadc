// The runner played a step at a time by a caller that owns the ticks.
#include <gtest/gtest.h>

#include <cstdint>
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
  runner->startFile("/nonexistent/script.tovi");
  EXPECT_FALSE(runner->step());
  auto r = runner->finish();
  ASSERT_EQ(r.failed, 1);
  EXPECT_EQ(r.lines[0], "cannot read script /nonexistent/script.tovi");
}

}  // namespace
