// Haybell's morning level played headless through the document class: taps
// go through the real hit test, the random groups come from the seeded
// random source.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/display/TextField.h"
#include "frame_fixture.h"
#include "frame_tables.h"
#include "games/haybell/Container_Haybell.h"
#include "games/haybell/Haybell.h"
#include "games/haybell/levels/Step1_Haybell.h"

namespace haybell_test {

using haybell::Haybell;
using haybell::Step1_Haybell;

class HaybellLevel1 : public support::GameFrame<support::HaybellTable> {
 protected:
  // Nothing a test plays sends to a part or calls a callback the level lacks.
  void TearDown() override {
    EXPECT_EQ(rt_.console().text().find("Missing "), std::string::npos) << rt_.console().text();
  }
  // Installs the game and starts level 1 the way the tutorial's start does.
  void startLevel1(std::uint64_t seed = 1) {
    rt_.random().seed(seed);
    startLevel(1);
    ASSERT_NE(level(), nullptr);
  }

  Step1_Haybell* level() const { return step<Step1_Haybell>(); }
  engine::MovieClip& clip(const std::string& path) const {
    engine::MovieClip* c = level() ? level()->m.clip(path) : nullptr;
    if (!c) {
      ADD_FAILURE() << "no clip " << path;
      static engine::MovieClip none;
      return none;
    }
    return *c;
  }
  std::string text(const std::string& path) const {
    auto* t = dynamic_cast<engine::TextField*>(level()->m.find(path));
    return t ? t->text() : "<none>";
  }
  std::string key() const { return level() ? level()->m.nextAction : std::string(); }
  void tap(const std::string& name) {
    engine::DisplayObject* o = level() ? level()->m.find(name) : nullptr;
    ASSERT_TRUE(o) << name;
    tapCentre(*o);
  }
  // Ticks until `done` holds, at most `limit` ticks; false when it never did.
  template <class F>
  bool until(F done, int limit = 2000) {
    for (int i = 0; i < limit && level() && !done(); ++i) rt_.tick();
    return level() && done();
  }
  bool untilCanAct(bool child) {
    const char* bubble = child ? "hint" : "hintU";
    return until([&] { return clip(bubble).currentLabel() == "canAct"; });
  }

  // Answers the live request `k` the way a player does.
  void answer(const std::string& k) {
    const bool child = k.ends_with("_h");
    struct Pick {
      const char* key;
      const char* first;
      const char* second;
    };
    static const Pick kAnswers[] = {
        {"doll_h", "crib", "baby1"},        {"magazine_u", "magazine", "uncle1"},
        {"comb_h", "comb", "baby1"},        {"jug_u", "jug", nullptr},
        {"cup_u", "cup", "uncle1"},         {"milk_h", "milk", "baby1"},
        {"omlet_u", "omlet", "uncle1"},     {"crib_h", "baby1", "hitTovi2"},
        {"crib1_h", "crib", nullptr},       {"uncle_h", "baby2", "hitTovi3"},
        {"knife_u", "knife", "hitApple"},   {"apple1_h", "plate", "baby3"},
        {"apple2_h", "plate", "baby3"},     {"glass_u", "glass", "uncle1"},
        {"bottle_h", "bottle", "baby3"},    {"uncle_u", "uncle1", "hitUncle2"},
        {"tovi1_h", "baby3", "hitTovi4"},   {"dress_h", "dress", "baby4"},
        {"shoe_h", "shoe", "baby4"},        {"hat_h", "hat", "baby4"},
        {"tractor_h", "baby5", "hitTovi5"}, {"tractor_u", "hitTractor", nullptr},
    };
    ASSERT_TRUE(untilCanAct(child)) << k;
    for (const Pick& p : kAnswers) {
      if (k != p.key) continue;
      tap(p.first);
      if (p.second) tap(p.second);
      return;
    }
    ADD_FAILURE() << "no answer for " << k;
  }

  // A bubble has opened on a request, or the go button waits for its tap.
  bool somethingAsked() const {
    return clip("hint").currentLabel() == "canAct" || clip("hintU").currentLabel() == "canAct" ||
           (level()->currentFrame() == 1 && clip("btnGo").currentFrame() == 6);
  }

  // Plays the level from its start up to the request `last` (not answered;
  // by default none, to the panel); returns the keys in the order asked.
  std::vector<std::string> playTo(const std::string& last = "") {
    std::vector<std::string> asked;
    while (level() && !level()->m.levelPop && asked.size() < 30) {
      if (!until([&] { return level()->m.levelPop || somethingAsked(); }, 4000)) {
        ADD_FAILURE() << "stuck after " << (asked.empty() ? "the start" : asked.back());
        break;
      }
      if (level()->m.levelPop) break;
      if (level()->currentFrame() == 1 && clip("btnGo").currentFrame() == 6) {
        tap("btnGo");
        continue;
      }
      const std::string live = key();
      asked.push_back(live);
      if (live == last) break;
      const int score = level()->m.gameScore;
      answer(live);
      if (level()->m.gameScore == score) {
        ADD_FAILURE() << "not answered: " << live;
        break;
      }
    }
    return asked;
  }
};

}  // namespace haybell_test
