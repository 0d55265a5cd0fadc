// The farm's story clips that the level scripts do not show by themselves,
// each placed by the test under a holder of its own level and played to the
// frames where it acts; a clip for one level only plays on under the other;
// and every clip of the three farm levels has its class and its symbol.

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

  // One clip played to one frame where it acts: `before` sets the level up
  // on the tick before that frame, `done` holds from that frame on and not
  // before it.
  struct Case {
    const char* symbol;
    int frame;
    std::function<void(Level&)> before;
    std::function<bool(const Level&)> done;
    const char* companion = nullptr;  // another holder the clip acts on
  };

  void play(const Case& c) {
    SCOPED_TRACE(std::string(c.symbol) + " at frame " + std::to_string(c.frame));
    this->start();
    if (c.companion) place("", c.companion);
    place(c.symbol);
    ticks(c.frame - 1);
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
// The placed clip has stopped (it is still shown).
template <class Level>
bool stopped(const Level& l) {
  const engine::MovieClip* c = l.m.clip("holder.anim");
  return c && !c->isPlaying();
}
template <class Level>
bool playing(const Level& l) {
  const engine::MovieClip* c = l.m.clip("holder.anim");
  return c && c->isPlaying();
}

using HaybellLevel2Clips = StoryClips<Step2_Haybell, 2>;
using HaybellLevel3Clips = StoryClips<Step3_Haybell, 3>;

TEST_F(HaybellLevel2Clips, EachActsAtItsFrames) {
  using L = Step2_Haybell;
  const Case cases[] = {
      {"bodyBaby3_4normalswitch_on_d_tap_606", 20, [](L& l) { l.m.show("bucket_tap"); },
       [](const L& l) { return frameOf(l, "tap") == 2 && !l.m.visible("bucket_tap"); }},
      {"bodyBaby3_4normalswitch_on_d_tap_606", 49, nullptr,
       [](const L& l) { return labelOf(l, "holder") == "normal"; }},
      // Two counted passes of 16 frames: the second ends on the 32nd tick.
      {"bodyBabynormallookingatsheep_627", 32, nullptr,
       [](const L& l) { return labelOf(l, "holder") == "no_water" && l.loopCnt1 == 0; }},
      {"bodyBaby3_4lookingatunclesayIcleaned_573", 160, nullptr,
       [](const L& l) { return labelOf(l, "uncle2") == "talk_tovi6" && playing(l); }},
      {"bodyBabytalktouncleclosehand_509", 63, nullptr, [](const L& l) { return stopped(l); }},
      {"mc_uncletalktotovi_531", 72, nullptr,
       [](const L& l) {
         return stopped(l) && labelOf(l, "uncle2") == "laugh" && l.m.isHappy &&
                frameOf(l, "gameBar") == 100;
       }},
      {"mc_unclethrowingappletopig_526", 46, nullptr,
       [](const L& l) { return labelOf(l, "pig2") == "eat"; }, "pig2"},
      {"mc_unclethrowingappletopig_526", 100,
       [](L& l) {
         l.m.show("apple", false);
         l.m.to("uncle2", "tense");
         l.m.isWaitingU = false;
       },
       [](const L& l) {
         return stopped(l) && l.m.visible("apple") && labelOf(l, "uncle2") == "normal" &&
                l.m.isWaitingU;
       }},
      {"mc_unclestandtalktotovi_539", 68, nullptr, [](const L& l) { return stopped(l); }},
      {"mc_unclestandtalktotovi02_541", 32, nullptr, [](const L& l) { return stopped(l); }},
  };
  for (const Case& c : cases) play(c);
}

TEST_F(HaybellLevel2Clips, TheCleanUpTalkHandsOnToTheUnclesTalkWhichEndsInTheLaugh) {
  start();
  place("bodyBaby3_4lookingatunclesayIcleaned_573");
  ticks(160);
  ASSERT_EQ(label("uncle2"), "talk_tovi6");
  // The uncle's talk is the clip his holder shows at that label.
  // It starts on the tick that shows it, so its frame 72 comes 71 ticks on.
  ticks(70);
  EXPECT_EQ(label("uncle2"), "talk_tovi6");
  ticks(1);
  EXPECT_EQ(label("uncle2"), "laugh");
  EXPECT_TRUE(level()->m.isHappy);
}

TEST_F(HaybellLevel2Clips, TheGlanceAtTheUncleCountsOnlyAtHerSecondSpot) {
  start();
  place("bodyBabynormallookatuncle_508");
  ticks(3 * 16);
  EXPECT_TRUE(playing(*level()));
  EXPECT_EQ(level()->loopCnt1, 0);
  level()->posH2 = true;
  ticks(16);
  EXPECT_TRUE(playing(*level()));
  EXPECT_EQ(level()->loopCnt1, 1);
  ticks(16);
  EXPECT_TRUE(stopped(*level()));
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
      {"bodyBabycollectingeggs_782", 36, [](L& l) { l.m.to("nest_h", 2); },
       [](const L& l) { return frameOf(l, "nest_h") == 1; }},
      {"bodyBabycollectingeggs_782", 70, nullptr,
       [](const L& l) {
         return stopped(l) && labelOf(l, "baby2") == "put_egg" &&
                labelOf(l, "nest_d") == "sit_with_egg";
       }},
      {"bodyBabykeepingduckling_778", 32, nullptr,
       [](const L& l) { return labelOf(l, "nest_d") == "normal3"; }},
      // The duckling is back: her pending request opens, and the clip plays on.
      {"bodyBabykeepingduckling_778", 61,
       [](L& l) {
         l.m.to("baby2", "look_hen");
         l.m.to("uncle3", "tense");
         l.m.waits(haybell::machinery::Asker::Child);
         l.m.showBubbleH = false;
         l.m.nextAction = "duck11_h";
       },
       [](const L& l) {
         return playing(l) && labelOf(l, "baby2") == "normal" && labelOf(l, "uncle3") == "normal" &&
                !l.m.isWaitingH && l.m.showBubbleH && l.m.nextAction == "duck11_h";
       }},
      {"bodyBabycallinguncle_780", 32, [](L& l) { l.m.to("baby2", "look_hen"); },
       [](const L& l) {
         return stopped(l) && labelOf(l, "baby2") == "normal" && l.m.nextAction == "uncle_h" &&
                l.loopCnt1 == 0;
       }},
      {"mc_unclestandtalk_750", 39, [](L& l) { l.m.to("uncle3", "tense"); },
       [](const L& l) {
         return stopped(l) && labelOf(l, "uncle3") == "normal" && l.m.nextAction == "duck_u" &&
                !l.m.isWaitingU;
       }},
      {"babywalkforfood_846", 45, nullptr,
       [](const L& l) { return labelOf(l, "holder") == "eat"; }},
      {"babywalkforfoodcopy_849", 31,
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
      {"babywalkforfoodcopy_849", 51, nullptr, [](const L& l) { return stopped(l); }},
      {"goingback_711", 60, nullptr,
       [](const L& l) { return stopped(l) && l.m.levelPop && l.m.endGame; }},
  };
  for (const Case& c : cases) play(c);
}

TEST_F(HaybellLevel3Clips, TheGoingHomeEndsTheLevelWithItsPanel) {
  start();
  place("goingback_711");
  ticks(60);
  ASSERT_TRUE(level()->m.levelPop);
  EXPECT_EQ(clip("gameBar").currentFrame(), 100);
  ticks(20);
  EXPECT_EQ(clip("levelUp").currentFrame(), 16);
}

// The clips of the farm's three levels and of its shared clips.
constexpr const char* kFarmClips[] = {
    // shared
    "Levelup_345", "Mc_HintinS1_318", "Mc_HintinS2_681", "Mc_HintinS2uncle_685", "Mc_Swingtovi_466",
    "Mc_pausebutton_341", "gr_hand_cursor_60", "handCursor_level1_384",
    // the morning at home
    "Coffeepouring_205", "Mc_Unclecoffeedrink_96", "Mc_Unclecuttingapple_121",
    "Mc_Uncledrinkingwater01_140", "Mc_Unclereadingmagazine_91",
    "Mc_Uncletalktotoviforbreakfast_100", "Mc_Uncletalktotoviok_146",
    "Mc_Uncletalktotovitogetready_147", "Mc_Uncletalktotovitoplay_144", "Symbol10_335",
    "apple_cutting_Anim1234_108", "bodyBaby3_4combinghair_248", "bodyBaby3_4feedingmilk_250",
    "bodyBaby3_4talkwhilefeeding_254", "bodyBabyeatingapple_176", "bodyBabymilkdrinksitinsofa_170",
    "bodyBabymilkremovesitinsofa_173", "bodyBabynormalhat_iAmReady_300",
    "bodyBabynormalsitinsofa_hurray_181", "bodyBabytalkokuncle_186", "bodyBabytalkwithuncle01_182",
    "bodyBabytalkwithuncle_185", "bodyBabywearinghat_297", "bodyBabywearingshoe_288",
    "tractorgoing_416", "unclegoingout_197",
    // the visit to the farm
    "Mc_Coweatinggrass_487", "Mc_Duckall_662", "Mc_Henreating_672", "Mc_Shampooanim1_498",
    "Mc_Swingtovi_say_ok_LEVEL2_468", "Mc_cowawake_481", "Mc_duckeating_669",
    "Mc_uncleins2position2_511", "Symbol12_635", "Symbol4_678", "bodyBaby3_4Throw_apple_L2_618",
    "bodyBaby3_4hurray_talk_559", "bodyBaby3_4lookingatunclesayIcleaned_573",
    "bodyBaby3_4lookingatunclesayok_L2copy_569", "bodyBaby3_4normallookatsheep_L2_619",
    "bodyBaby3_4normalpour_water_in_bucket_579", "bodyBaby3_4normalswitch_on_d_tap_606",
    "bodyBabynormallookatuncle_508", "bodyBabynormallookingatsheep_627",
    "bodyBabynormaltalknowatergiven_588", "bodyBabynormalthanku_L2_630",
    "bodyBabynormalthink_L2_587", "bodyBabyopeningthedoor_622", "bodyBabyremovedirtygrass_583",
    "bodyBabytalktouncleclosehand_509", "bodyBabythrowseed_624", "duckflytowardspond_649",
    "duckflytowardspondcopy2_652", "duckflytowardspondcopy3_650", "duckflytowardspondcopy_651",
    "duckwalk_663", "duckwalkcopy_668", "goingbackLEVEL2_443", "goingtonest_673", "hengoingout_656",
    "mc_unclecleanwithbroom_525", "mc_uncledrop_soap_on_cow111_536", "mc_uncleletscleanthecow_519",
    "mc_unclerubbingwithbrush_534", "mc_unclerubbingwithsponge_522", "mc_unclestandtalk_level2_592",
    "mc_unclestandtalktotovi02_541", "mc_unclestandtalktotovi_539", "mc_uncletalktotovi8_533",
    "mc_uncletalktotovi_531", "mc_unclethrowingappletopig_526", "mc_unclewashingcow_524",
    "mc_unclewaterpouringinbucket_517", "movinginwater_638", "pigeatingapple_547", "roaming_671",
    "tractorcomingin_441", "water_broom_anim_446",
    // the day on the farm
    "Mc_Cowcollectmilkinbucket_727", "Mc_Swingtovithink_467", "Mc_Swingtovithinkcopy_717",
    "Mc_Unclebuneating_812", "Mc_Uncledrinkingwater01copy_815",
    "Mc_Unclenormal_talk_anim_L3copy_816", "Mc_Unclesoupeating_814", "Mc_woolremovingfromloop_840",
    "Mc_woolremovingfromsheep_837", "Mc_woolremovingfromsheephair_841", "babywalkforfood_846",
    "babywalkforfoodcopy_849", "bodyBabycallinguncle_780", "bodyBabyclaping_so_cute_764",
    "bodyBabycollectingeggs_782", "bodyBabyeatingbanana_802", "bodyBabygettingshocked_761",
    "bodyBabykeepingduckling_778", "bodyBabykeepinginbasket_757",
    "bodyBabynormal_say_ok_L3copy_806", "bodyBabynormallookatUncle3_ok_L3_772",
    "bodyBabynormallookatUncle3_ok_L3copy_773", "bodyBabysoupeating_803",
    "bodyBabythrowseedst3_765", "bodyBabywaterdrinkcopy_797", "bodyBabywaterremove_800",
    "eggbreakingcopy2_744", "goingback_711", "mc_eggdispar123_s_746", "mc_unclekeepingbucket_737",
    "mc_unclestandtalk_750", "mc_unclestandtalk_go_back_L3_754", "mc_unclestandtalkcopy_753",
    "objectall_828"};

TEST_F(HaybellLevel2Clips, EveryFarmClipHasItsClassAndItsSymbol) {
  start();
  const engine::Domain& domain = *level()->domain();
  for (const char* name : kFarmClips) {
    EXPECT_NE(domain.findClass(name), nullptr) << name << " has no class";
    EXPECT_NE(domain.findSymbol(name), nullptr) << name << " has no symbol";
  }
}

}  // namespace
}  // namespace haybell_test
