// The story clips of the trip to the mall on a small fixture level: each loop
// ends after its number of passes and hands on to its next label, the
// zoomed heroine's refusals move her turn on, the car arms the door, and a
// clip placed in another level only stops.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/code/Domain.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/clips/Scripts.h"
#include "games/whiskit/levels/machinery/LevelHost.h"
#include "games/whiskit/levels/machinery/LevelMachinery.h"
#include "support/Headless.h"

namespace {

namespace wm = whiskit::machinery;
namespace wc = whiskit::clips;
using whiskit::Whiskit;

// A level of a given number that records what its clips ask of it.
class FixtureLevel : public engine::MovieClip, public wm::LevelHost {
 public:
  explicit FixtureLevel(const wm::LevelParams& params) : m(*this, params) {}
  void playEffects(const std::string& cue) override { cues.push_back(cue); }
  // Each level method a clip asks for is noted by name and reported as handled, so the clip under
  // test never sees a refusal.
  bool callLevel(const std::string& method) override {
    calls.push_back(method);
    return true;
  }
  wm::LevelMachinery& machinery() override { return m; }
  // The clips reach the level's counters by name and change them through the returned pointer, so
  // the tests can read the same ints directly. A name outside these five gives a null pointer.
  int* counter(std::string_view name) override {
    const std::pair<std::string_view, int*> fields[] = {{"laughCount", &laughCount},
                                                        {"thinkCount", &thinkCount},
                                                        {"talkCount", &talkCount},
                                                        {"actionCount", &actionCount},
                                                        {"expCount", &expCount}};
    for (const auto& [n, field] : fields)
      if (n == name) return field;
    return nullptr;
  }

  // Declared first, so it is built first: it gets a reference to the level while the cue lists and
  // counters below are not yet constructed, and its constructor must not touch them through that
  // reference.
  wm::LevelMachinery m;
  std::vector<std::string> cues, calls;
  int laughCount = 0, thinkCount = 0, talkCount = 0, actionCount = 0, expCount = 0;
};

// Runs one story clip at a time on a real runtime. A test calls place() to build a level around
// the clip, advances it with tick(), then reads the outcome from the level's records, from host()
// or from clip(). The game's state is static, so it is reset before and after each test to keep
// one test from leaking into the next.
class WhiskitLevel2Clips : public ::testing::Test {
 protected:
  WhiskitLevel2Clips()
      : rt_(support::quietOptions()), domain_(std::make_shared<engine::Domain>(rt_.rootDomain())) {
    Whiskit::resetState();
  }
  ~WhiskitLevel2Clips() override { Whiskit::resetState(); }

  // The fixture level (of `params`) with the clip `symbol` of `frames`
  // frames `depth` parents below it: in `tovi2` (2), in the cashier's clip
  // (3), in the zoomed heroine (4). The clip's host is the clip around it.
  FixtureLevel& place(const std::string& symbol, int frames, int depth,
                      const wm::LevelParams& params = wm::kLevel2Params,
                      const std::string& labels = R"({"continuetalk": 2})") {
    const std::string story = R"({"name": ")" + symbol + R"(", "frames": )" +
                              std::to_string(frames) + R"(, "labels": )" + labels +
                              R"(, "children": [{"name": "pane", "kind": "sprite"}]})";
    // The host's span "play" holds the clip; every other label takes it off.
    const std::string host = R"({"name": "Host", "frames": 12, "stops": "all", "labels":
      {"play": 1, "normal": 2, "blank": 3, "laugh": 4, "thinkrecipe": 5, "cooktalk": 6,
       "forgottalk": 7, "fingerclap": 8, "ok": 9, "grannyout": 10, "Expnormalcard": 11},
      "children": [{"name": "anim", "symbol": ")" +
                             symbol + R"(", "label": "play"}]})";
    // The chain above the host, down from the level: one Wrap per extra parent.
    std::string wraps;
    std::string inner = "Host";
    // At depth 2 the loop does not run and tovi2 is the Host itself. At depth 4 it makes Wrap2
    // around Host and Wrap3 around Wrap2, so the clip's parents are Host, Wrap2, Wrap3 and then
    // the level. Each wrap ends with its own comma, which keeps the JSON valid when there are
    // none.
    for (int d = 2; d < depth; ++d) {
      const std::string name = "Wrap" + std::to_string(d);
      wraps += R"({"name": ")" + name +
               R"(", "frames": 1, "children": [{"name": "zoomtovi", "symbol": ")" + inner +
               R"("}]},)";
      inner = name;
    }
    const std::string json = R"({"symbols": [)" + story + "," + host + "," + wraps + R"(
      {"name": "Plain", "frames": 12, "stops": "all", "labels": {"normal": 2, "laugh": 4, "grannyout": 10}},
      {"name": "Keys", "frames": 4, "stops": "all", "labels": {"h_book": 1, "h_think": 2, "h_card": 3, "h_petfoodsec": 4}},
      {"name": "Bubble", "frames": 3, "stops": "all", "labels": {"end": 3},
       "children": [{"name": "hint", "symbol": "Keys"}]},
      {"name": "Fixture", "frames": 1, "stops": "all", "children": [
        {"name": "tovi2", "symbol": ")" +
                             inner + R"("},
        {"name": "tovi1", "symbol": "Plain"},
        {"name": "hand", "symbol": "Plain"},
        {"name": "btnIcon", "symbol": "Plain", "visible": false},
        {"name": "hitdoor", "symbol": "Plain", "mouseEnabled": false},
        {"name": "countertovi", "symbol": "Plain"},
        {"name": "lady", "symbol": "Plain"},
        {"name": "hint", "symbol": "Bubble", "visible": false}
      ]}]})";
    // A fresh domain for each placing, so no symbol of an earlier one is found.
    domain_ = std::make_shared<engine::Domain>(rt_.rootDomain());
    engine::LibraryLoad load = engine::SymbolLibrary::fromJson(json, "fixture.json");
    // EXPECT rather than ASSERT, because an ASSERT can only return from a void function and this
    // one returns the level. After a failed load the code below still runs.
    EXPECT_TRUE(load.ok()) << (load.errors.empty() ? "" : load.errors.front());
    domain_->addLibrary(load.library);
    // Only the symbol under test gets its script. The factory holds a reference to the script and
    // is called later, at create(), so the script table has to outlive this loop.
    for (const wc::ClipScript& script : wc::level2Scripts())
      if (script.symbol == symbol)
        domain_->registerClass(symbol, [&script] {
          return std::static_pointer_cast<engine::Object>(std::make_shared<wc::StoryClip>(script));
        });
    domain_->registerClass("Fixture", [&params] {
      return std::static_pointer_cast<engine::Object>(std::make_shared<FixtureLevel>(params));
    });
    level_ = domain_->create<engine::MovieClip>("Fixture", nullptr);
    rt_.stage().addChild(level_);
    // The reference form of the cast throws if the symbol was not built as a FixtureLevel. The
    // result belongs to level_, so it must not be used after the next place() replaces that
    // pointer.
    return dynamic_cast<FixtureLevel&>(*level_);
  }

  // The clip that holds the story clip.
  engine::MovieClip* host() {
    engine::MovieClip* c = level_->child<engine::MovieClip>("tovi2").get();
    // Each wrap names its child zoomtovi and the Host has no such child, so the walk stops at the
    // Host whatever depth place() was given.
    while (c && c->child<engine::MovieClip>("zoomtovi"))
      c = c->child<engine::MovieClip>("zoomtovi").get();
    return c;
  }
  engine::MovieClip* clip(const std::string& name) {
    return level_->child<engine::MovieClip>(name).get();
  }
  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) rt_.tick();
  }

  // Declared before the domain and the level, so the runtime is built first and destroyed last,
  // after everything that was created from it.
  engine::Runtime rt_;
  std::shared_ptr<engine::Domain> domain_;
  std::shared_ptr<engine::MovieClip> level_;
};

TEST_F(WhiskitLevel2Clips, LoopsEndAfterTheirPassesAndHandOn) {
  struct Case {
    const char* symbol;
    int frames;
    int passes;
    const char* next;  // the host's label after the last pass
  };
  const Case cases[] = {
      {"Babystndstp5laugh_527", 12, 3, "normal"}, {"Babystndstp5laughcopy_554", 13, 3, "normal"},
      {"Babystndstp5laughR_649", 5, 3, "normal"}, {"QX_searching_591", 27, 2, "thinkrecipe"},
      {"QX_Think2book_592", 13, 3, "cooktalk"},   {"QX_Think2petfood_574", 9, 3, "forgottalk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.symbol);
    FixtureLevel& level = place(c.symbol, c.frames, 2);
    // The first tick enters frame 1; each later pass starts again at frame 1
    // at once, on the tick that ends the pass before.
    const int ticks = c.frames + (c.passes - 1) * (c.frames - 1);
    // With 12 frames and 3 passes the total is 12 + 2 * 11 = 34 ticks: after 33 the host must
    // still be on "play", and the 34th hands on. Checking both sides pins the exact tick.
    tick(ticks - 1);
    EXPECT_EQ(host()->currentLabel(), "play");
    tick();
    EXPECT_EQ(host()->currentLabel(), c.next);
    EXPECT_EQ(level.laughCount + level.thinkCount + level.actionCount, 0) << "counter back to 0";
    // The stage would otherwise go on ticking this level beside the one the next case places.
    rt_.stage().removeChild(level_);
  }
}

TEST_F(WhiskitLevel2Clips, LaughsShowTheirButtonAndTheSearchShowsItsThought) {
  FixtureLevel& laugh = place("Babystndstp5laughcopy_554", 13, 2);
  // A nonzero start makes the 0 expected below proof that the clip reset it.
  laugh.m.responseTime = 40;
  // Three full passes, 37 ticks. The single "highlight" expected below also shows that the cue
  // does not repeat on every pass.
  tick(13 + 2 * 12);
  EXPECT_TRUE(clip("btnIcon")->visible());
  EXPECT_TRUE(laugh.m.toviHintCalled);
  EXPECT_EQ(laugh.m.responseTime, 0);
  EXPECT_EQ(laugh.cues, std::vector<std::string>{"highlight"});
  rt_.stage().removeChild(level_);

  FixtureLevel& search = place("QX_searching_591", 27, 2);
  search.m.showHint("h_book");  // the key shown before
  // Two passes of 27 frames, 53 ticks, the point at which the search hands on.
  tick(27 + 26);
  engine::MovieClip* bubble = clip("hint");
  EXPECT_TRUE(bubble->visible());
  EXPECT_EQ(bubble->currentLabel(), "end");
  EXPECT_EQ(search.m.hintLabel(), "h_think");
}

TEST_F(WhiskitLevel2Clips, TheZoomedRefusalsMoveHerTurnOn) {
  struct Case {
    const char* symbol;
    int frames;
    int cueFrame;
    const char* cue;
    int next;
  };
  const Case cases[] = {
      {"QX_No2_575", 20, 4, "sayno", 1},
      {"QX_Wrong_576", 20, 4, "wrong", 2},
      {"QX_Focus_579", 25, 5, "focus", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.symbol);
    FixtureLevel& level = place(c.symbol, c.frames, 4);
    // None of the cases expects 7 or 8, so a clip that left the count alone or merely added one to
    // it would fail.
    level.expCount = 7;
    level.m.responseTime = 30;
    tick(c.cueFrame - 1);
    EXPECT_TRUE(level.cues.empty());
    tick();
    EXPECT_EQ(level.cues, std::vector<std::string>{c.cue});
    // For 20 frames with the cue on frame 4 this is 15 more ticks, 19 in all, one short of the
    // end. The next tick reaches frame 20, where the count, the response time and the host all
    // change.
    tick(c.frames - c.cueFrame - 1);
    EXPECT_EQ(host()->currentLabel(), "play");
    tick();
    EXPECT_EQ(level.expCount, c.next);
    EXPECT_EQ(level.m.responseTime, 0);
    EXPECT_EQ(host()->currentLabel(), "normal");
    rt_.stage().removeChild(level_);
  }
}

TEST_F(WhiskitLevel2Clips, TheArrivingCarArmsTheDoor) {
  FixtureLevel& level = place("carentercopy3_533", 26, 2);
  // One tick short of the clip's 26 frames, so the checks show that nothing is armed early.
  tick(25);
  EXPECT_EQ(clip("hand")->currentFrame(), 1);
  EXPECT_FALSE(clip("hitdoor")->mouseEnabled());
  tick();
  EXPECT_EQ(clip("hand")->currentFrame(), 2);
  EXPECT_TRUE(clip("hitdoor")->mouseEnabled());
  (void)level;
}

TEST_F(WhiskitLevel2Clips, TheCardMachineEndsThePaymentFromTheCashiersClip) {
  FixtureLevel& level = place("Mc_moneymachine_636", 15, 3);
  engine::MovieClip* machine = host()->child<engine::MovieClip>("anim").get();
  tick(3);
  EXPECT_EQ(machine->currentFrame(), 1) << "the machine waits for the cashier";
  EXPECT_EQ(clip("lady")->currentFrame(), 1);
  // Stands in for the cashier, who would start the machine. From frame 2, four ticks lead to frame
  // 6 and nine more to frame 15, the last, where the laugh is cued and both figures change.
  machine->gotoAndPlay(2);
  tick(4);
  EXPECT_EQ(level.cues, std::vector<std::string>{"money"});
  tick(9);
  EXPECT_EQ(level.cues, (std::vector<std::string>{"money", "laugh"}));
  EXPECT_EQ(clip("countertovi")->currentLabel(), "laugh");
  EXPECT_EQ(clip("lady")->currentLabel(), "normal");
}

TEST_F(WhiskitLevel2Clips, ADairyDoorOpensStopsAndShutsBackToItsFirstFrame) {
  place("glassdoor1_609", 7, 2, wm::kLevel2Params, R"({"opendoor": 4, "slidedoor": 5})");
  engine::MovieClip* door = host()->child<engine::MovieClip>("anim").get();
  tick(2);
  EXPECT_EQ(door->currentFrame(), 1) << "shut and still";
  EXPECT_FALSE(door->mouseChildren()) << "a shut door covers the goods behind it";
  door->gotoAndPlay(1);
  // Three ticks would reach "opendoor" on frame 4. The two extra ones show that the door stops
  // there, since running on would enter "slidedoor" on frame 5.
  tick(5);
  EXPECT_EQ(door->currentLabel(), "opendoor");
  door->gotoAndPlay("slidedoor");
  // From frame 5 two ticks reach frame 7, the last, which sends the door back to frame 1 within
  // the same tick. The three ticks after that show it does not start again.
  tick(2);
  EXPECT_EQ(door->currentFrame(), 1);
  tick(3);
  EXPECT_EQ(door->currentFrame(), 1) << "shut again, ready to open";
}

TEST_F(WhiskitLevel2Clips, TheGlowStarParksItselfAfterOneRun) {
  place("glow_Starmain_641", 15, 2);
  engine::MovieClip* star = host()->child<engine::MovieClip>("anim").get();
  tick(2);
  EXPECT_EQ(star->currentFrame(), 1);
  star->gotoAndPlay(2);
  // Thirteen ticks from frame 2 reach frame 15, where the star returns to frame 1 and moves to x
  // -100.
  tick(13);
  EXPECT_EQ(star->currentFrame(), 1);
  EXPECT_EQ(star->x(), -100);
  tick(2);
  EXPECT_EQ(star->currentFrame(), 1) << "stopped";
}

TEST_F(WhiskitLevel2Clips, ATickSoundsWhenItIsFirstTicked) {
  FixtureLevel& level = place("done_625", 2, 3);
  engine::MovieClip* tickClip = host()->child<engine::MovieClip>("anim").get();
  tick(3);
  EXPECT_TRUE(level.cues.empty());
  // No tick follows either call, so the cue has to sound during the jump to frame 2 itself.
  tickClip->gotoAndStop(2);
  tickClip->gotoAndStop(2);
  EXPECT_EQ(level.cues, std::vector<std::string>{"tick"}) << "a tick ticked again stays silent";
}

TEST_F(WhiskitLevel2Clips, InAnotherLevelAClipOnlyStops) {
  FixtureLevel& level = place("Babystndstp5laugh_527", 12, 2, wm::kLevel1Params);
  // The same clip hands on after 34 ticks in level 2, so 60 leave ample time for a hand-on that
  // must not come.
  tick(60);
  EXPECT_EQ(host()->currentLabel(), "play") << "no owner: no hand-on";
  EXPECT_FALSE(clip("btnIcon")->visible());
  EXPECT_EQ(level.laughCount, 0);
  EXPECT_TRUE(level.cues.empty());
}

}  // namespace
