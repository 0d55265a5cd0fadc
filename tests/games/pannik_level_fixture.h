// A kitchen level of Pannik started headless through the document class, the
// way the tutorial's start does it; taps go through the real hit test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/code/ModuleLoader.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "games/pannik/Container_Pannik.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/Registration.h"

namespace pannik_levels_test {

inline engine::RuntimeOptions quiet(std::uint32_t seed = 0) {
  engine::RuntimeOptions o;
  o.echoConsole = false;
  if (seed != 0) o.seed = seed;
  return o;
}

template <class Level>
class PannikLevelFixture : public ::testing::Test {
 protected:
  explicit PannikLevelFixture(engine::RuntimeOptions options = quiet()) : rt_(options) {
    pannik::Pannik::resetState();
  }
  ~PannikLevelFixture() override {
    if (game) game->removeFromParent();
    game.reset();
    pannik::Pannik::resetState();
  }

  // Installs the game and starts level `n`: its tutorial, then the start.
  void startLevel(int n) {
    engine::ModuleRegistrar registrar;
    pannik::registerModule(registrar);
    auto install =
        engine::installModule(registrar, engine::LoaderContext::childOf(rt_.rootDomain()));
    ASSERT_TRUE(install.error.empty()) << install.error;
    game = std::dynamic_pointer_cast<pannik::Pannik>(install.content);
    ASSERT_TRUE(game);
    rt_.stage().addChild(game);
    rt_.tick();
    pannik::Pannik::currentLevel = n;
    game->createTutorial();
    game->startGame();
    ASSERT_NE(level(), nullptr);
  }

  Level* level() const {
    return game && game->container ? dynamic_cast<Level*>(game->container->step.get()) : nullptr;
  }

  void tapAt(double x, double y) {
    rt_.pointer().move(x, y);
    rt_.pointer().down(x, y);
    rt_.pointer().up(x, y);
  }
  // Taps the centre of the object's stage bounds.
  void tapCentre(const engine::DisplayObject& o) {
    const engine::Rectangle b = o.getBounds(&rt_.stage());
    tapAt(b.x + b.width / 2, b.y + b.height / 2);
  }

  engine::Runtime rt_;
  std::shared_ptr<pannik::Pannik> game;
};

}  // namespace pannik_levels_test
