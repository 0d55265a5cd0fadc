#include "games/zorbo/clips/Step7Clips.h"

#include <string>

#include "games/common/levels/ClipCallbacks.h"
#include "games/common/levels/SceneLookup.h"
#include "games/zorbo/levels/Step6_Zorbo.h"
#include "games/zorbo/levels/Step7_Zorbo.h"
#include "games/zorbo/levels/machinery/ActivityHost.h"

namespace zorbo::clips {

namespace {

using common::levels::levelAt;
using common::levels::stopAt;

Step7_Zorbo* hunt(engine::MovieClip& clip, int up) {
  return levelAt<Step7_Zorbo>(clip, up);
}

void cueAt(engine::MovieClip& clip, int frame, int up, const char* cue) {
  clip.addFrameScript(frame, [&clip, up, cue] {
    if (auto* s = hunt(clip, up)) s->playEffects(cue);
  });
}

// An expression of the heroine: at its last frame it stops and says so.
void expression(engine::MovieClip& clip, int last) {
  clip.addFrameScript(last, [&clip, last] {
    clip.stop();
    if (auto* s = hunt(clip, 2)) s->afterExp();
  });
}

// The speech dialog: the cue of its text, then the heroine back at rest. The
// living room's sleepy dialog sits three up and tells the room at its end.
constexpr std::string_view kLivingRoom[] = {"LeavingRoom_Zorbo"};

void dialog(engine::MovieClip& clip, int last) {
  stopAt(clip, 1);
  clip.addFrameScript(3, [&clip] {
    if (auto* room = machinery::ownerAt(clip, 3, kLivingRoom)) room->playEffects("feelingSleepy");
    if (auto* s = hunt(clip, 2)) {
      const auto* txt = common::levels::clipAt(clip, "txt");
      const std::string label = txt ? txt->currentLabel() : "";
      const char* cue = label == "nice"          ? "nice"
                        : label == "good"        ? "goodWork"
                        : label == "hurray"      ? "hurray"
                        : label == "keepit"      ? "keepItUp"
                        : label == "searchParts" ? "toviSays_canuHunt"
                                                 : nullptr;
      if (cue) s->playEffects(cue);
    }
  });
  clip.addFrameScript(last, [&clip] {
    clip.stop();
    if (auto* room = machinery::ownerAt(clip, 3, kLivingRoom)) room->callLevel("afterPopupGoOff");
    if (!hunt(clip, 2)) return;
    if (auto* heroine = clip.parent() ? clip.parent()->asMovieClip() : nullptr)
      heroine->gotoAndStop("normal77");
  });
}

}  // namespace

MC_Rocket_007___842::MC_Rocket_007___842() {
  stopAt(*this, 1);
  addFrameScript(7, [this] {
    if (auto* news = levelAt<Step6_Zorbo>(*this, 2)) news->reportingNews();
  });
  cueAt(*this, 17, 2, "spaceshipImpact");
  addFrameScript(19, [this] {
    if (auto* s = hunt(*this, 2))
      for (const char* soil : {"soil1", "soil2"})
        if (auto* o = s->m.find(soil)) o->setVisible(true);
  });
  addFrameScript(28, [this] {
    stop();
    if (auto* s = hunt(*this, 2)) s->afterLand();
    if (auto* news = levelAt<Step6_Zorbo>(*this, 2))
      if (auto* smoke = news->m.find("smoke")) smoke->setVisible(true);
  });
}

Mc_Alien_Runing_007_853::Mc_Alien_Runing_007_853() {
  stopAt(*this, 1);
  cueAt(*this, 11, 1, "jump");
  cueAt(*this, 16, 1, "alienNegative");
  addFrameScript(23, [this] {
    stop();
    if (auto* s = hunt(*this, 1)) s->afterAlienRun();
  });
}

Baby_Says_nice_192::Baby_Says_nice_192() {
  expression(*this, 20);
}
Baby_says_keepit_up_197::Baby_says_keepit_up_197() {
  expression(*this, 35);
}
Baby_says_kesdfsdf_198::Baby_says_kesdfsdf_198() {
  expression(*this, 16);
}

Rpart2_851::Rpart2_851() {
  addFrameScript(1, [this] { setMouseChildren(false); });
}

MC_TAz222_196::MC_TAz222_196() {
  dialog(*this, 65);
}
MC_TAz_194::MC_TAz_194() {
  dialog(*this, 24);
}

void registerStep7Clips(engine::ModuleRegistrar& r) {
  r.registerClass<MC_Rocket_007___842>("MC_Rocket_007___842");
  r.registerClass<Mc_Alien_Runing_007_853>("Mc_Alien_Runing_007_853");
  r.registerClass<Baby_Says_nice_192>("Baby_Says_nice_192");
  r.registerClass<Baby_says_keepit_up_197>("Baby_says_keepit_up_197");
  r.registerClass<Baby_says_kesdfsdf_198>("Baby_says_kesdfsdf_198");
  r.registerClass<Rpart2_851>("Rpart2_851");
  r.registerClass<MC_TAz222_196>("MC_TAz222_196");
  r.registerClass<MC_TAz_194>("MC_TAz_194");
}

}  // namespace zorbo::clips
