// Pannik played headless up to its first level, the supermarket, with helpers
// to bring the trolley to the requested section and to tap by name.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/display/Stage.h"
#include "frame_fixture.h"
#include "frame_tables.h"
#include "games/pannik/Container_Pannik.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/levels/Step1_Pannik.h"

namespace pannik_level1_test {

using pannik::Pannik;
using SC = pannik::SoundController_Pannik;

class PannikLevel1 : public frame_test::GameFrame<frame_test::PannikTable> {
 protected:
  // Installs the game and starts level 1 from the welcome screen.
  void SetUp() override {
    start();
    ASSERT_TRUE(game);
    play(
        "tap **.@Welcome_Pannik.BtnPlay\n"
        "tap **.@Tutorial_Pannik.btnStart\n");
    ASSERT_NE(level(), nullptr);
  }

  void tap(const std::string& name) { play("tap **.@Step1_Pannik.**." + name + "\n"); }

  pannik::Step1_Pannik* level() const { return step<pannik::Step1_Pannik>(); }
  pannik::machinery::LevelMachinery& m() const { return level()->m; }
  engine::MovieClip* clip(const std::string& path) const { return m().clip(path); }
  std::string faceLabel() const { return clip("baby.innerBaby.baby1")->currentLabel(); }
  int bar() const { return clip("gameBar")->currentFrame(); }
  // Whether the effect of that name ("SOUND_CRY") is playing.
  bool playing(const std::string& id) {
    return runner_.run("expect sound.Pannik." + id + ".playing == true\n").ok();
  }

  // Ticks until the trolley stands at a section with the bubble open and
  // objects pickable; false when that does not happen within `limit` ticks.
  bool ready(int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      auto* bubble = clip("bubble");
      if (level()->canPick && !m().isWaiting && m().canAct() && bubble->visible()) return true;
      rt_.tick();
    }
    return false;
  }

  // Brings the trolley to the requested section; true when an item is asked for.
  bool atRequestedSection() {
    if (!ready()) return false;
    static const std::pair<const char*, const char*> buttons[] = {{"veg", "btnVeg"},
                                                                  {"fruit", "btnFruits"},
                                                                  {"spice", "btnSpices"},
                                                                  {"dairy", "btnDairy"},
                                                                  {"tool", "btnTools"}};
    const std::string hint = clip("bubble.hint")->currentLabel();
    for (auto& [section, button] : buttons)
      if (hint == section) {
        tap(button);
        if (!ready()) return false;
      }
    return clip("bubble.hint")->currentLabel().rfind("fr_", 0) == 0;
  }

  // The shelf object to tap for the requested item.
  std::string requestedObject() const {
    const std::string item = m().nextAction.substr(3);
    static const char* tools[] = {"spoon1", "spoon2", "plate",   "bowl1",   "bowl2", "bowl3",
                                  "pan",    "stove",  "blender", "spatula", "knife"};
    for (const char* t : tools)
      if (item == t) return item;
    return item + "1";
  }

  // A decoy of the section where the trolley stands.
  std::string decoyHere() const {
    const std::string pos = level()->currentPos;
    if (pos == "screen_Veg") return "tomato1";
    if (pos == "screen_Fruits") return "pineapple1";
    if (pos == "screen_Spices") return "cinnamon1";
    if (pos == "screen_Dairy") return "cmilk1";
    return "bottle1";
  }
};

}  // namespace pannik_level1_test
