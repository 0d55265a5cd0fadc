// The clip vocabulary's runner on a small display tree: the counted passes
// keep their own rules, a frame without its level runs only what needs none,
// the gates end a frame's list or the whole frame as they say, and a clip's
// own steps reach its parts by name or dotted path, a widget's frame
// acts on whichever of its levels holds it, and a step that names what is
// not there says so.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/code/Domain.h"
#include "engine/display/MovieClip.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"
#include "games/common/levels/ClipScript.h"
#include "support/Headless.h"

namespace {

using namespace common::levels::steps;
using common::levels::ClipStage;
using common::levels::clipscript::Runner;

// A level with one counter `n` that records the operations called on it.
class Level : public engine::MovieClip {
 public:
  // The counting steps reach this as "n" through Stage::counter. A test can set it beforehand, as
  // if an earlier clip had left a count behind.
  int n = 0;
  // Kept in call order, so comparing the whole list shows which steps ran, how often and in what
  // sequence.
  std::vector<std::string> calls;
};

// Two more level classes, levels 2 and 3 of the game below (level 1 is any
// of the three).
class Kitchen : public Level {};
class Hall : public Level {};

// The link between the runner's steps and a Level. It keeps nothing but a reference, so counts and
// calls live in the Level and outlast each Stage that Game::stage builds. The Level must outlive
// the Stage.
class Stage : public ClipStage {
 public:
  explicit Stage(Level& level) : level_(level) {}
  engine::DisplayObject& level() override { return level_; }
  void playEffects(const std::string&) override {}
  // Every operation but "noSuchCallback" is one of the level's.
  bool callLevel(const std::string& method) override {
    // Returning false without recording anything is what makes the runner report a missing
    // callback; the console test at the end relies on it.
    if (method == "noSuchCallback") return false;
    level_.calls.push_back(method);
    return true;
  }
  // No level part can be found here, so send, show and frame steps count as naming a missing part.
  // Steps on the clip's own parts do not depend on this: visible, park and inner still reach them.
  engine::DisplayObject* find(const std::string&) override { return nullptr; }
  // Hands out the address of the level's own counter, so a step's change is seen at once in
  // tree.level->n. Any other name gives null.
  int* counter(std::string_view name) override { return name == "n" ? &level_.n : nullptr; }

 private:
  Level& level_;
};

class Game : public common::levels::ClipGame {
 public:
  // Turns an owner into a stage: the level number picks the class to look for, and owner.up says
  // how far above the clip to look. A null result means the clip has no such level, and the runner
  // then skips the steps that need one.
  std::unique_ptr<ClipStage> stage(const engine::MovieClip& clip,
                                   const Owner& owner) const override {
    Level* level = nullptr;
    if (owner.level == 1) level = common::levels::owningLevel<Level>(clip, owner.up);
    if (owner.level == 2) level = common::levels::owningLevel<Kitchen>(clip, owner.up);
    if (owner.level == 3) level = common::levels::owningLevel<Hall>(clip, owner.up);
    return level ? std::make_unique<Stage>(*level) : nullptr;
  }
  void stopSound(int) const override {}
};

// Matches the shape of Tree, where the level is the clip's parent's parent, two steps up.
constexpr Owner kInLevel{.level = 1, .up = {2, 2}};
// Names no level, for scripts that touch only the clip, its parts, its holder or the holder's
// siblings.
constexpr Owner kAlone{};

// A clip in a holder, itself placed in a level (or on nothing).
struct Tree {
  // The level is created even when inLevel is false and is merely left unattached. A test can then
  // still read its calls and see that nothing reached it.
  explicit Tree(bool inLevel, std::shared_ptr<Level> in = std::make_shared<Level>())
      : level(std::move(in)) {
    holder->addChild(clip);
    if (inLevel) level->addChild(holder);
  }
  // Held as the base type, yet a Kitchen or Hall passed in keeps its real class, which is what
  // Game::stage looks for.
  std::shared_ptr<Level> level;
  std::shared_ptr<engine::MovieClip> holder = std::make_shared<engine::MovieClip>();
  std::shared_ptr<engine::MovieClip> clip = std::make_shared<engine::MovieClip>();
};

// One const instance serves all the tests, which works because Game has no state of its own.
const Game kGame;

// Runs each kind of counting step four times with a bound of 2. With countTo the counter goes 1,
// 2, 3, 4 and "done" is called only on the pass where it equals 2. With countReset it goes 1, then
// 2 which becomes 0, and the same again, so "done" comes on passes 2 and 4.
TEST(ClipScript, CountedPassesKeepTheirOwnRules) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<int> counts;  // the counter after each pass
    std::vector<int> done;    // how often the level was called by then
    bool loopsBack;           // the first pass sent the clip back to play again
  };
  const Case cases[] = {
      // Equal once: the count is kept and counts on past its bound.
      {"countTo", {countTo("n", 2, {call("done")})}, {1, 2, 3, 4}, {0, 1, 1, 1}, false},
      // Reached: back to 0, so every second pass ends.
      {"countReset", {countReset("n", 2, {call("done")})}, {1, 0, 1, 0}, {0, 1, 1, 2}, false},
      // Reached: back to 0 and done; any other pass plays again.
      {"countReset, else",
       {countReset("n", 2, {call("done")}, {playFrom(1)})},
       {1, 0, 1, 0},
       {0, 1, 1, 2},
       true},
      // Equal: back to 0 and done; any other pass plays again.
      {"countCycle",
       {countCycle("n", 2, {call("done")}, {playFrom(1)})},
       {1, 0, 1, 0},
       {0, 1, 1, 2},
       true},
      // Below its bound the clip plays again and nothing after the loop runs.
      {"loopUntil",
       {count("n"), loopUntil("n", 2), call("done")},
       {1, 0, 1, 0},
       {0, 1, 1, 2},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tree tree(true);
    Runner runner(*tree.clip, kGame, kInLevel, {{5, c.steps}});
    for (std::size_t pass = 0; pass < c.counts.size(); ++pass) {
      // Stopped before every pass, so that a clip found playing afterwards can only have been
      // started by this pass's playFrom or loopUntil.
      tree.clip->stop();
      runner.run(5);
      EXPECT_EQ(tree.level->n, c.counts[pass]) << "pass " << pass + 1;
      EXPECT_EQ(tree.level->calls.size(), static_cast<std::size_t>(c.done[pass]))
          << "pass " << pass + 1;
      // Pass 1 leaves the counter at 1, below the bound in every case, so it is the pass on which
      // a looping step must send the clip back.
      if (pass == 0) {
        EXPECT_EQ(tree.clip->isPlaying(), c.loopsBack);
      }
    }
  }
}

// Separates the two comparisons with a counter that starts at 5 and a bound of 2. The cycle tests
// for equality: 6 and 7 are not 2, so it goes on calling "again". The reset tests for reaching the
// bound: 6 is past 2, so it returns to 0 and calls "done", and the next pass counts to 1 and calls
// "again".
TEST(ClipScript, ACountLeftPastItsBoundKeepsACycleGoingAndEndsAReset) {
  struct Case {
    const char* name;
    Step pass;
    std::vector<int> counts;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"countCycle",
       countCycle("n", 2, {call("done")}, {call("again")}),
       {6, 7},
       {"again", "again"}},
      {"countReset",
       countReset("n", 2, {call("done")}, {call("again")}),
       {0, 1},
       {"done", "again"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tree tree(true);
    tree.level->n = 5;
    Runner runner(*tree.clip, kGame, kInLevel, {{5, {c.pass}}});
    std::vector<int> counts;
    for (int pass = 0; pass < 2; ++pass) {
      runner.run(5);
      counts.push_back(tree.level->n);
    }
    EXPECT_EQ(counts, c.counts);
    EXPECT_EQ(tree.level->calls, c.calls);
  }
}

// The counter is put back to 5 between the runs. If fresh acted on every pass, the second run
// would clear it again and a counted loop could never get beyond its first pass.
TEST(ClipScript, AFreshCountStartsAtZeroOncePerClip) {
  Tree tree(true);
  tree.level->n = 5;
  Runner runner(*tree.clip, kGame, kInLevel, {{1, {fresh("n")}}});
  runner.run(1);
  EXPECT_EQ(tree.level->n, 0);
  tree.level->n = 5;
  runner.run(1);
  EXPECT_EQ(tree.level->n, 5) << "a later pass leaves the count alone";
}

TEST(ClipScript, WithoutItsLevelAFrameRunsOnlyWhatNeedsNone) {
  for (bool inLevel : {false, true}) {
    SCOPED_TRACE(inLevel ? "in its level" : "on nothing");
    Tree tree(inLevel);
    tree.clip->play();
    // The order of the steps is the point. On nothing, stop() works, call("early") is passed over,
    // and needsLevel() ends the list, so even visible(false), which needs only the clip, is not
    // reached.
    Runner runner(*tree.clip, kGame, kInLevel,
                  {{3, {stop(), call("early"), needsLevel(), visible(false), call("late")}}});
    runner.run(3);
    EXPECT_FALSE(tree.clip->isPlaying()) << "the clip's own step runs either way";
    EXPECT_EQ(tree.clip->visible(), !inLevel) << "after needsLevel only in the level";
    const std::vector<std::string> calls =
        inLevel ? std::vector<std::string>{"early", "late"} : std::vector<std::string>{};
    EXPECT_EQ(tree.level->calls, calls);
  }
}

TEST(ClipScript, AGateEndsItsListALoopBackEndsTheFrame) {
  struct Case {
    const char* name;
    // Several entries may carry the same frame number, and they run in the order listed. That
    // shows the difference in reach: an unmet when or unless drops the rest of its own list, while
    // loopUntil with n at 0 and a bound of 5 also keeps the second list from running.
    std::vector<ScriptFrame> frames;
    int n;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"when, not met", {{2, {when("n", 1), call("a")}}, {2, {call("b")}}}, 0, {"b"}},
      {"when, met", {{2, {when("n", 1), call("a")}}, {2, {call("b")}}}, 1, {"a", "b"}},
      {"unless", {{2, {unless("n", 1), call("a")}}, {2, {call("b")}}}, 1, {"b"}},
      {"loop back", {{2, {loopUntil("n", 5), call("a")}}, {2, {call("b")}}}, 0, {}},
      {"another frame", {{2, {call("a")}}, {3, {call("b")}}}, 0, {"a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tree tree(true);
    tree.level->n = c.n;
    Runner runner(*tree.clip, kGame, kInLevel, c.frames);
    runner.run(2);
    EXPECT_EQ(tree.level->calls, c.calls);
  }
}

TEST(ClipScript, AWidgetsFrameActsOnWhicheverOfItsLevelsHoldsIt) {
  struct Case {
    const char* name;
    std::shared_ptr<Level> level;
    Owner owner;
    bool acts;
  };
  const Case cases[] = {
      {"the first of its levels", std::make_shared<Kitchen>(), anyOfUp({2, 3}, 2), true},
      {"the second", std::make_shared<Hall>(), anyOfUp({2, 3}, 2), true},
      {"a level not named", std::make_shared<Hall>(), anyOfUp({1, 2}, 1), false},
      {"a level of another class", std::make_shared<Level>(), anyOfUp({2, 3}, 2), false},
      {"its level at another depth", std::make_shared<Kitchen>(), anyOfUp({2, 3}, 1), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tree tree(true, c.level);
    // stop() stands before needsLevel(), so it takes effect under any holder, while actHint is
    // called only when a level of a named class is found at the named depth.
    Runner runner(*tree.clip, kGame, c.owner, {{4, {stop(), needsLevel(), call("actHint")}}});
    tree.clip->play();
    runner.run(4);
    EXPECT_FALSE(tree.clip->isPlaying()) << "its own step runs under any holder";
    EXPECT_EQ(tree.level->calls,
              c.acts ? std::vector<std::string>{"actHint"} : std::vector<std::string>{});
  }
}

TEST(ClipScript, AClipsOwnStepsReachItsPartByName) {
  Tree tree(false);
  auto part = std::make_shared<engine::MovieClip>();
  part->setName("hint");
  tree.clip->addChild(part);
  auto inner = std::make_shared<engine::MovieClip>();
  inner->setName("lid");
  part->addChild(inner);
  // Given a name, visible and park act on that part; without one they act on the clip itself. The
  // absent "none" comes in the middle of the list, so the checks on "hint.lid" also show that a
  // missing part does not stop the steps after it.
  Runner runner(*tree.clip, kGame, kAlone,
                {{1,
                  {visible("hint", false), park("hint", -700), visible("none", false),
                   visible("hint.lid", false), park("hint.lid", 12), visible("hint.none", false)}},
                 {2, {visible(false), park(40)}}});
  runner.run(1);
  EXPECT_FALSE(part->visible());
  EXPECT_EQ(part->x(), -700);
  EXPECT_FALSE(inner->visible()) << "a dotted path reaches a part's part";
  EXPECT_EQ(inner->x(), 12);
  EXPECT_TRUE(tree.clip->visible()) << "a part's steps leave the clip alone";
  EXPECT_EQ(tree.clip->x(), 0);
  runner.run(2);
  EXPECT_FALSE(tree.clip->visible());
  EXPECT_EQ(tree.clip->x(), 40);
  // A part's x is measured within its parent, so parking the clip at 40 leaves the part's own
  // value untouched.
  EXPECT_EQ(part->x(), -700);
}

// Clips of a small library of four frames, on a running runtime.
class ClipFrames : public ::testing::Test {
 protected:
  ClipFrames()
      : rt_(support::quietOptions()), domain_(std::make_shared<engine::Domain>(rt_.rootDomain())) {
    // Strip has no stops, so a Strip found standing still was stopped by a step. Box stops on all
    // its frames and holds a Strip as "lid", which gives the tests a part to reach by a dotted
    // path.
    engine::LibraryLoad load = engine::SymbolLibrary::fromJson(R"({"symbols": [
      {"name": "Strip", "frames": 4},
      {"name": "Box", "frames": 4, "stops": "all",
       "children": [{"name": "lid", "symbol": "Strip"}]}
    ]})",
                                                               "clip-frames.json");
    EXPECT_TRUE(load.ok());
    domain_->addLibrary(load.library);
  }

  std::shared_ptr<engine::MovieClip> make(const std::string& symbol, const std::string& name) {
    auto clip = domain_->create<engine::MovieClip>(symbol, nullptr);
    clip->setName(name);
    return clip;
  }

  // Declared before domain_, which is built from this runtime's root domain and is destroyed
  // before it.
  engine::Runtime rt_;
  std::shared_ptr<engine::Domain> domain_;
};

// The tree is room over holder and brush, holder over clip, clip over box, box over lid. So
// sibling("brush", 3) looks beside the clip's holder, not beside the clip. No tick is run, so
// every frame change comes from a step.
TEST_F(ClipFrames, TheHolderAndItsSiblingGoByFrameAndAPartByItsDottedPath) {
  auto room = make("Strip", "room");
  auto holder = make("Strip", "holder");
  auto brush = make("Strip", "brush");
  auto clip = make("Strip", "clip");
  auto box = make("Box", "box");
  room->addChild(holder);
  room->addChild(brush);
  holder->addChild(clip);
  clip->addChild(box);
  Runner runner(*clip, kGame, kAlone,
                {{1, {hostNext(), sibling("brush", 3), inner("box.lid", 4)}},
                 {2, {hostNext(), start("box.lid", 2)}}});
  runner.run(1);
  EXPECT_EQ(holder->currentFrame(), 2);
  EXPECT_FALSE(holder->isPlaying());
  EXPECT_EQ(brush->currentFrame(), 3);
  auto* lid = common::levels::clipAt(*clip, "box.lid");
  ASSERT_NE(lid, nullptr);
  EXPECT_EQ(lid->currentFrame(), 4);
  // inner left the lid standing at frame 4; start sends the same lid to frame 2 and lets it play.
  runner.run(2);
  EXPECT_EQ(holder->currentFrame(), 3) << "one frame on from where it stands";
  EXPECT_EQ(lid->currentFrame(), 2);
  EXPECT_TRUE(lid->isPlaying());
}

}  // namespace

namespace {

TEST_F(ClipFrames, AStepThatNamesWhatIsNotThereSaysSoOnTheConsole) {
  auto level = std::make_shared<Level>();
  // This level is made directly and not from a library symbol, so it is given the class name that
  // the messages print after "in".
  level->setClassName("Farm");
  auto holder = make("Strip", "holder");
  auto clip = make("Box", "clip");
  level->addChild(holder);
  holder->addChild(clip);
  rt_.console().clear();
  // Steps that fail and steps that succeed are mixed. "known" follows two failures and must still
  // be called, and "lid" exists in Box and must not be reported. "cap" is looked for in the clip,
  // so its message names Box, while the level's parts are reported in Farm.
  Runner runner(*clip, kGame, kInLevel,
                {{3,
                  {send("pig2", "eat"), call("noSuchCallback"), call("known"),
                   visible("lid", false), inner("cap", 2), show("baby6"), frame("uncle1", 4)}}});
  runner.run(3);
  const std::string& said = rt_.console().text();
  for (const char* line : {"Missing part pig2 in Farm (clip Box, frame 3)",
                           "Missing callback noSuchCallback in Farm (clip Box, frame 3)",
                           "Missing part cap in Box (clip Box, frame 3)",
                           "Missing part baby6 in Farm (clip Box, frame 3)",
                           "Missing part uncle1 in Farm (clip Box, frame 3)"})
    EXPECT_NE(said.find(line), std::string::npos) << line << " in:\n" << said;
  EXPECT_EQ(said.find("known"), std::string::npos) << "what is there is not said: " << said;
  EXPECT_EQ(said.find("lid"), std::string::npos) << said;
  EXPECT_EQ(level->calls, std::vector<std::string>{"known"});

  // Without its level a frame does nothing that needs one, and says nothing.
  rt_.console().clear();
  // This clip has no parent, so Game::stage returns null. The same kinds of step that were
  // reported above are now skipped in silence.
  auto alone = make("Box", "alone");
  Runner lonely(*alone, kGame, kInLevel, {{1, {send("pig2", "eat"), call("noSuchCallback")}}});
  lonely.run(1);
  EXPECT_EQ(rt_.console().text(), "");
}

}  // namespace
