// Pannik asks the host for one interstitial advert each time a level intro opens.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/code/ModuleLoader.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/SystemServices.h"
#include "foundation/config/GameInfo.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/Registration.h"
#include "services/ad/AdManager.h"
#include "support/Headless.h"

namespace {

using pannik::Pannik;

TEST(PannikAdverts, EachTutorialAsksForOneInterstitial) {
  auto options = support::quietOptions();
  engine::Runtime rt(options);
  engine::SystemSettings settings;
  settings.headless = true;
  settings.appDir = std::filesystem::temp_directory_path().string();
  settings.storageDir = settings.appDir;
  auto services = engine::SystemServices::create(settings, [](const std::string&) {});
  engine::SystemServices::Installation installed(*services);
  services::AdManager::reset();
  auto ads = services::AdManager::create(shell::GameInfo::managedID());

  Pannik::resetState();
  engine::ModuleRegistrar registrar;
  pannik::registerModule(registrar);
  auto install = engine::installModule(registrar, engine::LoaderContext::childOf(rt.rootDomain()));
  auto game = std::dynamic_pointer_cast<Pannik>(install.content);
  ASSERT_TRUE(game) << install.error;
  rt.stage().addChild(game);
  rt.tick();
  EXPECT_EQ(ads->interstitialRequests(), 0) << "the welcome screen asks for none";

  for (int level = 1; level <= 4; ++level) {
    Pannik::currentLevel = level;
    game->createTutorial();
    rt.tick();
    EXPECT_EQ(ads->interstitialRequests(), level) << "after the intro of level " << level;
  }

  game->removeFromParent();
  game.reset();
  Pannik::resetState();
  services::AdManager::reset();
}

}  // namespace
