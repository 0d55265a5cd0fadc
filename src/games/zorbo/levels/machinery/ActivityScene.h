#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "games/common/levels/ClipCallbacks.h"
#include "games/zorbo/Step_Zorbo.h"
#include "games/zorbo/levels/machinery/ActivityHost.h"
#include "games/zorbo/levels/machinery/ActivityMachinery.h"
#include "games/zorbo/levels/machinery/ActivityValues.h"

namespace zorbo::machinery {

// A counter field of an activity that its clips count their loops in, by the
// name the clips use.
template <class Scene>
using SceneCounter = std::pair<std::string_view, int Scene::*>;

// What every activity of the story shares: its machinery `m`, built from the
// class's row of values with the activity as its hooks; the clips' callbacks,
// run by name from the class's table; cues played through the machinery from
// the class's own cue table first; and the counter fields the clips count on,
// looked up in the class's table.
template <class Scene>
class ActivityScene : public Step_Zorbo, public ActivityHost, public ActivityHooks {
 public:
  const CueTable* cues() const override { return cues_; }
  void playEffects(const std::string& cue) override { m.playEffects(cue); }
  bool callLevel(const std::string& method) override {
    return common::levels::callByName<Scene>(scene(), calls_, method);
  }
  int* counter(std::string_view name) override {
    for (const auto& [counterName, field] : counters_)
      if (counterName == name) return &(scene().*field);
    return nullptr;
  }

  ActivityMachinery m;

 protected:
  // A room's press: the pause button, the level-up panel's buttons where the
  // room has the panel, then routePress.
  void roomPress(engine::MouseEvent& e) {
    const auto name = m.press(e);
    if (!name) return;
    if (m.values().levelUpPanel && m.panelTap(*name)) return;
    routePress(*name);
  }
  // What a press does after a room's own buttons: nothing while a copy flies
  // home; else the carried copy's drop rules (`Scene::drop`), the tap filter,
  // the taps (`Scene::clickActivity`, true when one applied) and, while a
  // copy may be picked up, the picks (`Scene::pick`).
  void routePress(const std::string& name) {
    if (m.flying()) return;
    if (m.dragObject) scene().drop(name);
    if (ActivityMachinery::filtered(name)) return;
    if (scene().clickActivity(name)) return;
    if (m.canPick()) scene().pick(name);
  }

  ActivityScene(std::string_view className, const CueTable& cues,
                std::span<const common::levels::LevelCall<Scene>> calls,
                std::span<const SceneCounter<Scene>> counters = {})
      : m(*this, activityValues(className), *this),
        cues_(&cues),
        calls_(calls),
        counters_(counters) {}

 private:
  Scene& scene() { return static_cast<Scene&>(*this); }

  const CueTable* cues_;
  std::span<const common::levels::LevelCall<Scene>> calls_;
  std::span<const SceneCounter<Scene>> counters_;
};

}  // namespace zorbo::machinery
