#include "games/zorbo/clips/rooms/KitchenClips.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/display/MovieClip.h"
#include "games/common/levels/ClipCallbacks.h"
#include "games/common/levels/SceneLookup.h"
#include "games/zorbo/Zorbo.h"
#include "games/zorbo/clips/rooms/RoomClipSteps.h"
#include "games/zorbo/levels/Kitchen_Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo::clips {

namespace {

using common::levels::levelAt;
using common::levels::stopAt;
using SC = SoundController_Zorbo;

constexpr std::string_view kKitchen[] = {"Kitchen_Zorbo"};

// The clips on a frame of `alien` or `tovi2` find the kitchen two up.
constexpr int kOnCharacter = 2;

Kitchen_Zorbo* kitchen(engine::MovieClip& clip, int up = kOnCharacter) {
  return levelAt<Kitchen_Zorbo>(clip, up);
}

void cueAt(engine::MovieClip& clip, int frame, const char* cue, int up = kOnCharacter) {
  roomCueAt(clip, frame, up, kKitchen, cue);
}

void endAt(engine::MovieClip& clip, int frame, const char* callback, int up = kOnCharacter) {
  roomEndAt(clip, frame, up, kKitchen, callback);
}

// At `frame` the kitchen's room `up` parents above gets `then`.
template <class Then>
void actAt(engine::MovieClip& clip, int frame, Then then, int up = kOnCharacter) {
  clip.addFrameScript(frame, [&clip, then, up] {
    if (auto* k = kitchen(clip, up)) then(*k);
  });
}

// A pass of a counting clip: at `frame` it stops (after `before`, which runs
// with any owner) and counts one on the kitchen's `counter`; at `count` the
// counter goes back to 0 and `done` runs, otherwise `each` hears the count
// and the clip plays again from `repeat` (a frame or a label). A counter left
// above `count` by a clip cut short ends the next clip at its first pass.
using Repeat = std::variant<int, const char*>;
using Done = std::function<void(Kitchen_Zorbo&)>;
using Each = std::function<void(Kitchen_Zorbo&, int)>;
void passAt(engine::MovieClip& clip, int frame, int Kitchen_Zorbo::*counter, int count,
            Repeat repeat, Done done, Each each = {}, std::function<void()> before = {}) {
  clip.addFrameScript(frame, [&clip, counter, count, repeat, done, each, before] {
    if (before) before();
    clip.stop();
    Kitchen_Zorbo* k = kitchen(clip);
    if (!k) return;
    int& passes = k->*counter;
    if (++passes >= count) {
      passes = 0;
      done(*k);
      return;
    }
    if (each) each(*k, passes);
    if (const int* at = std::get_if<int>(&repeat)) {
      clip.gotoAndPlay(*at);
    } else {
      clip.gotoAndPlay(std::get<const char*>(repeat));
    }
  });
}

// The alien's three eating loops, stopped on the sound controller itself.
void stopEatingSounds() {
  if (auto* s = Zorbo::soundController.get()) {
    s->stopSound(SC::SOUND_ALIEN_EAT3);
    s->stopSound(SC::SOUND_ALIEN_EAT);
    s->stopSound(SC::SOUND_ALIEN_EAT2);
  }
}

void innerTo(engine::MovieClip& clip, const char* name, int frame) {
  if (auto* inner = common::levels::clipAt(clip, name)) inner->gotoAndStop(frame);
}

// The heroine's laugh: a pass counted on the kitchen's `genCnt` (four, then
// she stops laughing); in the bath and the family living room it loops.
void laughAt(engine::MovieClip& clip, int frame) {
  clip.addFrameScript(frame, [&clip] {
    clip.stop();
    constexpr std::string_view kLoops[] = {"BathRoom_Zorbo", "Step1_Zorbo"};
    if (Kitchen_Zorbo* k = kitchen(clip)) {
      if (++k->genCnt >= 4) {
        k->genCnt = 0;
        k->playEffects("stopLaugh");
        common::levels::holderTo(clip, "normal");
      } else {
        clip.gotoAndPlay(2);
      }
    } else if (machinery::ownerAt(clip, kOnCharacter, kLoops)) {
      clip.gotoAndPlay(2);
    }
  });
}

}  // namespace

#define KITCHEN_CLIP(Name)                \
  class Name : public engine::MovieClip { \
   public:                                \
    Name();                               \
  };

// --- the alien, inside `alien` ---

KITCHEN_CLIP(alien_drinking_juice_494)
alien_drinking_juice_494::alien_drinking_juice_494() {
  cueAt(*this, 1, "alien_slurp");
  cueAt(*this, 12, "alien_slurp");
  actAt(*this, 23, [](Kitchen_Zorbo& k) {
    if (k.currentGlass) k.currentGlass->gotoAndStop(1);
  });
  addFrameScript(25, [this] {
    stop();
    if (kitchen(*this)) common::levels::holderTo(*this, "normal");
  });
}

KITCHEN_CLIP(alien_Frnt_Eat_Chocolate_496)
alien_Frnt_Eat_Chocolate_496::alien_Frnt_Eat_Chocolate_496() {
  actAt(*this, 1, [this](Kitchen_Zorbo& k) {
    if (k.laughCnt == 0) innerTo(*this, "chocolate", 2);
  });
  actAt(*this, 8, [this](Kitchen_Zorbo& k) {
    if (k.laughCnt == 0) innerTo(*this, "chocolate", 3);
    if (k.laughCnt == 1) innerTo(*this, "chocolate", 4);
  });
  cueAt(*this, 12, "alien_eat3");
  passAt(
      *this, 25, &Kitchen_Zorbo::laughCnt, 2, 2, [](Kitchen_Zorbo& k) { k.afterExp(); }, {},
      stopEatingSounds);
}

KITCHEN_CLIP(alien_Eating_Cheese_459)
alien_Eating_Cheese_459::alien_Eating_Cheese_459() {
  actAt(*this, 9, [](Kitchen_Zorbo& k) { k.m.to("Fbutter", "empty"); });
  endAt(*this, 12, "afterButterAnim");
}

KITCHEN_CLIP(alien_Eating_Cheese_Loop_463)
alien_Eating_Cheese_Loop_463::alien_Eating_Cheese_Loop_463() {
  passAt(*this, 9, &Kitchen_Zorbo::laughCnt, 4, 2, [](Kitchen_Zorbo& k) { k.afterButterAnim(); });
}

KITCHEN_CLIP(alien_Frnt_No_Ani_511)
alien_Frnt_No_Ani_511::alien_Frnt_No_Ani_511() {
  cueAt(*this, 2, "alien_no");
  endAt(*this, 13, "afterExp");
}

KITCHEN_CLIP(alien_Playing_Wid_Jelly_476)
alien_Playing_Wid_Jelly_476::alien_Playing_Wid_Jelly_476() {
  actAt(*this, 28, [](Kitchen_Zorbo& k) {
    k.m.to("tovi2", "laughAtAlien");
    k.playEffects("laugh");
  });
  cueAt(*this, 30, "singleEye");
  addFrameScript(43, [this] {
    stop();
    if (kitchen(*this)) common::levels::holderTo(*this, "jellyMoveAnim");
  });
}

KITCHEN_CLIP(alien_Act_Jelly_479)
alien_Act_Jelly_479::alien_Act_Jelly_479() {
  cueAt(*this, 7, "alien_laugh");
  passAt(*this, 23, &Kitchen_Zorbo::laughCnt, 2, "Loop", [](Kitchen_Zorbo& k) { k.afterExp(); });
}

KITCHEN_CLIP(alien_Eating_Jelly_465)
alien_Eating_Jelly_465::alien_Eating_Jelly_465() {
  passAt(*this, 11, &Kitchen_Zorbo::laughCnt, 4, 2, [](Kitchen_Zorbo& k) { k.afterJellyAnim(); });
}

KITCHEN_CLIP(alien_Eat_Doughnut_485)
alien_Eat_Doughnut_485::alien_Eat_Doughnut_485() {
  cueAt(*this, 14, "donutPlayingSound");
  actAt(*this, 23, [](Kitchen_Zorbo& k) {
    if (k.laughCnt == 0) k.playEffects("alien_hoo");
  });
  // After the first pass the heroine starts laughing at the alien.
  passAt(
      *this, 27, &Kitchen_Zorbo::laughCnt, 6, "Loop",
      [](Kitchen_Zorbo& k) { k.afterDonutActivity(); },
      [](Kitchen_Zorbo& k, int passes) {
        if (passes != 1) return;
        k.m.to("tovi2", "laughAtAlien");
        k.playEffects("laugh");
      });
}

KITCHEN_CLIP(alien_Frnt_move_Hand_504)
alien_Frnt_move_Hand_504::alien_Frnt_move_Hand_504() {
  endAt(*this, 25, "afterExp");
}

KITCHEN_CLIP(alien_Frnt_Eat_Dount_506)
alien_Frnt_Eat_Dount_506::alien_Frnt_Eat_Dount_506() {
  actAt(*this, 7, [this](Kitchen_Zorbo& k) {
    if (k.laughCnt == 0) innerTo(*this, "donut", 2);
    if (k.laughCnt == 1) innerTo(*this, "donut", 3);
  });
  cueAt(*this, 9, "alien_eat3");
  passAt(
      *this, 25, &Kitchen_Zorbo::laughCnt, 2, 2,
      [this](Kitchen_Zorbo& k) {
        innerTo(*this, "donut", 3);
        k.afterExp();
      },
      {}, stopEatingSounds);
}

KITCHEN_CLIP(Alien_Hungrry_493)
Alien_Hungrry_493::Alien_Hungrry_493() {
  passAt(*this, 16, &Kitchen_Zorbo::laughCnt, 2, "Loop",
         [this](Kitchen_Zorbo&) { gotoAndPlay("continue"); });
  addFrameScript(21, [this] {
    stop();
    if (kitchen(*this)) common::levels::holderTo(*this, "normal");
  });
}

KITCHEN_CLIP(alien_Eating_All_Food_480)
alien_Eating_All_Food_480::alien_Eating_All_Food_480() {
  passAt(*this, 10, &Kitchen_Zorbo::laughCnt, 4, 2, [](Kitchen_Zorbo& k) { k.afterExp(); });
}

KITCHEN_CLIP(alien_Eating_Cheese_002_468)
alien_Eating_Cheese_002_468::alien_Eating_Cheese_002_468() {
  cueAt(*this, 20, "alien_vomet");
  endAt(*this, 38, "afterExp");
}

KITCHEN_CLIP(Alien_Throw_Out_said_Doughnut_492)
Alien_Throw_Out_said_Doughnut_492::Alien_Throw_Out_said_Doughnut_492() {
  endAt(*this, 13, "afterExp");
}

// --- the heroine, inside `tovi2` ---

KITCHEN_CLIP(Baby_juice_Drop_animation_520)
Baby_juice_Drop_animation_520::Baby_juice_Drop_animation_520() {
  cueAt(*this, 14, "liquid");
  actAt(*this, 28, [](Kitchen_Zorbo& k) { k.m.to("glass2", "end"); });
  cueAt(*this, 41, "liquid");
  actAt(*this, 56, [](Kitchen_Zorbo& k) { k.m.to("glass1", "end"); });
  actAt(*this, 63, [](Kitchen_Zorbo& k) {
    if (auto* jug = k.m.clip("juice")) jug->gotoAndStop(1);
  });
  endAt(*this, 70, "afterToviExp");
}

KITCHEN_CLIP(Baby_juice_drink_Anim_525)
Baby_juice_drink_Anim_525::Baby_juice_drink_Anim_525() {
  cueAt(*this, 6, "toviDrink");
  actAt(*this, 28, [](Kitchen_Zorbo& k) {
    if (k.currentGlass) k.currentGlass->gotoAndStop(1);
  });
  endAt(*this, 33, "afterToviExp");
}

KITCHEN_CLIP(Babystnd_Talk_To_Youdontlikechees_528)
Babystnd_Talk_To_Youdontlikechees_528::Babystnd_Talk_To_Youdontlikechees_528() {
  cueAt(*this, 5, "toviSays_cheese");
  endAt(*this, 39, "afterToviExp");
}

KITCHEN_CLIP(Babystnd_Talk_To_Alien_why_sad_526)
Babystnd_Talk_To_Alien_why_sad_526::Babystnd_Talk_To_Alien_why_sad_526() {
  cueAt(*this, 5, "toviSays_whySad");
  endAt(*this, 40, "afterToviExp");
}

KITCHEN_CLIP(Babystnd_Talk_To_Alien_missing_home_527)
Babystnd_Talk_To_Alien_missing_home_527::Babystnd_Talk_To_Alien_missing_home_527() {
  cueAt(*this, 6, "toviSays_missingHome");
  endAt(*this, 46, "afterToviExp");
}

KITCHEN_CLIP(Babystnd_Talk_To_Alien_FINISH_IT_529)
Babystnd_Talk_To_Alien_FINISH_IT_529::Babystnd_Talk_To_Alien_FINISH_IT_529() {
  cueAt(*this, 6, "toviSays_finishIt");
  cueAt(*this, 40, "toviSays_goBack");
  endAt(*this, 73, "afterToviExp");
}

KITCHEN_CLIP(Mc_Zip_007copy_518)
Mc_Zip_007copy_518::Mc_Zip_007copy_518() {
  endAt(*this, 4, "afterToviExp");
}

KITCHEN_CLIP(Babystnd3_4laughDFG_230)
Babystnd3_4laughDFG_230::Babystnd3_4laughDFG_230() {
  laughAt(*this, 9);
}

KITCHEN_CLIP(Babystnd3_4laugh_302)
Babystnd3_4laugh_302::Babystnd3_4laugh_302() {
  laughAt(*this, 13);
}

// --- props ---

KITCHEN_CLIP(MC_Oven_Button_453)
MC_Oven_Button_453::MC_Oven_Button_453() {
  stopAt(*this, 1);
  addFrameScript(4, [this] {
    stop();
    if (auto* k = kitchen(*this, 1)) {
      k->m.to("hand1", "ovenON_KT");
      if (auto* txt = k->m.find("bakingTimerTxt")) txt->setVisible(true);
    }
  });
  endAt(*this, 8, "afterOvenActivity", 1);
}

KITCHEN_CLIP(Mc_Panel_Ani_560)
Mc_Panel_Ani_560::Mc_Panel_Ani_560() {
  stopAt(*this, 1);
  cueAt(*this, 3, "foodPanel");
  endAt(*this, 7, "afterFoodPanelAppear");
}

KITCHEN_CLIP(MC_Chees_Drop_Dusbin_541)
MC_Chees_Drop_Dusbin_541::MC_Chees_Drop_Dusbin_541() {
  stopAt(*this, 1);
  endAt(*this, 8, "afterDustbinActivity");
}

KITCHEN_CLIP(MC_Juice_Glaass_439)
MC_Juice_Glaass_439::MC_Juice_Glaass_439() {
  addFrameScript(1, [this] {
    stop();
    setMouseChildren(false);
  });
  stopAt(*this, 16);
}

KITCHEN_CLIP(spreadCheese_539)
spreadCheese_539::spreadCheese_539() {
  addFrameScript(1, [this] {
    stop();
    setMouseChildren(false);
  });
}

KITCHEN_CLIP(_KJ___449)
_KJ___449::_KJ___449() {
  stopAt(*this, 1);
}
KITCHEN_CLIP(JHGJHG_537)
JHGJHG_537::JHGJHG_537() {
  stopAt(*this, 1);
}
KITCHEN_CLIP(mc__Mc_Sha0_558)
mc__Mc_Sha0_558::mc__Mc_Sha0_558() {
  stopAt(*this, 1);
}

KITCHEN_CLIP(Mc_Hint_Mini_Game_Kitchen_544)
Mc_Hint_Mini_Game_Kitchen_544::Mc_Hint_Mini_Game_Kitchen_544() {
  stopAt(*this, 1);
  endAt(*this, 3, "actHint", 1);
}

#undef KITCHEN_CLIP

void registerKitchenClips(engine::ModuleRegistrar& r) {
#define REGISTER(Name) r.registerClass<Name>(#Name)
  REGISTER(alien_drinking_juice_494);
  REGISTER(alien_Frnt_Eat_Chocolate_496);
  REGISTER(alien_Eating_Cheese_459);
  REGISTER(alien_Eating_Cheese_Loop_463);
  REGISTER(alien_Frnt_No_Ani_511);
  REGISTER(alien_Playing_Wid_Jelly_476);
  REGISTER(alien_Act_Jelly_479);
  REGISTER(alien_Eating_Jelly_465);
  REGISTER(alien_Eat_Doughnut_485);
  REGISTER(alien_Frnt_move_Hand_504);
  REGISTER(alien_Frnt_Eat_Dount_506);
  REGISTER(Alien_Hungrry_493);
  REGISTER(alien_Eating_All_Food_480);
  REGISTER(alien_Eating_Cheese_002_468);
  REGISTER(Alien_Throw_Out_said_Doughnut_492);
  REGISTER(Baby_juice_Drop_animation_520);
  REGISTER(Baby_juice_drink_Anim_525);
  REGISTER(Babystnd_Talk_To_Youdontlikechees_528);
  REGISTER(Babystnd_Talk_To_Alien_why_sad_526);
  REGISTER(Babystnd_Talk_To_Alien_missing_home_527);
  REGISTER(Babystnd_Talk_To_Alien_FINISH_IT_529);
  REGISTER(Mc_Zip_007copy_518);
  REGISTER(Babystnd3_4laughDFG_230);
  REGISTER(Babystnd3_4laugh_302);
  REGISTER(MC_Oven_Button_453);
  REGISTER(Mc_Panel_Ani_560);
  REGISTER(MC_Chees_Drop_Dusbin_541);
  REGISTER(MC_Juice_Glaass_439);
  REGISTER(spreadCheese_539);
  REGISTER(_KJ___449);
  REGISTER(JHGJHG_537);
  REGISTER(mc__Mc_Sha0_558);
  REGISTER(Mc_Hint_Mini_Game_Kitchen_544);
#undef REGISTER
}

}  // namespace zorbo::clips
