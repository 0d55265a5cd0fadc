#include "games/whiskit/clips/StoryClip.h"

#include <set>

#include "games/common/levels/ClipCallbacks.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/levels/machinery/LevelHost.h"
#include "games/whiskit/levels/machinery/LevelMachinery.h"
#include "games/whiskit/screens/YouWin_Whiskit.h"
#include "games/whiskit/sound/Effects.h"

namespace whiskit::clips {

StoryClip::StoryClip(const ClipScript& script) : script_(script) {
  std::set<int> frames;
  for (const FrameActs& row : script_.frames) frames.insert(row.frame);
  for (int frame : frames) addFrameScript(frame, [this, frame] { run(frame); });
}

void StoryClip::run(int frame) {
  for (const FrameActs& row : script_.frames) {
    if (row.frame != frame) continue;
    if (row.level == 0) {
      if (!perform(row.acts, nullptr)) return;
      continue;
    }
    if (row.level == kOnWinScreen) {
      auto* host = parent();
      if (host && dynamic_cast<YouWin_Whiskit*>(host->parent()) && !perform(row.acts, nullptr))
        return;
      continue;
    }
    auto* host = common::levels::levelAt<machinery::LevelHost>(*this, row.depth);
    if (!host || host->machinery().params().level != row.level) continue;
    if (!perform(row.acts, host)) return;
  }
}

bool StoryClip::perform(const std::vector<Act>& acts, machinery::LevelHost* owner) {
  for (const Act& act : acts) {
    switch (act.what) {
      case Do::Stop:
        stop();
        continue;
      case Do::Silence:
        effects::stop(act.n);
        continue;
      case Do::Solid:
        setMouseChildren(false);
        continue;
      case Do::Rewind:
        gotoAndStop(act.n);
        continue;
      case Do::Park:
        setX(act.x);
        continue;
      case Do::Sound:
        effects::play(act.n);
        continue;
      case Do::Sibling:
        if (auto* host = parent())
          if (auto* holder = host->parent())
            if (auto* sibling = dynamic_cast<engine::MovieClip*>(
                    holder->getChildByName(std::string(act.name)).get()))
              sibling->gotoAndStop(std::string(act.to));
        continue;
      case Do::Start:
        if (auto own = child<engine::MovieClip>(std::string(act.name))) own->gotoAndPlay(act.n);
        continue;
      case Do::Host:
        if (auto* host = dynamic_cast<engine::MovieClip*>(parent()))
          host->gotoAndStop(std::string(act.to));
        continue;
      default:
        break;
    }
    if (!owner) continue;
    machinery::LevelHost& level = *owner;
    machinery::LevelMachinery& m = level.machinery();
    switch (act.what) {
      case Do::Cue:
        level.playEffects(std::string(act.name));
        break;
      case Do::Count:
        if (int* counter = level.counter(act.name)) ++*counter;
        break;
      case Do::Loop: {
        int* counter = level.counter(act.name);
        if (!counter) break;
        if (*counter < act.n) {
          if (act.to == "1")
            gotoAndPlay(1);
          else
            gotoAndPlay(std::string(act.to));
          return false;
        }
        *counter = 0;
        break;
      }
      case Do::Send:
        if (auto* clip = m.clip(std::string(act.name))) clip->gotoAndStop(std::string(act.to));
        break;
      case Do::Play:
        if (auto* clip = m.clip(std::string(act.name))) clip->gotoAndPlay(act.n);
        break;
      case Do::Hint:
        m.showHint(std::string(act.name));
        break;
      case Do::HintPos:
        m.setHintPos(act.x, act.y);
        break;
      case Do::Mirror:
        if (auto* bubble = m.find("hint")) bubble->setScaleX(-bubble->scaleX());
        // The demand inside turns with it, so that its words still read
        // from left to right.
        if (auto* demand = m.find("hint.hint")) demand->setScaleX(-demand->scaleX());
        break;
      case Do::Calm:
        m.responseTime = 0;
        break;
      case Do::Call:
        level.callLevel(std::string(act.name));
        break;
      case Do::Show:
        if (auto* o = m.find(std::string(act.name))) o->setVisible(act.n != 0);
        break;
      case Do::Goto:
        if (auto* clip = m.clip(std::string(act.name))) clip->gotoAndStop(act.n);
        break;
      case Do::Taps:
        if (auto* o = dynamic_cast<engine::Sprite*>(m.find(std::string(act.name))))
          o->setMouseEnabled(act.n != 0);
        break;
      case Do::Set:
        if (act.name == "toviHintCalled")
          m.toviHintCalled = act.n != 0;
        else if (int* field = level.counter(act.name))
          *field = act.n;
        break;
      case Do::Think:
        m.showThinking(std::string(act.name));
        break;
      case Do::When:
      case Do::Unless: {
        const int* field = level.counter(act.name);
        const bool equal = field && *field == act.n;
        if (equal != (act.what == Do::When)) return true;
        break;
      }
      default:
        break;
    }
  }
  return true;
}

}  // namespace whiskit::clips

#include "games/whiskit/clips/Scripts.h"

namespace whiskit::clips {

void registerScripts(engine::ModuleRegistrar& r, const std::vector<ClipScript>& scripts) {
  for (const ClipScript& script : scripts)
    r.registerClass(std::string(script.symbol), [&script] {
      return std::static_pointer_cast<engine::Object>(std::make_shared<StoryClip>(script));
    });
}

}  // namespace whiskit::clips
