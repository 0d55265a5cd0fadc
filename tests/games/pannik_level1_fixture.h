// Pannik played headless up to its first level, the supermarket, with helpers
// to bring the trolley to the requested section and to tap by name.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/code/ModuleLoader.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/script/ScriptRunner.h"
#include "engine/system/SystemServices.h"
#include "games/pannik/Container_Pannik.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/Registration.h"
#include "games/pannik/levels/Step1_Pannik.h"

namespace pannik_level1_test {

using pannik::Pannik;
using SC = pannik::SoundController_Pannik;

class Host : public engine::ScriptHost {
 public:
  Host(engine::Runtime& rt, engine::SystemServices& services) : rt_(rt), services_(services) {}
  const engine::StateRegistry* state() const override { return &rt_.state(); }
  const engine::StateRegistry* sounds() const override { return &rt_.sounds(); }
  int exited() const override { return services_.appControl().exitCode(); }

 private:
  engine::Runtime& rt_;
  engine::SystemServices& services_;
};

inline std::unique_ptr<engine::SystemServices> headlessServices() {
  engine::SystemSettings settings;
  settings.headless = true;
  settings.appDir = std::filesystem::temp_directory_path().string();
  settings.storageDir = settings.appDir;
  return engine::SystemServices::create(settings, [](const std::string&) {});
}

inline engine::RuntimeOptions quietOptions() {
  engine::RuntimeOptions o;
  o.echoConsole = false;
  return o;
}

class PannikLevel1 : public ::testing::Test {
 protected:
  PannikLevel1()
      : rt_(quietOptions()),
        services_(headlessServices()),
        installed_(*services_),
        host_(rt_, *services_),
        runner_(rt_, host_) {
    Pannik::resetState();
  }
  ~PannikLevel1() override {
    if (game) game->removeFromParent();
    game.reset();
    Pannik::resetState();
  }

  // Installs the game and starts level 1 from the welcome screen.
  void SetUp() override {
    engine::ModuleRegistrar registrar;
    pannik::registerModule(registrar);
    auto install =
        engine::installModule(registrar, engine::LoaderContext::childOf(rt_.rootDomain()));
    ASSERT_TRUE(install.error.empty()) << install.error;
    game = std::dynamic_pointer_cast<Pannik>(install.content);
    ASSERT_TRUE(game);
    rt_.stage().addChild(game);
    rt_.tick();
    play(
        "tap **.@Welcome_Pannik.BtnPlay\n"
        "tap **.@Tutorial_Pannik.btnStart\n");
    ASSERT_NE(level(), nullptr);
  }

  // Plays script lines; every check in them must hold.
  void play(const std::string& script) {
    auto result = runner_.run(script);
    EXPECT_TRUE(result.ok()) << [&] {
      std::string all;
      for (auto& line : result.lines) all += line + "\n";
      return all;
    }();
  }
  void tap(const std::string& name) { play("tap **.@Step1_Pannik.**." + name + "\n"); }

  pannik::Step1_Pannik* level() const {
    return game->container ? dynamic_cast<pannik::Step1_Pannik*>(game->container->step.get())
                           : nullptr;
  }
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

  engine::Runtime rt_;
  std::unique_ptr<engine::SystemServices> services_;
  engine::SystemServices::Installation installed_;
  Host host_;
  engine::ScriptRunner runner_;
  std::shared_ptr<Pannik> game;
};

}  // namespace pannik_level1_test
