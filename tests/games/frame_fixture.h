#pragma once

// A game's document class played headless: a runtime with system services,
// the game's module installed from its registration, and scripts that read
// the game's state and sounds. One fixture for every game, given a table:
//   using Game = <the document class>;
//   static void registerModule(engine::ModuleRegistrar&);
//   static void resetState();  every class-wide state of the game, links too

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/code/ModuleLoader.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/script/ScriptHost.h"
#include "engine/script/ScriptRunner.h"
#include "engine/system/SystemServices.h"
#include "games/common/frame/ScreenTrackingHost.h"

namespace frame_test {

// A host clip that offers trackScreen, as a publisher's host might.
class TrackingHost : public engine::MovieClip, public common::frame::ScreenTrackingHost {
 public:
  void trackScreen(const std::string& screen) override { reports.push_back(screen); }
  std::vector<std::string> reports;
};

// Lets scripts read the runtime's registries and the exit code asked for.
class RuntimeScriptHost : public engine::ScriptHost {
 public:
  RuntimeScriptHost(engine::Runtime& rt, engine::SystemServices& services)
      : rt_(rt), services_(services) {}
  const engine::StateRegistry* state() const override { return &rt_.state(); }
  const engine::StateRegistry* sounds() const override { return &rt_.sounds(); }
  int exited() const override { return services_.appControl().exitCode(); }

 private:
  engine::Runtime& rt_;
  engine::SystemServices& services_;
};

inline engine::RuntimeOptions quietOptions() {
  engine::RuntimeOptions o;
  o.echoConsole = false;
  return o;
}

inline std::unique_ptr<engine::SystemServices> headlessServices() {
  engine::SystemSettings settings;
  settings.headless = true;
  settings.appDir = std::filesystem::temp_directory_path().string();
  settings.storageDir = settings.appDir;
  return engine::SystemServices::create(settings, [](const std::string&) {});
}

// Its members are public, so that a game's table can reach the running game.
template <class Table>
class GameFrame : public ::testing::Test {
 public:
  using Game = typename Table::Game;

  GameFrame()
      : rt_(quietOptions()),
        services_(headlessServices()),
        installed_(*services_),
        host_(rt_, *services_),
        runner_(rt_, host_) {
    Table::resetState();
  }
  ~GameFrame() override {
    if (game) game->removeFromParent();
    game.reset();
    Table::resetState();
  }

  // Installs the game; its root is not on the stage yet.
  void install() {
    engine::ModuleRegistrar registrar;
    Table::registerModule(registrar);
    auto result =
        engine::installModule(registrar, engine::LoaderContext::childOf(rt_.rootDomain()));
    ASSERT_TRUE(result.error.empty()) << result.error;
    game = std::dynamic_pointer_cast<Game>(result.content);
    ASSERT_TRUE(game);
  }
  // Installs the game and puts its root on the stage, or under `holder`.
  void put(const std::shared_ptr<engine::DisplayObjectContainer>& holder = nullptr) {
    install();
    if (!game) return;
    if (holder) {
      rt_.stage().addChild(holder);
      holder->addChild(game);
    } else {
      rt_.stage().addChild(game);
    }
  }
  // put, then one tick.
  void start(const std::shared_ptr<engine::DisplayObjectContainer>& holder = nullptr) {
    put(holder);
    rt_.tick();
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

  bool shown(const std::shared_ptr<engine::DisplayObject>& screen) const {
    return screen && screen->parent() == game.get();
  }
  static int musicVolume() {
    return static_cast<int>(Game::soundController->musicVolume * 100 + 0.5);
  }
  static int soundVolume() {
    return static_cast<int>(Game::soundController->soundVolume * 100 + 0.5);
  }

  engine::Runtime& rt() { return rt_; }
  engine::SystemServices& services() { return *services_; }

  engine::Runtime rt_;
  std::unique_ptr<engine::SystemServices> services_;
  engine::SystemServices::Installation installed_;
  RuntimeScriptHost host_;
  engine::ScriptRunner runner_;
  std::shared_ptr<Game> game;
};

}  // namespace frame_test
