/*
 * Drives the game for the tests: installs one of its builds, opens a level through its tutorial
 * and wins it through its level-up panel. Levels are started and ended by tapping the buttons on
 * screen, so the game's own handlers do the switching. The ASSERT checks in the void helpers leave
 * only the helper itself, and the calling test runs on after a failure.
 */
#include "crumpla_fixture.h"

#include "engine/code/ModuleApi.h"
#include "engine/code/ModuleLoader.h"
#include "games/crumpla/levels/machinery/LevelHost.h"
#include "games/crumpla/standalone/Crumpla.h"
#include "games/crumpla/standalone/HostedGame.h"
#include "games/crumpla/standalone/Registration.h"

namespace crumpla_test {

std::shared_ptr<crumpla::Crumpla> CrumplaTest::install() {
  EXPECT_EQ(installGame(), "");
  domain_ = domain;
  return game;
}

std::shared_ptr<crumpla::Crumpla> CrumplaTest::startBuild(Build build) {
  if (build == Build::Module) return start();
  engine::ModuleRegistrar registrar;
  crumpla::standalone::registerModule(registrar);
  // The standalone build gets its own domain, a child of the runtime's root domain.
  engine::ModuleInstall result =
      engine::installModule(registrar, engine::LoaderContext::childOf(rt_.rootDomain()));
  EXPECT_EQ(result.error, "");
  domain_ = result.domain;
  if (!domain_) return nullptr;
  host_ = std::make_shared<engine::MovieClip>();
  auto game = domain_->create<crumpla::standalone::Crumpla>("Crumpla", host_.get());
  if (!game) return nullptr;
  // Main comes last, when the game is already in its host and the host on the stage.
  host_->addChild(game);
  rt_.stage().addChild(host_);
  static_cast<crumpla::standalone::HostedGame&>(*game).Main();
  return game;
}

void CrumplaTest::startLevel(crumpla::Crumpla& game, int level) {
  // Set before the tutorial is created, as the level to start is read from this class-wide number.
  crumpla::Crumpla::currentLevel = level;
  game.createTutorial();
  ASSERT_NE(game.tutorial, nullptr);
  auto start = game.tutorial->getChildByName("btnStart");
  ASSERT_NE(start, nullptr);
  tap(*start);
  ASSERT_NE(game.container, nullptr);
  ASSERT_NE(game.container->step, nullptr);
}

void CrumplaTest::winLevel(crumpla::Step_Crumpla& level) {
  // A bare Step_Crumpla subclass without the machinery, such as a test's probe level, fails here.
  auto* shaped = dynamic_cast<crumpla::machinery::LevelHost*>(&level);
  ASSERT_NE(shaped, nullptr) << level.className() << " is not a level of the game";
  crumpla::machinery::LevelMachinery* machinery = &shaped->machinery();
  machinery->ShowLevelUp();
  auto* panel = machinery->clip("levelUp");
  ASSERT_NE(panel, nullptr);
  // Waits at most 20 ticks for the "end" label, so a stuck panel cannot hang the test.
  for (int n = 0; n < 20 && panel->currentLabel() != "end"; ++n) rt_.tick();
  auto next = panel->getChildByName("btnNext");
  ASSERT_NE(next, nullptr);
  // This tap can release the level, so `level` must not be used afterwards.
  tap(*next);
}

}  // namespace crumpla_test
