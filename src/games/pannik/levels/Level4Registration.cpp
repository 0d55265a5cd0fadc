/*
 * Enters the feeding level and the face clip as classes by name; the face's scripts and the props'
 * scripts follow as two separate lists under the same clipGame().
 */
#include "games/pannik/levels/Level4Registration.h"

#include "games/pannik/clips/common/PannikClips.h"
#include "games/pannik/clips/level4/FaceClips4.h"
#include "games/pannik/clips/level4/SceneClips4.h"
#include "games/pannik/levels/Step4_Pannik.h"

namespace pannik {

void registerLevel4(engine::ModuleRegistrar& r) {
  r.registerClass<Step4_Pannik>("Step4_Pannik");
  r.registerClass<Mc_Babyfeeding_501>("Mc_Babyfeeding_501");
  common::levels::registerScripts(r, clips::clipGame(), faceScripts4());
  common::levels::registerScripts(r, clips::clipGame(), sceneScripts4());
}

}  // namespace pannik
