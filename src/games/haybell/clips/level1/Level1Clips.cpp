#include "games/haybell/clips/level1/Level1Clips.h"

#include <memory>
#include <string>

#include "games/common/levels/ClipCallbacks.h"
#include "games/haybell/Haybell.h"
#include "games/haybell/clips/common/ClipHelpers.h"
#include "games/haybell/levels/Step1_Haybell.h"

namespace haybell::clips {

namespace {

using common::levels::cueAt;
using common::levels::stopAndCallLevel;
using common::levels::stopAt;
using common::levels::Up;
using Level = Step1_Haybell;
using SC = SoundController_Haybell;

bool shows(const Level& level, const char* name, const char* label) {
  auto* c = level.m.clip(name);
  return c && c->currentLabel() == label;
}

}  // namespace

Mc_Unclereadingmagazine_91::Mc_Unclereadingmagazine_91() {
  countedLoop(
      *this, 17, &Level::drinkCnt, 4, [](const Level& l) { return shows(l, "baby1", "comb_loop"); },
      [](engine::MovieClip&, Level& l) { l.magaDone(); });
}

bodyBaby3_4combinghair_248::bodyBaby3_4combinghair_248() {
  countedLoop(
      *this, 33, &Level::loopCnt1, 3, [](const Level& l) { return shows(l, "uncle1", "magazine"); },
      [](engine::MovieClip&, Level& l) { l.orderUncle(); }, true);
}

Coffeepouring_205::Coffeepouring_205() {
  cueAt(*this, 6, "waterPour", kInHolder);
  stopSoundAt<Haybell>(*this, 25, SC::SOUND_WATERPOUR);
  stopAndCallLevel(*this, 30, "cupFilled", kInHolder);
}

Mc_Unclecoffeedrink_96::Mc_Unclecoffeedrink_96() {
  countedLoop(*this, 40, &Level::drinkCnt, 3, nullptr,
              [](engine::MovieClip&, Level& l) { l.coffeeDone(); });
}

Mc_Uncletalktotoviforbreakfast_100::Mc_Uncletalktotoviforbreakfast_100() {
  cueAt(*this, 9, "talkU", kInHolder);
  cueAt(*this, 54, "stopTalkU", kInHolder);
  stopAndCallLevel(*this, 58, "callTovi", kInHolder);
}

bodyBaby3_4talkwhilefeeding_254::bodyBaby3_4talkwhilefeeding_254() {
  cueAt(*this, 16, "talk", kInHolder);
  cueAt(*this, 78, "stopTalk", kInHolder);
  stopAndCallLevel(*this, 81, "mFeeding", kInHolder);
}

bodyBaby3_4feedingmilk_250::bodyBaby3_4feedingmilk_250() {
  countedLoop(
      *this, 16, &Level::loopCnt1, 2, [](const Level& l) { return shows(l, "uncle1", "omlet"); },
      [](engine::MovieClip&, Level& l) { l.milkDone3(); });
}

_3_4keepingthedoll_271::_3_4keepingthedoll_271() {
  cueAt(*this, 22, "talk", kInHolder);
  cueAt(*this, 63, "stopTalk", kInHolder);
  stopAndCallLevel(*this, 73, "keptDoll", kInHolder);
}

apple_cutting_Anim1234_108::apple_cutting_Anim1234_108() {
  stopAndCallLevel(*this, 34, "cutApple", kInHolder);
}

Mc_Unclecuttingapple_121::Mc_Unclecuttingapple_121() {
  stopAndCallLevel(*this, 46, "cutApple", kInHolder);
}

bodyBabyeatingapple_176::bodyBabyeatingapple_176() {
  stopSoundAt<Haybell>(*this, 13, SC::SOUND_EAT);
  cueAt(*this, 14, "eat", kInHolder);
  countedLoop(*this, 50, &Level::loopCnt1, 3, nullptr,
              [](engine::MovieClip&, Level& l) { l.appleDone1(); });
}

bodyBabymilkdrinksitinsofa_170::bodyBabymilkdrinksitinsofa_170() {
  countedLoop(*this, 13, &Level::loopCnt1, 5, nullptr, [](engine::MovieClip& clip, Level&) {
    if (auto& s = Haybell::soundController) s->stopSound(SC::SOUND_MILK);
    if (auto* holder = clip.parent() ? clip.parent()->asMovieClip() : nullptr)
      holder->gotoAndStop("milk_remove");
  });
}

bodyBabymilkremovesitinsofa_173::bodyBabymilkremovesitinsofa_173() {
  stopAndCallLevel(*this, 24, "milkDone1", kInHolder);
}

Mc_Uncledrinkingwater01_140::Mc_Uncledrinkingwater01_140() {
  stopAndCallLevel(*this, 82, "drinkUDone", kInHolder);
}

Mc_Uncletalktotovitoplay_144::Mc_Uncletalktotovitoplay_144() {
  cueAt(*this, 56, "stopTalkU", kInHolder);
  stopAndCallLevel(*this, 66, "uPlay", kInHolder);
}

bodyBabynormalsitinsofa_hurray_181::bodyBabynormalsitinsofa_hurray_181() {
  countedLoop(*this, 13, &Level::loopCnt1, 3, nullptr,
              [](engine::MovieClip&, Level& l) { l.toviHurray(); });
}

Mc_Uncletalktotovitogetready_147::Mc_Uncletalktotovitogetready_147() {
  cueAt(*this, 52, "stopTalkU", kInHolder);
  stopAndCallLevel(*this, 116, "getReady", kInHolder);
}

bodyBabytalkokuncle_186::bodyBabytalkokuncle_186() {
  cueAt(*this, 15, "ok", kInHolder);
  stopAndCallLevel(*this, 38, "toviOk", kInHolder);
}

unclegoingout_197::unclegoingout_197() {
  stopAt(*this, 1);
  stopAndCallLevel(*this, 6, "uncleGone", kOnLevel);
}

bodyBabywearingshoe_288::bodyBabywearingshoe_288() {
  stopAndCallLevel(*this, 36, "shoesDone", kInHolder);
}

bodyBabywearinghat_297::bodyBabywearinghat_297() {
  stopAndCallLevel(*this, 17, "hatDone", kInHolder);
}

bodyBabynormalhat_iAmReady_300::bodyBabynormalhat_iAmReady_300() {
  stopAndCallLevel(*this, 74, "IMReady", kInHolder);
}

Symbol10_335::Symbol10_335() {
  stopAt(*this, 1);
  addFrameScript(6, [this] {
    stop();
    common::levels::asButton(*this);
    if (auto* level = common::levels::levelAt<common::levels::LevelHost>(*this, 1))
      level->callLevel("goButtonReady");
  });
  stopAt(*this, 11);
}

tractorgoing_416::tractorgoing_416() {
  stopAt(*this, 1);
  addFrameScript(130, [this] {
    stop();
    if (auto* level = common::levels::levelAt<Level>(*this, 2)) level->isCan6.start();
    if (auto& s = Haybell::soundController) s->stopSound(SC::SOUND_TRACTORM);
  });
}

Mc_Uncletalktotoviok_146::Mc_Uncletalktotoviok_146() {
  stopAt(*this, 56);
}

bodyBabytalkwithuncle01_182::bodyBabytalkwithuncle01_182() {
  stopAt(*this, 90);
}

bodyBabytalkwithuncle_185::bodyBabytalkwithuncle_185() {
  stopAt(*this, 50);
}

void registerLevel1Clips(engine::ModuleRegistrar& r) {
#define HAYBELL_REGISTER(name) r.registerClass<name>(#name);
  HAYBELL_REGISTER(Mc_Unclereadingmagazine_91)
  HAYBELL_REGISTER(bodyBaby3_4combinghair_248)
  HAYBELL_REGISTER(Coffeepouring_205)
  HAYBELL_REGISTER(Mc_Unclecoffeedrink_96)
  HAYBELL_REGISTER(Mc_Uncletalktotoviforbreakfast_100)
  HAYBELL_REGISTER(bodyBaby3_4talkwhilefeeding_254)
  HAYBELL_REGISTER(bodyBaby3_4feedingmilk_250)
  HAYBELL_REGISTER(_3_4keepingthedoll_271)
  HAYBELL_REGISTER(apple_cutting_Anim1234_108)
  HAYBELL_REGISTER(Mc_Unclecuttingapple_121)
  HAYBELL_REGISTER(bodyBabyeatingapple_176)
  HAYBELL_REGISTER(bodyBabymilkdrinksitinsofa_170)
  HAYBELL_REGISTER(bodyBabymilkremovesitinsofa_173)
  HAYBELL_REGISTER(Mc_Uncledrinkingwater01_140)
  HAYBELL_REGISTER(Mc_Uncletalktotovitoplay_144)
  HAYBELL_REGISTER(bodyBabynormalsitinsofa_hurray_181)
  HAYBELL_REGISTER(Mc_Uncletalktotovitogetready_147)
  HAYBELL_REGISTER(bodyBabytalkokuncle_186)
  HAYBELL_REGISTER(unclegoingout_197)
  HAYBELL_REGISTER(bodyBabywearingshoe_288)
  HAYBELL_REGISTER(bodyBabywearinghat_297)
  HAYBELL_REGISTER(bodyBabynormalhat_iAmReady_300)
  HAYBELL_REGISTER(Symbol10_335)
  HAYBELL_REGISTER(tractorgoing_416)
  HAYBELL_REGISTER(Mc_Uncletalktotoviok_146)
  HAYBELL_REGISTER(bodyBabytalkwithuncle01_182)
  HAYBELL_REGISTER(bodyBabytalkwithuncle_185)
#undef HAYBELL_REGISTER
}

}  // namespace haybell::clips
