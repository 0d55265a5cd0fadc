/*
 * Checks how the runner reads script text: which lines it refuses and with what message, how
 * quotes and comments are split, and what the report holds. A failure adds one report line, a
 * passed check adds none, and a closing count comes last; the tests index r.lines by that layout.
 * A table of bad lines feeds one parameterised test, and the others cover nesting, unreadable
 * files, the place of screenshots and the output sink.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "script_fixture.h"

namespace {

struct BadLine {
  const char* line;
  const char* why;  // the message after "line 1: <line>: "
};

class ScriptParse : public ScriptFixture, public ::testing::WithParamInterface<BadLine> {};

TEST_P(ScriptParse, BadLineFailsWithItsNumberAndReason) {
  const BadLine& c = GetParam();
  auto r = run(std::string("# a comment\n\n") + c.line + "\nexpect 1 == 1\n");
  EXPECT_EQ(r.failed, 1);
  EXPECT_EQ(r.passed, 1) << "the run goes on after a bad line";
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[0], std::string("line 3: ") + c.line + ": " + c.why);
  EXPECT_EQ(r.lines[1], "1 passed, 1 failed");
}

// Each row is played alone on a fresh fixture. The message is compared in full, so rewording one
// in the runner means changing its row here. Test names are built from the index because gtest
// allows only letters, digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptParse,
    ::testing::Values(
        BadLine{"jump 3", "unknown command 'jump'"}, BadLine{"tick x", "bad number 'x'"},
        BadLine{"tick -1", "bad number '-1'"}, BadLine{"tick 1.5", "bad number '1.5'"},
        BadLine{"tick", "tick needs 1 argument"}, BadLine{"tick 1 2", "unexpected '2'"},
        BadLine{"expect scene.hint.label == \"open", "unbalanced quote"},
        BadLine{"expect \"a\\n\" == \"a\"", "unknown escape \\n in quoted text"},
        BadLine{"expect scene.hint.label = \"open\"", "unknown operator '='"},
        BadLine{"expect scene.hint.label", "expected VALUE OP VALUE, exists PATH or not EXPR"},
        BadLine{"expect scene.hint.label ~ 1", "unknown operator '~'"},
        BadLine{"expect scene.hint.label ==", "missing value after '=='"},
        BadLine{"expect 1 == 1 2", "unexpected '2' after the expression"},
        BadLine{"expect scene.hint.colour == 1",
                "unknown property 'colour' (one of label, frame, text, visible, x, y, alpha, "
                "class, children)"},
        BadLine{"expect hint == 1",
                "unknown value 'hint' (an object's value reads PATH.label, PATH.x, ...)"},
        BadLine{"expect 1x == 1", "bad number '1x'"},
        BadLine{"expect a..b.x == 1", "bad path 'a..b'"},
        BadLine{"expect state.Game == 1",
                "'state.Game' needs a game and a field: state.<Game>.<field>"},
        BadLine{"expect sound.G.ID.loud == 1",
                "'sound.G.ID.loud' must read sound.<Game>.<ID>.playing or .volume"},
        BadLine{"expect exists", "exists takes one path"},
        BadLine{"until scene.hint.frame == 3", "until needs EXPR within N"},
        BadLine{"until scene.hint.frame == 3 within x", "bad number 'x'"},
        BadLine{"tap", "tap needs 1 argument"}, BadLine{"tapAt 1", "tapAt needs 2 arguments"},
        BadLine{"move 1 2 3", "move needs a path or X Y"},
        BadLine{"touch press 1 2", "unknown touch phase 'press' (begin, move or end)"},
        BadLine{"key hyper", "unknown key 'hyper'"}, BadLine{"answer one", "bad number 'one'"},
        BadLine{"activate now", "unexpected 'now'"},
        BadLine{"shot out.jpg", "shot needs a .png file name"},
        // Numbers must be finite: nan and inf would reach the pointer and the checks.
        BadLine{"tapAt nan nan", "'nan' is not a finite number"},
        BadLine{"move inf 0", "'inf' is not a finite number"},
        BadLine{"touch begin 0 -infinity", "'-infinity' is not a finite number"},
        BadLine{"tapAt 1e999 0", "number '1e999' is out of range"},
        BadLine{"expect scene.hint.x < -inf", "'-inf' is not a finite number"},
        BadLine{"expect -nan != 1", "'-nan' is not a finite number"},
        BadLine{"expect 1e999 > 1", "number '1e999' is out of range"},
        // Commands that cannot act count as failed too.
        BadLine{"tap nothing.here", "no object at nothing.here"},
        BadLine{"tap scene.nothing", "no object at scene.nothing"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(ScriptFixture, CommentsAndQuotesKeepTheirMeaning) {
  auto r =
      run("expect \"a # b\" == \"a # b\"  # a comment after a quote with a hash\n"
          "expect \"say \\\"hi\\\" \\\\\" contains \"\\\"hi\\\"\"\n"
          "expect scene.hint.frame==1\n"
          "   \t\n"
          "#args: --not-a-command\n");
  EXPECT_TRUE(r.ok()) << r.lines.front();
  EXPECT_EQ(r.passed, 3);
}

TEST_F(ScriptFixture, FailedCheckShowsWhatWasFound) {
  auto r = run("tick 0\nexpect scene.hint.label == \"canAct\"   # wrong on purpose\n");
  ASSERT_EQ(r.lines.size(), 2u);
  // The trailing comment is left out of the quoted line, and tick 0 has left the clip on its first
  // label.
  EXPECT_EQ(r.lines[0], "line 2: expect scene.hint.label == \"canAct\": got \"open\"");
  EXPECT_EQ(r.lines.back(), "0 passed, 1 failed");
  EXPECT_FALSE(r.ok());
}

TEST_F(ScriptFixture, EmptyScriptHoldsAndUnreadableFileFails) {
  auto empty = run("");
  EXPECT_TRUE(empty.ok());
  EXPECT_EQ(empty.lines, std::vector<std::string>{"0 passed, 0 failed"});

  auto missing = runner->runFile("/nonexistent/dir/script.tovi");
  EXPECT_FALSE(missing.ok());
  // Tells a script that could not be played from one whose checks failed; both count failures.
  EXPECT_TRUE(missing.unplayable);
  ASSERT_EQ(missing.lines.size(), 2u);
  EXPECT_EQ(missing.lines[0],
            "cannot read script /nonexistent/dir/script.tovi: No such file or directory");
  EXPECT_EQ(missing.lines[1], "0 passed, 1 failed");
}

// Nested `not`s are refused past a limit instead of recursing once each; a
// line of 100,000 of them used to exhaust the stack.
TEST_F(ScriptFixture, TooManyNestedNotsFailTheLineAndTheRunGoesOn) {
  auto nots = [](size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += "not ";
    return s;
  };
  // 64 is the deepest nesting accepted here and 65 is refused, so the first and fourth lines stand
  // on either side of the limit.
  auto r = run("expect " + nots(64) + "scene.hint.frame == 1\n" +  // even: holds
               "expect " + nots(100000) + "1 == 1\n" +             //
               "until " + nots(100000) + "1 == 2 within 3\n" +     //
               "print " + nots(65) + "1 == 1\n" +                  //
               "expect 2 == 2\n");
  EXPECT_EQ(r.passed, 2);
  ASSERT_EQ(r.failed, 3);
  for (int line = 2; line <= 4; ++line) {
    const std::string& report = r.lines[line - 2];
    // Two of the reports quote lines of some 400,000 characters, so just 40 characters are printed
    // when a check fails.
    EXPECT_EQ(report.rfind("line " + std::to_string(line) + ": ", 0), 0u) << report.substr(0, 40);
    EXPECT_TRUE(report.ends_with(": too deeply nested")) << report.substr(report.size() - 40);
  }
  EXPECT_EQ(runtime->tickCount(), 0u) << "a refused until waits for nothing";
}

// A relative shot name lands beside the script, or in the shot folder when
// one is set, so that scripts kept in the sources can write into a build tree.
TEST_F(ScriptFixture, RelativeShotGoesToTheShotFolderWhenOneIsSet) {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(::testing::TempDir()) / "tovi_shot_dir_test";
  // Clears what a run that stopped at an ASSERT may have left behind.
  fs::remove_all(root);
  fs::create_directories(root / "scripts");
  fs::create_directories(root / "shots");
  const fs::path script = root / "scripts" / "play.tovi";
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // runFile reads it.
  std::ofstream(script) << "shot here.png\n";

  ASSERT_TRUE(runner->runFile(script).ok());
  EXPECT_TRUE(fs::exists(root / "scripts" / "here.png"));

  // Removed so that the last check can tell that the second play did not write here again.
  fs::remove(root / "scripts" / "here.png");
  runner->setShotDir(root / "shots");
  ASSERT_TRUE(runner->runFile(script).ok());
  EXPECT_TRUE(fs::exists(root / "shots" / "here.png"));
  EXPECT_FALSE(fs::exists(root / "scripts" / "here.png"));
  fs::remove_all(root);
}

TEST_F(ScriptFixture, OutputSinkSeesEveryReportLineInOrder) {
  std::vector<std::string> seen;
  runner->setOutput([&](const std::string& l) { seen.push_back(l); });
  auto r = run("expect 1 == 2\nbogus\nexpect 2 == 2\n");
  EXPECT_EQ(seen, r.lines);
  ASSERT_EQ(seen.size(), 3u);
  // Two literals are both shown, where a check of a property against a literal shows just the
  // property's value.
  EXPECT_EQ(seen[0], "line 1: expect 1 == 2: got 1 and 2");
  EXPECT_EQ(seen[1], "line 2: bogus: unknown command 'bogus'");
  EXPECT_EQ(seen[2], "1 passed, 2 failed");
}

}  // namespace
