/*
 * Tests the expressions that scripts use in expect and print by running short scripts against the
 * fixture's scene and reading the result's counts and messages. A table of expressions covers
 * paths, operators, failure texts and values supplied by the host, whose registries and texts are
 * filled before each check. The remaining tests cover a runner without a host, print output, and
 * paths after the display list changes.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "script_fixture.h"

namespace {

// One expression and its outcome. With holds false and no detail, only the failure itself is
// checked, not its wording.
struct Check {
  const char* expr;
  bool holds;
  const char* detail = nullptr;  // expected failure text, when it fails
};

class ScriptExpr : public ScriptFixture, public ::testing::WithParamInterface<Check> {
 protected:
  // The base SetUp runs first, before runtime and host are used here.
  void SetUp() override {
    ScriptFixture::SetUp();
    host.stateRegistry.set("Pannik.level", [] { return engine::ScriptValue(3); });
    host.stateRegistry.set("Pannik.name", [] { return engine::ScriptValue("Step1"); });
    // An empty optional is a registered name without a value at present. It must fail with "cannot
    // be read now", unlike an unknown name, which "is not registered".
    host.stateRegistry.set("Pannik.gone", [] { return std::optional<engine::ScriptValue>(); });
    // The part after "sound." is one key, dots included, so the sound's name and its property are
    // registered together.
    host.soundRegistry.set("Pannik.MUSIC_1.playing", [] { return engine::ScriptValue(true); });
    host.soundRegistry.set("Pannik.MUSIC_1.volume", [] { return engine::ScriptValue(0.25); });
    host.logText = "boot ok\nlevel 3\n";
    host.openedUrl = "https://example.com/more";
    host.alertText = "Quit?\nYes\nNo";
    runtime->console().print("ready");
  }
};

TEST_P(ScriptExpr, Evaluates) {
  const Check& c = GetParam();
  auto r = run(std::string("expect ") + c.expr);
  EXPECT_EQ(r.ok(), c.holds) << r.lines.front();
  if (!c.holds && c.detail) {
    EXPECT_EQ(r.lines.front(), std::string("line 1: expect ") + c.expr + ": " + c.detail);
  }
}

// Two objects are named target: the one in group has x 1 and the scene's own has x 2, so **
// finding 1 shows the search order. Failure texts report only the sides read from the scene:
// comparing with a literal gives "got 1", comparing two paths "got 1 and 300". Tests are named by
// index, since expressions hold characters that test names cannot, and inserting a check renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(
    Values, ScriptExpr,
    ::testing::Values(
        // Object values and the path forms: dotted, ** at any depth (first in
        // display order, depth first), @Class.
        Check{"scene.hint.label == \"open\"", true}, Check{"scene.hint.frame == 1", true},
        Check{"scene.title.text == \"Hello world\"", true},
        Check{"scene.group.title.text == \"inner\"", true},
        Check{"**.target.x == 1", true, nullptr}, Check{"scene.target.x == 2", true},
        Check{"**.group.**.target.x == 1", true}, Check{"**.@Hint.frame == 1", true},
        Check{"**.@Group.target.x == 1", true}, Check{"scene.hint.class == \"Hint\"", true},
        Check{"scene.group.children == 2", true}, Check{"scene.ghost.visible == false", true},
        Check{"scene.ghost.alpha == 0.5", true}, Check{"scene.group.x == 300", true},
        Check{"scene.group.y <= 0", true},
        // exists and not.
        Check{"exists **.target", true}, Check{"exists **.@Group", true},
        Check{"not exists **.missing", true},
        Check{"exists scene.hint.target", false, "no object at scene.hint.target"},
        Check{"not exists scene.group.target", false, "found scene.group.target"},
        Check{"not scene.hint.label == \"open\"", false, "got \"open\""},
        Check{"not not scene.hint.frame == 1", true},
        // Operators and kinds.
        Check{"scene.hint.frame != 2", true}, Check{"scene.hint.frame < 2", true},
        Check{"scene.hint.frame > 0", true}, Check{"scene.hint.frame >= 1", true},
        Check{"0.1 == 0.10000000000000001", true},
        Check{"scene.title.text contains \"world\"", true}, Check{"\"b\" > \"a\"", true},
        Check{"\"10\" == 10", true}, Check{"true == true", true},
        Check{"scene.title.text < 3", false, "cannot order \"Hello world\" and 3"},
        Check{"scene.hint.frame == 2", false, "got 1"},
        Check{"2 == scene.hint.frame", false, "got 1"},
        Check{"scene.hint.frame == scene.group.x", false, "got 1 and 300"},
        // Values that cannot be read fail, and `not` does not turn that into a pass.
        Check{"missing.label == \"x\"", false, "no object at missing"},
        Check{"not missing.label == \"x\"", false, "no object at missing"},
        Check{"scene.target.label == \"x\"", false, "scene.target is a Sprite, not a clip"},
        Check{"scene.hint.text == \"x\"", false, "scene.hint is a Hint, not a text field"},
        Check{"scene.title.children == 0", false, "scene.title is a TextField, not a container"},
        // Host values.
        Check{"state.Pannik.level == 3", true}, Check{"state.Pannik.name == \"Step1\"", true},
        Check{"state.Pannik.nope == 1", false, "state.Pannik.nope is not registered"},
        Check{"state.Pannik.gone == 1", false, "state.Pannik.gone cannot be read now"},
        Check{"sound.Pannik.MUSIC_1.playing == true", true},
        Check{"sound.Pannik.MUSIC_1.volume == 0.25", true},
        Check{"sound.Pannik.SND_X.playing == false", false,
              "sound.Pannik.SND_X.playing is not registered"},
        Check{"log contains \"level 3\"", true}, Check{"console contains \"ready\"", true},
        Check{"opened == \"https://example.com/more\"", true},
        Check{"alert contains \"Quit?\"", true}, Check{"exited == -1", true}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(ScriptFixture, HostWithoutRegistriesReportsNothingRegistered) {
  // Built from the runtime alone, so state names have nowhere to be looked up, while exited still
  // reads as -1.
  engine::ScriptRunner bare(*runtime);
  auto r = bare.run(
      "expect state.Pannik.level == 3\nexpect exited == -1\nexpect log == \"\"\n"
      "expect opened == \"\"\n");
  // Stops here on a mismatch, because the next check indexes the list of failures.
  ASSERT_EQ(r.failed, 1);
  EXPECT_EQ(r.lines[0],
            "line 1: expect state.Pannik.level == 3: state.Pannik.level is not registered");
}

TEST_F(ScriptFixture, PrintWritesValuesToTheConsole) {
  // A comparison prints true or false. A missing object is a plain false to exists, but reading a
  // property of one fails the line and prints nothing.
  auto r = run("print scene.hint.label\nprint 1 < 2\nprint exists nowhere\nprint nowhere.x\n");
  EXPECT_EQ(r.failed, 1);
  EXPECT_EQ(r.lines[0], "line 4: print nowhere.x: no object at nowhere");
  EXPECT_EQ(runtime->console().text(), "open\ntrue\nfalse\n");
}

TEST_F(ScriptFixture, PathsFollowTheLiveDisplayList) {
  auto r = run("expect **.target.x == 1\n");
  EXPECT_TRUE(r.ok());
  auto group = scene->asContainer()->getChildByName("group");
  // With group gone its target goes too, so the same ** path must now reach the scene's own
  // target, whose x is 2. A path result remembered from the first run would still give 1.
  group->removeFromParent();
  r = run("expect **.target.x == 2\nexpect not exists **.@Group\n");
  EXPECT_TRUE(r.ok()) << r.lines.front();
}

}  // namespace
