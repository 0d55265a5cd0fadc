#pragma once

// A game's document class played headless, without a test framework, so that
// tests and benchmarks start games alike: a quiet runtime, system services in
// a scratch folder, the game's module installed from its registration, and a
// script runner that reads the game's state and sounds. Given a table:
//   using Game = <the document class>;
//   static void registerModule(engine::ModuleRegistrar&);
//   static void resetState();  every class-wide state of the game, links too

#include <memory>
#include <string>

#include "engine/code/ModuleLoader.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/script/ScriptRunner.h"
#include "engine/system/SystemServices.h"
#include "support/Headless.h"

namespace support {

// Its members are public, so that tests and benchmarks can reach the running game.
template <class Table>
class HeadlessGame {
 public:
  using Game = typename Table::Game;

  explicit HeadlessGame(engine::RuntimeOptions options = quietOptions())
      : rt_(options),
        services_(headlessServices(scratch_.path())),
        installed_(*services_),
        host_(rt_, *services_),
        runner_(rt_, host_) {
    Table::resetState();
  }
  // The game goes before the services it was installed with.
  virtual ~HeadlessGame() {
    if (game) game->removeFromParent();
    game.reset();
    Table::resetState();
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // Installs the game; its root is not on the stage yet. Returns what went
  // wrong, or nothing.
  std::string installGame() {
    engine::ModuleRegistrar registrar;
    Table::registerModule(registrar);
    auto result =
        engine::installModule(registrar, engine::LoaderContext::childOf(rt_.rootDomain()));
    domain = result.domain;
    game = std::dynamic_pointer_cast<Game>(result.content);
    if (!result.error.empty()) return result.error;
    return game ? std::string() : std::string("the module's root is not the game's document class");
  }
  // Installs the game and puts its root on the stage, or under `holder`.
  std::string putGame(const std::shared_ptr<engine::DisplayObjectContainer>& holder = nullptr) {
    std::string error = installGame();
    if (!game) return error;
    if (holder) {
      rt_.stage().addChild(holder);
      holder->addChild(game);
    } else {
      rt_.stage().addChild(game);
    }
    return error;
  }
  // Puts the game on the stage, lets one tick pass and starts level `n` the
  // way the tutorial's start does: its tutorial, then the start.
  std::string launchLevel(int n) {
    std::string error = putGame();
    if (!game) return error;
    rt_.tick();
    Game::currentLevel = n;
    game->createTutorial();
    game->startGame();
    return error;
  }
  // The level the game's container shows, as `Level`, or null.
  template <class Level>
  Level* step() const {
    return game && game->container ? dynamic_cast<Level*>(game->container->step.get()) : nullptr;
  }

  void tapAt(double x, double y) { support::tapAt(rt_, x, y); }
  void tapCentre(const engine::DisplayObject& o) { support::tapCentre(rt_, o); }
  engine::DisplayObject* find(const std::string& path) { return findByPath(rt_, path); }

  ScratchDir scratch_;
  engine::Runtime rt_;
  std::unique_ptr<engine::SystemServices> services_;
  engine::SystemServices::Installation installed_;
  RuntimeScriptHost host_;
  engine::ScriptRunner runner_;
  std::shared_ptr<engine::Domain> domain;
  std::shared_ptr<Game> game;
};

}  // namespace support
