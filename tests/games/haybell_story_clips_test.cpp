// The farm's story clips that the level scripts do not show by themselves,
// each shown where the scene holds it (or, for the few the scene holds
// nowhere, under a holder the test places on its own level) and played to
// the frames where it acts; a clip for one level only plays on under the
// other.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/code/Domain.h"
#include "engine/library/SymbolLibrary.h"
#include "games/haybell/levels/Step2_Haybell.h"
#include "games/haybell/levels/Step3_Haybell.h"
#include "haybell_farm_fixture.h"

namespace haybell_test {
namespace {

using haybell::Step2_Haybell;
using haybell::Step3_Haybell;

template <class Level, int Number>
class StoryClips : public HaybellFarm<Level, Number> {
 protected:
  // A new holder `name` on the level, standing at "play", where it shows
  // `symbol` as its part `anim` (none when empty); its other labels are the
  // ones the clips send their holders to.
  engine::MovieClip& place(const std::string& symbol, const std::string& name = "holder") {
    const std::string anim =
        symbol.empty() ? std::string()
                       : R"({"name": "anim", "symbol": ")" + symbol + R"(", "label": "play"})";
    const std::string json = R"({"symbols": [{"name": "Holder", "frames": 4, "stops": "all",
      "labels": {"play": 1, "normal": 2, "no_water": 3, "eat": 4}, "children": [)" +
                             anim + "]}]}";
    auto domain = std::make_shared<engine::Domain>(this->level()->domain());
    engine::LibraryLoad load = engine::SymbolLibrary::fromJson(json, "holder.json");
    EXPECT_TRUE(load.ok()) << (load.errors.empty() ? "" : load.errors.front());
    domain->addLibrary(load.library);
    auto holder = domain->template create<engine::MovieClip>("Holder", this->level());
    holder->setName(name);
    this->level()->addChild(holder);
    domains_.push_back(domain);
    return *holder;
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) this->rt_.tick();
  }

  // The scene's `holder` shown and sent to `label`, where it shows its clip.
  void show(const std::string& holder, const std::string& label) {
    this->level()->m.show(holder);
    this->clip(holder).gotoAndStop(label);
  }

  // One clip played to one frame where it acts: `before` sets the level up
  // on the tick before that frame, `done` holds from that frame on and not
  // before it. The clip is the one the scene's `holder` shows at `label`;
  // with no label, `holder` is the symbol of a clip the test places.
  struct Case {
    const char* holder;
    const char* label;
    int frame;
    std::function<void(Level&)> before;
    std::function<bool(const Level&)> done;
  };

  void play(const Case& c) {
    SCOPED_TRACE(std::string(c.holder) + " " + c.label + " at frame " + std::to_string(c.frame));
    this->start();
    // A clip the scene shows by a send stands at its frame 1 at once; a
    // placed one enters it with the next tick.
    if (*c.label) {
      show(c.holder, c.label);
      ticks(c.frame - 2);
    } else {
      place(c.holder);
      ticks(c.frame - 1);
    }
    if (c.before) c.before(*this->level());
    EXPECT_FALSE(c.done(*this->level())) << "acted before its frame";
    ticks(1);
    EXPECT_TRUE(c.done(*this->level()));
    // Every label a clip or its callback sends a part to is there.
    EXPECT_EQ(this->rt_.console().text().find("Error"), std::string::npos)
        << this->rt_.console().text();
    this->rt_.console().clear();
  }

  std::vector<std::shared_ptr<engine::Domain>> domains_;
};

template <class Level>
std::string labelOf(const Level& l, const std::string& path) {
  const engine::MovieClip* c = l.m.clip(path);
  return c ? c->currentLabel() : "<none>";
}
template <class Level>
int frameOf(const Level& l, const std::string& path) {
  const engine::MovieClip* c = l.m.clip(path);
  return c ? c->currentFrame() : 0;
}
// The clip that `holder` shows (the test's own holder by default) has
// stopped; it is still shown.
template <class Level>
bool stopped(const Level& l, const std::string& holder = "holder") {
  const engine::MovieClip* c = l.m.clip(holder + ".anim");
  return c && !c->isPlaying();
}
template <class Level>
bool playing(const Level& l, const std::string& holder = "holder") {
  const engine::MovieClip* c = l.m.clip(holder + ".anim");
  return c && c->isPlaying();
}

using HaybellLevel2Clips = StoryClips<Step2_Haybell, 2>;
using HaybellLevel3Clips = StoryClips<Step3_Haybell, 3>;

TEST_F(HaybellLevel2Clips, EachActsAtItsFrames) {
  using L = Step2_Haybell;
  const Case cases[] = {
      {"baby7", "tap_on", 20, [](L& l) { l.m.show("bucket_tap"); },
       [](const L& l) { return frameOf(l, "tap") == 2 && !l.m.visible("bucket_tap"); }},
      {"baby7", "tap_on", 49, nullptr, [](const L& l) { return labelOf(l, "baby7") == "normal"; }},
      // Two counted passes of 16 frames: the second ends on the 32nd tick.
      {"baby2", "look_sheep", 32, nullptr,
       [](const L& l) { return labelOf(l, "baby2") == "no_water" && l.loopCnt1 == 0; }},
      {"baby9", "look_sheep", 32, nullptr,
       [](const L& l) { return labelOf(l, "baby9") == "no_water"; }},
      {"baby1", "talk", 63, nullptr, [](const L& l) { return stopped(l, "baby1"); }},
      {"uncle2", "throw_apple", 46, nullptr,
       [](const L& l) { return labelOf(l, "pig2") == "eat" && playing(l, "pig2"); }},
      {"uncle2", "throw_apple", 100,
       [](L& l) {
         l.m.show("apple", false);
         l.m.isWaitingU = false;
       },
       [](const L& l) {
         return labelOf(l, "uncle2") == "normal" && l.m.visible("apple") && l.m.isWaitingU;
       }},
      {"uncle1", "talk_tovi", 68, nullptr, [](const L& l) { return stopped(l, "uncle1"); }},
      {"uncle1", "talk_tovi2", 32, nullptr, [](const L& l) { return stopped(l, "uncle1"); }},
      // The door opens and the duck runs for the pond; the clip plays on.
      {"baby4", "open_hen_house", 27, nullptr,
       [](const L& l) {
         return frameOf(l, "door1") == 2 && frameOf(l, "door2") == 2 &&
                labelOf(l, "nest_d") == "run_no_egg" && playing(l, "baby4");
       }},
      {"swing", "ok", 45, nullptr,
       [](const L& l) { return stopped(l, "swing") && l.m.nextAction == "swing_h"; }},
      {"hen", "walk", 60, nullptr,
       [](const L& l) { return labelOf(l, "nest_h") == "go_back" && !l.m.visible("hen"); }},
  };
  for (const Case& c : cases) play(c);
}

// The child tells the uncle the farm is clean and looks at him while he
// answers; his talk ends with both laughing and the bar full.
TEST_F(HaybellLevel2Clips, TheCleanUpTalkHandsOnToTheUnclesTalkWhichEndsInTheLaugh) {
  start();
  show("uncle2", "normal");
  show("baby6", "talk");
  ticks(158);
  EXPECT_EQ(label("baby6"), "talk");
  ticks(1);
  EXPECT_EQ(label("baby6"), "look_uncle");
  ASSERT_EQ(label("uncle2"), "talk_tovi6");
  // The uncle's talk starts on the tick that shows it, so its frame 72 comes
  // 71 ticks on.
  ticks(70);
  EXPECT_EQ(label("uncle2"), "talk_tovi6");
  ticks(1);
  EXPECT_EQ(label("uncle2"), "laugh");
  EXPECT_EQ(label("baby6"), "end_laugh");
  EXPECT_TRUE(level()->m.isHappy);
  EXPECT_EQ(clip("gameBar").currentFrame(), 100);
}

TEST_F(HaybellLevel2Clips, TheGlanceAtTheUncleCountsOnlyAtHerSecondSpot) {
  start();
  show("baby2", "look_uncle");
  ticks(3 * 16);
  EXPECT_TRUE(playing(*level(), "baby2"));
  EXPECT_EQ(level()->loopCnt1, 0);
  level()->posH2 = true;
  ticks(16);
  EXPECT_TRUE(playing(*level(), "baby2"));
  EXPECT_EQ(level()->loopCnt1, 1);
  ticks(16);
  EXPECT_TRUE(stopped(*level(), "baby2"));
  EXPECT_EQ(level()->loopCnt1, 0);
}

TEST_F(HaybellLevel2Clips, TheFloorWaterAndTheShampooRestOnFrame1UntilPlayed) {
  start();
  // The floor water is the level's own part.
  engine::MovieClip& water = clip("water");
  engine::MovieClip& shampoo = *place("Mc_Shampooanim1_498").child<engine::MovieClip>("anim");
  ticks(20);
  EXPECT_EQ(water.currentFrame(), 1);
  EXPECT_EQ(shampoo.currentFrame(), 1);
  EXPECT_NE(key(), "sponge_u");
  level()->m.show("broom", false);
  level()->m.show("soap", false);

  // Played on from frame 2, each goes on to its next frame at the next tick.
  water.gotoAndPlay(2);
  shampoo.gotoAndPlay(2);
  EXPECT_FALSE(level()->m.visible("broom"));
  ticks(1);  // the water's frame 3: the uncle has swept it away
  EXPECT_FALSE(water.isPlaying());
  EXPECT_TRUE(level()->m.visible("broom"));
  EXPECT_TRUE(level()->isCan3.on);
  ticks(2);
  EXPECT_FALSE(level()->m.visible("soap"));
  ticks(1);  // the shampoo's frame 6: the soap is on the cow
  EXPECT_FALSE(shampoo.isPlaying());
  EXPECT_TRUE(level()->m.visible("soap"));
  EXPECT_EQ(key(), "sponge_u");
}

TEST_F(HaybellLevel2Clips, ClipsOfTheLastLevelPlayOnHereWithoutActing) {
  for (const char* symbol :
       {"goingback_711", "bodyBabycollectingeggs_782", "bodyBabykeepingduckling_778"}) {
    SCOPED_TRACE(symbol);
    start();
    place(symbol);
    ticks(70);
    EXPECT_TRUE(playing(*level()));
    EXPECT_FALSE(level()->m.levelPop);
    EXPECT_NE(label("baby2"), "put_egg");
  }
}

TEST_F(HaybellLevel3Clips, EachActsAtItsFrames) {
  using L = Step3_Haybell;
  const Case cases[] = {
      {"baby2", "collect_egg", 36, [](L& l) { l.m.to("nest_h", 2); },
       [](const L& l) { return frameOf(l, "nest_h") == 1; }},
      // She puts the egg into the basket next.
      {"baby2", "collect_egg", 70, [](L& l) { l.henStop = true; },
       [](const L& l) {
         return labelOf(l, "baby2") == "put_egg" && labelOf(l, "nest_d") == "sit_with_egg" &&
                !l.henStop;
       }},
      {"baby2", "put_duckling", 32, nullptr,
       [](const L& l) { return labelOf(l, "nest_d") == "normal3"; }},
      // The duckling is back: her pending request opens, and she stands as
      // she does.
      {"baby2", "put_duckling", 61,
       [](L& l) {
         l.m.to("uncle3", "tense");
         l.m.waits(haybell::machinery::Asker::Child);
         l.m.showBubbleH = false;
         l.m.nextAction = "duck11_h";
       },
       [](const L& l) {
         return labelOf(l, "baby2") == "normal" && labelOf(l, "uncle3") == "normal" &&
                !l.m.isWaitingH && l.m.showBubbleH && l.m.nextAction == "duck11_h";
       }},
      {"baby2", "call_uncle", 32, nullptr,
       [](const L& l) {
         return labelOf(l, "baby2") == "normal" && l.m.nextAction == "uncle_h" && l.loopCnt1 == 0;
       }},
      {"uncle3", "talk_duck", 39, nullptr,
       [](const L& l) {
         return labelOf(l, "uncle3") == "normal" && l.m.nextAction == "duck_u" && !l.m.isWaitingU;
       }},
      // The child's think on the swing, aloud this time, also leaves the
      // hen-stop set.
      {"swing", "think_aloud", 45, nullptr,
       [](const L& l) {
         return labelOf(l, "swing") == "normal" && l.m.nextAction == "duck_h" && l.henStop;
       }},
      {"duck1", "walk", 45, nullptr, [](const L& l) { return labelOf(l, "duck1") == "eat"; }},
      {"babywalkforfoodcopy_849", "", 31,
       [](L& l) {
         l.m.to("baby2", "look_hen");
         l.m.isWaitingH = true;
         l.m.changeExp = true;
         l.m.showBubbleH = false;
       },
       [](const L& l) {
         return playing(l) && labelOf(l, "baby2") == "normal" && !l.m.isWaitingH &&
                !l.m.changeExp && l.m.showBubbleH;
       }},
      {"babywalkforfoodcopy_849", "", 51, nullptr, [](const L& l) { return stopped(l); }},
      {"tractor", "go_back", 60, nullptr,
       [](const L& l) { return stopped(l, "tractor") && l.m.levelPop && l.m.endGame; }},
  };
  for (const Case& c : cases) play(c);
}

TEST_F(HaybellLevel3Clips, TheGoingHomeEndsTheLevelWithItsPanel) {
  start();
  show("tractor", "go_back");
  ticks(60);
  ASSERT_TRUE(level()->m.levelPop);
  EXPECT_EQ(clip("gameBar").currentFrame(), 100);
  ticks(20);
  EXPECT_EQ(clip("levelUp").currentFrame(), 16);
}

}  // namespace
}  // namespace haybell_test
