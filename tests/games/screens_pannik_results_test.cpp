// Pannik's win and lose screens: the final score, the rating face and the
// way back to the welcome screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/code/ModuleLoader.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/SystemServices.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/Registration.h"
#include "games/pannik/screens/URLHandler.h"
#include "games/pannik/screens/YouLose_Pannik.h"
#include "games/pannik/screens/YouWin_Pannik.h"
#include "support/Headless.h"

namespace {

using pannik::Pannik;

class PannikResults : public ::testing::Test {
 protected:
  PannikResults()
      : rt_(support::quietOptions()),
        services_(support::headlessServices()),
        installed_(*services_) {
    Pannik::resetState();
    pannik::URLHandler::resetState();
    engine::ModuleRegistrar registrar;
    pannik::registerModule(registrar);
    auto install =
        engine::installModule(registrar, engine::LoaderContext::childOf(rt_.rootDomain()));
    game = std::dynamic_pointer_cast<Pannik>(install.content);
    rt_.stage().addChild(game);
    rt_.tick();
  }
  ~PannikResults() override {
    game->removeFromParent();
    game.reset();
    Pannik::resetState();
  }
  static int face(engine::MovieClip& screen) {
    return screen.child<engine::MovieClip>("mySmiley")->currentFrame();
  }

  engine::Runtime rt_;
  std::unique_ptr<engine::SystemServices> services_;
  engine::SystemServices::Installation installed_;
  std::shared_ptr<Pannik> game;
};

TEST_F(PannikResults, WinFaceFollowsTheAverageRating) {
  const std::pair<int, int> cases[] = {{4, 1}, {5, 2}, {9, 3}, {12, 3}};
  for (auto [starCount, frame] : cases) {
    Pannik::starCount = starCount;
    Pannik::currentLevel = 4;
    Pannik::totalScore1 = 100.5;
    Pannik::totalScore2 = 200;
    Pannik::totalScore3 = 300;
    Pannik::totalScore4 = 400.75;
    game->createYouWin();
    ASSERT_TRUE(game->youWin);
    EXPECT_EQ(face(*game->youWin), frame) << "starCount " << starCount;
    EXPECT_EQ(game->youWin->scores, 1001);
    EXPECT_EQ(game->youWin->child<engine::TextField>("finalScore")->text(), "1001");
    EXPECT_EQ(Pannik::currentLevel, 1);
    game->createWelcome();
  }
}

TEST_F(PannikResults, LoseShowsTheLoseFaceAndPlayAgainGoesHome) {
  Pannik::totalScore1 = 350;
  game->createYouLose();
  ASSERT_TRUE(game->youLose);
  EXPECT_EQ(face(*game->youLose), 4);
  EXPECT_EQ(game->youLose->scores, 350);
  auto again = game->youLose->getChildByName("BtnPlayAgain");
  const auto at = again->localToGlobal({10, 10});
  rt_.pointer().down(at.x, at.y);
  rt_.pointer().up(at.x, at.y);
  EXPECT_FALSE(game->youLose);
  EXPECT_TRUE(game->welcome);
  EXPECT_EQ(Pannik::totalScore1, 0);
}

}  // namespace
