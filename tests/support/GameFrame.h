#pragma once

// The headless game harness as a test fixture: installs that stop the test
// when they fail, scripts whose every check must hold, and what the screens
// and the sound controller show.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "games/common/frame/ScreenTrackingHost.h"
#include "support/GameHarness.h"

namespace support {

// A host clip that offers trackScreen, as a publisher's host might.
class TrackingHost : public engine::MovieClip, public common::frame::ScreenTrackingHost {
 public:
  void trackScreen(const std::string& screen) override { reports.push_back(screen); }
  std::vector<std::string> reports;
};

template <class Table>
class GameFrame : public ::testing::Test, public HeadlessGame<Table> {
 public:
  using Game = typename Table::Game;

  explicit GameFrame(engine::RuntimeOptions options = quietOptions())
      : HeadlessGame<Table>(options) {}

  // Installs the game; its root is not on the stage yet.
  void install() {
    const std::string error = this->installGame();
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_TRUE(this->game);
  }
  // Installs the game and puts its root on the stage, or under `holder`.
  void put(const std::shared_ptr<engine::DisplayObjectContainer>& holder = nullptr) {
    const std::string error = this->putGame(holder);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_TRUE(this->game);
  }
  // put, then one tick.
  void start(const std::shared_ptr<engine::DisplayObjectContainer>& holder = nullptr) {
    put(holder);
    this->rt_.tick();
  }
  // Installs the game and starts level `n` as the tutorial's start does; the
  // container then shows a level.
  void startLevel(int n) {
    const std::string error = this->launchLevel(n);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_TRUE(this->game);
    ASSERT_NE(this->template step<engine::DisplayObject>(), nullptr);
  }

  // Plays script lines; every check in them must hold.
  void play(const std::string& script) {
    auto result = this->runner_.run(script);
    EXPECT_TRUE(result.ok()) << [&] {
      std::string all;
      for (auto& line : result.lines) all += line + "\n";
      return all;
    }();
  }

  bool shown(const std::shared_ptr<engine::DisplayObject>& screen) const {
    return screen && screen->parent() == this->game.get();
  }
  static int musicVolume() {
    return static_cast<int>(Game::soundController->musicVolume * 100 + 0.5);
  }
  static int soundVolume() {
    return static_cast<int>(Game::soundController->soundVolume * 100 + 0.5);
  }

  engine::Runtime& rt() { return this->rt_; }
  engine::SystemServices& services() { return *this->services_; }
};

}  // namespace support
