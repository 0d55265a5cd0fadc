#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame_fixture.h"
#include "frame_tables.h"
#include "games/crumpla/Container_Crumpla.h"
#include "games/crumpla/Crumpla.h"
#include "games/crumpla/Step_Crumpla.h"
#include "games/crumpla/screens/InfoScreens_Crumpla.h"
#include "games/crumpla/screens/PauseScreen_Crumpla.h"
#include "games/crumpla/screens/ResultScreens_Crumpla.h"
#include "games/crumpla/screens/Tutorial_Crumpla.h"
#include "games/crumpla/screens/URLHandler.h"
#include "games/crumpla/screens/Welcome_Crumpla.h"
#include "games/crumpla/standalone/URLHandler.h"

namespace crumpla_test {

// The game harness with system services (keep-awake is read from them),
// Crumpla's class-wide state put back before and after each test, and the
// game installed from its registration.
class CrumplaTest : public support::GameFrame<support::CrumplaTable> {
 protected:
  ~CrumplaTest() override { rt_.stage().removeChildren(); }

  static void resetAll() { support::CrumplaTable::resetState(); }

  // Installs the module build; its root is not on the stage yet.
  std::shared_ptr<crumpla::Crumpla> install();
  // Installs the module build and puts its root on the stage.
  std::shared_ptr<crumpla::Crumpla> start() {
    auto game = install();
    rt_.stage().addChild(game);
    return game;
  }
  enum class Build { Module, Standalone };
  // Installs the build and shows its welcome screen: the module build's root
  // on the stage, or the standalone build's document class in a host clip
  // (`host_`) on the stage, started by the host's Main call.
  std::shared_ptr<crumpla::Crumpla> startBuild(Build build);
  // Shows `level`'s tutorial and starts the level from its button.
  void startLevel(crumpla::Crumpla& game, int level);

  // The pointer goes down and up at the centre of the object's stage bounds.
  void tap(const engine::DisplayObject& object) { tapCentre(object); }
  // Wins the level shown through its level-up panel, opened as the goal opens
  // it and tapped at its "end".
  void winLevel(crumpla::Step_Crumpla& level);

  bool keepAwake() { return services_->appControl().keepAwake(); }
  static crumpla::SoundController_Crumpla& sound() { return *crumpla::Crumpla::soundController; }
  // The music or the effect of that id is sounding.
  static bool musicPlaying(int id) { return sounding(sound().musics, id); }
  static bool effectPlaying(int id) { return sounding(sound().sounds, id); }
  template <class Table>
  static bool sounding(const Table& table, int id) {
    const auto& s = table[static_cast<std::size_t>(id)];
    return s && s->_channel && s->_channel->isPlaying();
  }

  std::shared_ptr<engine::Domain> domain_;
  std::shared_ptr<engine::MovieClip> host_;
};

}  // namespace crumpla_test
