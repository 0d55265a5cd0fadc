#include "games/haybell/clips/level3/Level3Clips.h"

#include <memory>
#include <string>

#include "games/common/levels/ClipCallbacks.h"
#include "games/haybell/Haybell.h"
#include "games/haybell/clips/common/ClipHelpers.h"
#include "games/haybell/levels/Step3_Haybell.h"

namespace haybell::clips {

namespace {

using common::levels::atFrame;
using common::levels::cueAt;
using common::levels::stopAndCallLevel;
using common::levels::stopAt;
using Level = Step3_Haybell;
using SC = SoundController_Haybell;

Level* level3(const engine::MovieClip& clip) {
  return common::levels::levelAt<Level>(clip, 2);
}

// At `frame`, runs `then` on the level 3 class that holds the clip.
void onLevel3(engine::MovieClip& clip, int frame, void (*then)(engine::MovieClip&, Level&)) {
  atFrame(clip, frame, [&clip, then] {
    if (auto* level = level3(clip)) then(clip, *level);
  });
}

void stopSoundsAt(engine::MovieClip& clip, std::initializer_list<int> frames, int id) {
  for (int frame : frames) stopSoundAt<Haybell>(clip, frame, id);
}

void cuesAt(engine::MovieClip& clip, std::initializer_list<int> frames, const char* cue) {
  for (int frame : frames) cueAt(clip, frame, cue, kInHolder);
}

}  // namespace

Mc_Cowcollectmilkinbucket_727::Mc_Cowcollectmilkinbucket_727() {
  stopAndCallLevel(*this, 41, "milkCollected", kInHolder);
}

Mc_Swingtovithink_467::Mc_Swingtovithink_467() {
  countedLoop<Level>(*this, 11, &Level::loopCnt1, 1, nullptr,
                     [](engine::MovieClip&, Level& l) { l.thinkSwingDone(); });
}

Mc_Swingtovithinkcopy_717::Mc_Swingtovithinkcopy_717() {
  cueAt(*this, 21, "talk", kInHolder);
  cueAt(*this, 41, "stopTalk", kInHolder);
  onLevel3(*this, 45, [](engine::MovieClip& clip, Level& l) {
    clip.stop();
    l.loopCnt1 = 0;
    l.thinkSwingDone();
  });
}

Mc_Unclebuneating_812::Mc_Unclebuneating_812() {
  stopAndCallLevel(*this, 120, "bunDone", kInHolder);
}

Mc_Unclesoupeating_814::Mc_Unclesoupeating_814() {
  stopSoundsAt(*this, {23, 43, 86, 128}, SC::SOUND_EAT1);
  stopAndCallLevel(*this, 129, "soupUDone", kInHolder);
}

Mc_Uncledrinkingwater01copy_815::Mc_Uncledrinkingwater01copy_815() {
  stopAndCallLevel(*this, 57, "drinkUDone", kInHolder);
}

Mc_Unclenormal_talk_anim_L3copy_816::Mc_Unclenormal_talk_anim_L3copy_816() {
  cueAt(*this, 7, "talkU", kInHolder);
  stopCueAndCall(*this, 54, "stopTalkU", "talkDone");
}

bodyBabyeatingbanana_802::bodyBabyeatingbanana_802() {
  cuesAt(*this, {14, 50, 86}, "eat");
  stopSoundsAt(*this, {37, 106}, SC::SOUND_EAT);
  stopAndCallLevel(*this, 112, "bananaDone", kInHolder);
}

bodyBabysoupeating_803::bodyBabysoupeating_803() {
  stopSoundsAt(*this, {24, 36, 75, 112}, SC::SOUND_EAT1);
  cuesAt(*this, {25, 64, 103}, "soupEat");
  stopAndCallLevel(*this, 113, "soupHDone", kInHolder);
}

bodyBabywaterdrinkcopy_797::bodyBabywaterdrinkcopy_797() {
  countedLoop<Level>(*this, 13, &Level::drinkH, 1, nullptr, [](engine::MovieClip&, Level& l) {
    machinery::stopSound(SC::SOUND_DRINK);
    l.m.to("baby1", "remove_bottle");
  });
}

bodyBabywaterremove_800::bodyBabywaterremove_800() {
  stopAndCallLevel(*this, 24, "drinkHDone", kInHolder);
}

bodyBabynormal_say_ok_L3copy_806::bodyBabynormal_say_ok_L3copy_806() {
  cueAt(*this, 10, "ok", kInHolder);
  stopAndCallLevel(*this, 29, "toviSaidOk", kInHolder);
}

objectall_828::objectall_828() {
  stopAt(*this, 1);
  stopAndCallLevel(*this, 5, "objDisappeared", kOnLevel);
}

mc_unclekeepingbucket_737::mc_unclekeepingbucket_737() {
  onLevel3(*this, 9, [](engine::MovieClip&, Level& l) { l.m.to("cow", "machine_bucket"); });
  stopAndCallLevel(*this, 18, "putBucketC", kInHolder);
}

Mc_woolremovingfromsheep_837::Mc_woolremovingfromsheep_837() {
  cuesAt(*this, {25, 55, 88}, "woolMachine");
  onLevel3(*this, 109, [](engine::MovieClip& clip, Level& l) {
    clip.stop();
    l.m.to("sheep", "wool_loop");
  });
}

Mc_woolremovingfromloop_840::Mc_woolremovingfromloop_840() {
  stopSoundsAt(*this, {5, 31, 65, 100, 124}, SC::SOUND_WOOLM);
  cuesAt(*this, {6, 32, 66, 101}, "woolMachine");
}

Mc_woolremovingfromsheephair_841::Mc_woolremovingfromsheephair_841() {
  atFrame(*this, 2, [this] {
    machinery::stopSound(SC::SOUND_WOOLM);
    if (auto* level = level3(*this)) level->playEffects("woolMachine");
  });
  stopAndCallLevel(*this, 29, "woolDone1", kInHolder);
}

bodyBabykeepinginbasket_757::bodyBabykeepinginbasket_757() {
  onLevel3(*this, 11, [](engine::MovieClip&, Level& l) { l.m.to("basket2", 2); });
  onLevel3(*this, 16, [](engine::MovieClip& clip, Level& l) {
    clip.stop();
    l.placedEgg();
  });
}

bodyBabygettingshocked_761::bodyBabygettingshocked_761() {
  countedLoop<Level>(*this, 18, &Level::loopCnt1, 2, nullptr, [](engine::MovieClip&, Level& l) {
    machinery::stopSound(SC::SOUND_SHOCK);
    l.toviShocked();
  });
}

bodyBabyclaping_so_cute_764::bodyBabyclaping_so_cute_764() {
  cueAt(*this, 10, "talk", kInHolder);
  cueAt(*this, 29, "stopTalk", kInHolder);
  stopAndCallLevel(*this, 36, "soCute", kInHolder);
}

eggbreakingcopy2_744::eggbreakingcopy2_744() {
  stopAt(*this, 1);
  cueAt(*this, 15, "babyDuck", kInHolder);
  stopAndCallLevel(*this, 72, "duckingCame", kInHolder);
}

bodyBabythrowseedst3_765::bodyBabythrowseedst3_765() {
  // One duckling comes out per throw; the fourth ends the shearing. She
  // throws on until the level sends her elsewhere.
  auto created = std::make_shared<bool>(false);
  atFrame(*this, 1, [this, created] {
    if (*created) return;
    *created = true;
    if (auto* level = level3(*this)) level->loopCnt1 = 0;
  });
  onLevel3(*this, 23, [](engine::MovieClip&, Level& l) {
    const auto out = [&l](const char* duckling) {
      l.m.show(duckling);
      l.m.tappable(duckling);
      l.m.to(duckling, "walk_food");
    };
    switch (++l.loopCnt1) {
      case 1:
        l.m.to("duck", "walk1");
        l.playEffects("babyDuck");
        out("duck1");
        l.m.show("nest_d.d1", false);
        break;
      case 2:
        out("duck2");
        l.m.show("nest_d.d2", false);
        break;
      case 3:
        out("duck3");
        l.m.to("nest_d", "normal01");
        break;
      case 4:
        l.woolDone();
        break;
      default:
        break;
    }
  });
}

mc_unclestandtalkcopy_753::mc_unclestandtalkcopy_753() {
  stopCueAndCall(*this, 54, "stopTalkU", "letsGoBack");
}

mc_unclestandtalk_go_back_L3_754::mc_unclestandtalk_go_back_L3_754() {
  stopCueAndCall(*this, 19, "stopTalkU", "letsGoTovi");
}

bodyBabynormallookatUncle3_ok_L3_772::bodyBabynormallookatUncle3_ok_L3_772() {
  cueAt(*this, 8, "ok", kInHolder);
  stopAndCallLevel(*this, 22, "tovi2SaidOk", kInHolder);
}

bodyBabynormallookatUncle3_ok_L3copy_773::bodyBabynormallookatUncle3_ok_L3copy_773() {
  cueAt(*this, 10, "ok", kInHolder);
  stopAndCallLevel(*this, 25, "tovi2SaidOkB", kInHolder);
}

mc_eggdispar123_s_746::mc_eggdispar123_s_746() {
  stopAndCallLevel(*this, 15, "eggDisappeared", kInHolder);
}

bodyBabycollectingeggs_782::bodyBabycollectingeggs_782() {
  onLevel3(*this, 36, [](engine::MovieClip&, Level& l) { l.m.to("nest_h", 1); });
  onLevel3(*this, 70, [](engine::MovieClip& clip, Level& l) {
    clip.stop();
    l.collectedEgg();
  });
}

bodyBabykeepingduckling_778::bodyBabykeepingduckling_778() {
  onLevel3(*this, 32, [](engine::MovieClip&, Level& l) { l.m.to("nest_d", "normal3"); });
  // The call comes while the clip still plays; the level moves her on.
  onLevel3(*this, 61, [](engine::MovieClip&, Level& l) { l.ducklingDropped(); });
}

bodyBabycallinguncle_780::bodyBabycallinguncle_780() {
  countedLoop<Level>(*this, 16, &Level::loopCnt1, 2, nullptr,
                     [](engine::MovieClip&, Level& l) { l.calledUncle(); });
}

mc_unclestandtalk_750::mc_unclestandtalk_750() {
  stopAndCallLevel(*this, 39, "keepAside", kInHolder);
}

babywalkforfood_846::babywalkforfood_846() {
  atFrame(*this, 45, [this] {
    stop();
    holderTo(*this, "eat");
  });
}

// The walk to the food that brings the child's pending request back.
babywalkforfoodcopy_849::babywalkforfoodcopy_849() {
  onLevel3(*this, 31, [](engine::MovieClip&, Level& l) {
    l.m.to("baby2", "normal");
    l.m.isWaitingH = false;
    l.m.responseTimeH = 0;
    l.m.changeExp = false;
    l.m.showBubbleH = true;
  });
  stopAt(*this, 51);
}

goingback_711::goingback_711() {
  onLevel3(*this, 60, [](engine::MovieClip& clip, Level& l) {
    clip.stop();
    l.gameEnd();
  });
}

void registerLevel3Clips(engine::ModuleRegistrar& r) {
#define HAYBELL_REGISTER(name) r.registerClass<name>(#name);
  HAYBELL_REGISTER(Mc_Cowcollectmilkinbucket_727)
  HAYBELL_REGISTER(Mc_Swingtovithink_467)
  HAYBELL_REGISTER(Mc_Swingtovithinkcopy_717)
  HAYBELL_REGISTER(Mc_Unclebuneating_812)
  HAYBELL_REGISTER(Mc_Unclesoupeating_814)
  HAYBELL_REGISTER(Mc_Uncledrinkingwater01copy_815)
  HAYBELL_REGISTER(Mc_Unclenormal_talk_anim_L3copy_816)
  HAYBELL_REGISTER(bodyBabyeatingbanana_802)
  HAYBELL_REGISTER(bodyBabysoupeating_803)
  HAYBELL_REGISTER(bodyBabywaterdrinkcopy_797)
  HAYBELL_REGISTER(bodyBabywaterremove_800)
  HAYBELL_REGISTER(bodyBabynormal_say_ok_L3copy_806)
  HAYBELL_REGISTER(objectall_828)
  HAYBELL_REGISTER(mc_unclekeepingbucket_737)
  HAYBELL_REGISTER(Mc_woolremovingfromsheep_837)
  HAYBELL_REGISTER(Mc_woolremovingfromloop_840)
  HAYBELL_REGISTER(Mc_woolremovingfromsheephair_841)
  HAYBELL_REGISTER(bodyBabykeepinginbasket_757)
  HAYBELL_REGISTER(bodyBabygettingshocked_761)
  HAYBELL_REGISTER(bodyBabyclaping_so_cute_764)
  HAYBELL_REGISTER(eggbreakingcopy2_744)
  HAYBELL_REGISTER(bodyBabythrowseedst3_765)
  HAYBELL_REGISTER(mc_unclestandtalkcopy_753)
  HAYBELL_REGISTER(mc_unclestandtalk_go_back_L3_754)
  HAYBELL_REGISTER(bodyBabynormallookatUncle3_ok_L3_772)
  HAYBELL_REGISTER(bodyBabynormallookatUncle3_ok_L3copy_773)
  HAYBELL_REGISTER(mc_eggdispar123_s_746)
  HAYBELL_REGISTER(bodyBabycollectingeggs_782)
  HAYBELL_REGISTER(bodyBabykeepingduckling_778)
  HAYBELL_REGISTER(bodyBabycallinguncle_780)
  HAYBELL_REGISTER(mc_unclestandtalk_750)
  HAYBELL_REGISTER(babywalkforfood_846)
  HAYBELL_REGISTER(babywalkforfoodcopy_849)
  HAYBELL_REGISTER(goingback_711)
#undef HAYBELL_REGISTER
}

}  // namespace haybell::clips
