// The farm levels played headless through the document class: the level
// is started the way the tutorial's start does, taps go through the real
// hit test, draws come from the seeded random source, and no send or call
// may miss its part or callback.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/display/TextField.h"
#include "frame_fixture.h"
#include "frame_tables.h"
#include "games/haybell/Container_Haybell.h"
#include "games/haybell/Haybell.h"

namespace haybell_test {

template <class Level, int Number>
class HaybellFarm : public support::GameFrame<support::HaybellTable> {
 protected:
  // Nothing a test plays sends to a part or calls a callback its level lacks.
  void TearDown() override {
    EXPECT_EQ(rt_.console().text().find("Missing "), std::string::npos) << rt_.console().text();
  }
  void drop() {
    if (game) game->removeFromParent();
    game.reset();
    haybell::Haybell::resetState();
  }

  void start(std::uint64_t seed = 1) {
    drop();
    rt_.random().seed(seed);
    startLevel(Number);
    ASSERT_NE(level(), nullptr);
  }

  Level* level() const { return step<Level>(); }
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
    tapCentre(*o);
  }
  template <class F>
  bool until(F done, int limit = 3000) {
    for (int i = 0; i < limit && level() && !done(); ++i) rt_.tick();
    return level() && done();
  }
};

}  // namespace haybell_test
