// Pannik asks the host for one interstitial advert each time a level intro opens.

#include <gtest/gtest.h>

#include <memory>

#include "foundation/config/GameInfo.h"
#include "games/pannik/Pannik.h"
#include "services/ad/AdManager.h"
#include "support/GameFrame.h"
#include "support/GameTables.h"

namespace {

using pannik::Pannik;

// Walks Pannik through four level intros and compares the advert manager's running request count
// with the level number.
class PannikAdverts : public support::GameFrame<support::PannikTable> {};

TEST_F(PannikAdverts, EachTutorialAsksForOneInterstitial) {
  services::AdManager::reset();
  // Created before start(), so a request made by the welcome screen would be counted as well.
  auto ads = services::AdManager::create(shell::GameInfo::managedID());
  start();
  ASSERT_TRUE(game);
  EXPECT_EQ(ads->interstitialRequests(), 0) << "the welcome screen asks for none";

  for (int level = 1; level <= 4; ++level) {
    Pannik::currentLevel = level;
    game->createTutorial();
    rt_.tick();
    EXPECT_EQ(ads->interstitialRequests(), level) << "after the intro of level " << level;
  }

  game->removeFromParent();
  game.reset();
  // Level and scores are static, so they are cleared for whichever test runs next.
  Pannik::resetState();
  services::AdManager::reset();
}

}  // namespace
