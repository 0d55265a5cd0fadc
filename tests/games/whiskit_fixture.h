#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "frame_fixture.h"
#include "frame_tables.h"
#include "games/whiskit/Container_Whiskit.h"

// The Whiskit module installed and its root on the stage (so start-up has run
// and the welcome screen shows).
class WhiskitGame : public frame_test::GameFrame<frame_test::WhiskitTable> {
 protected:
  void SetUp() override { put(); }

  std::shared_ptr<whiskit::Whiskit>& root = game;
};

// A level started straight from the game (`number`, 2 to 5, is its place in
// the game) and the script steps its tests share. `at` is the level's path
// in scripts, "**.@Class_Whiskit.".
template <class Level, int number>
class WhiskitLevelTest : public WhiskitGame {
 protected:
  explicit WhiskitLevelTest(std::string at) : at_(std::move(at)) {}

  void SetUp() override {
    WhiskitGame::SetUp();
    start();
  }
  void start() {
    whiskit::Whiskit::currentLevel = number;
    root->startGame();
    level = dynamic_cast<Level*>(root->container->step.get());
    ASSERT_TRUE(level);
  }
  // Waits for the demand `key` to open (its bubble at "end").
  void await(const std::string& key, int within = 3000) {
    play("until " + at_ + "hint.label == \"end\" within " + std::to_string(within) + "\nexpect " +
         at_ + "hint.hint.label == \"" + key + "\"\nexpect " + at_ + "hint.visible == true");
  }
  // Picks what a tap on `from` picks and drops it on `to`.
  void carry(const std::string& from, const std::string& to) {
    play("tap " + at_ + from + "\nmove " + at_ + to + "\ntick 1\ntap " + at_ + to);
  }

  Level* level = nullptr;

 private:
  std::string at_;
};
