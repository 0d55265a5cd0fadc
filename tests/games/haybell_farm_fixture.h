// The farm levels played headless through the document class: the level
// is started the way the tutorial's start does, taps go through the real
// hit test, draws come from the seeded random source.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/code/ModuleLoader.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/runtime/Runtime.h"
#include "games/haybell/Container_Haybell.h"
#include "games/haybell/Haybell.h"
#include "games/haybell/Registration.h"

namespace haybell_test {

template <class Level, int Number>
class HaybellFarm : public ::testing::Test {
 protected:
  HaybellFarm() : rt_(options()) { haybell::Haybell::resetState(); }
  ~HaybellFarm() override { drop(); }
  static engine::RuntimeOptions options() {
    engine::RuntimeOptions o;
    o.echoConsole = false;
    return o;
  }
  void drop() {
    if (game) game->removeFromParent();
    game.reset();
    haybell::Haybell::resetState();
  }

  void start(std::uint64_t seed = 1) {
    drop();
    rt_.random().seed(seed);
    engine::ModuleRegistrar registrar;
    haybell::registerModule(registrar);
    auto install =
        engine::installModule(registrar, engine::LoaderContext::childOf(rt_.rootDomain()));
    ASSERT_TRUE(install.error.empty()) << install.error;
    game = std::dynamic_pointer_cast<haybell::Haybell>(install.content);
    ASSERT_TRUE(game);
    rt_.stage().addChild(game);
    rt_.tick();
    haybell::Haybell::currentLevel = Number;
    game->createTutorial();
    game->startGame();
    ASSERT_NE(level(), nullptr);
  }

  Level* level() const {
    return game && game->container ? dynamic_cast<Level*>(game->container->step.get()) : nullptr;
  }
  engine::MovieClip& clip(const std::string& path) const {
    engine::MovieClip* c = level() ? level()->m.clip(path) : nullptr;
    if (!c) {
      ADD_FAILURE() << "no clip " << path;
      static engine::MovieClip none;
      return none;
    }
    return *c;
  }
  std::string label(const std::string& path) const { return clip(path).currentLabel(); }
  std::string text(const std::string& path) const {
    auto* t = dynamic_cast<engine::TextField*>(level()->m.find(path));
    return t ? t->text() : "<none>";
  }
  std::string key() const { return level() ? level()->m.nextAction : std::string(); }
  void tap(const std::string& name) {
    engine::DisplayObject* o = level() ? level()->m.find(name) : nullptr;
    ASSERT_TRUE(o) << name;
    const engine::Rectangle b = o->getBounds(&rt_.stage());
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    rt_.pointer().move(x, y);
    rt_.pointer().down(x, y);
    rt_.pointer().up(x, y);
  }
  template <class F>
  bool until(F done, int limit = 3000) {
    for (int i = 0; i < limit && level() && !done(); ++i) rt_.tick();
    return level() && done();
  }

  engine::Runtime rt_;
  std::shared_ptr<haybell::Haybell> game;
};

}  // namespace haybell_test
