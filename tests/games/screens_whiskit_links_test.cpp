// Whiskit's link clips on its screens: in the module every tap on one asks the
// host for one interstitial advert, from its listening frame on and however
// long it has stood there, and opens no page.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/display/MovieClip.h"
#include "foundation/config/GameInfo.h"
#include "platform/device/UrlOpener.h"
#include "services/ad/AdManager.h"
#include "whiskit_fixture.h"

namespace {

class WhiskitLinks : public WhiskitGame {
 protected:
  void SetUp() override {
    services::AdManager::reset();
    ads = services::AdManager::create(shell::GameInfo::managedID());
    WhiskitGame::SetUp();
  }
  void TearDown() override {
    WhiskitGame::TearDown();
    ads.reset();
    services::AdManager::reset();
  }
  std::shared_ptr<services::AdManager> ads;
};

struct LinkCase {
  const char* screen;  // the screen's class
  std::function<void(whiskit::Whiskit&)> show;
  const char* clip;  // the clip's instance on the screen
  const char* tap;   // what a child taps, inside the clip ("" for the clip itself)
  int listensFrom;   // the clip's listening frame
};

TEST_F(WhiskitLinks, EveryTapOnALinkClipAsksForOneAdvertAndOpensNothing) {
  using W = whiskit::Whiskit;
  const LinkCase cases[] = {
      {"Welcome_Whiskit", [](W&) {}, "btnGame1", "", 1},
      {"Welcome_Whiskit", [](W&) {}, "btnGame2", "", 1},
      {"Instruction_Whiskit", [](W& w) { w.createInstruction(); }, "siteLogo", "btnLogo", 1},
      {"Instruction_Whiskit", [](W& w) { w.createInstruction(); }, "portalFB", "", 2},
      {"CreditScreen_Whiskit", [](W& w) { w.createCreditScreen(); }, "siteLogo", "btnLogo", 1},
      {"CreditScreen_Whiskit", [](W& w) { w.createCreditScreen(); }, "fnpFBLink", "button_FB", 1},
      {"SettingScreen_Whiskit", [](W& w) { w.createSetting(); }, "otherApple", "", 2},
      {"SettingScreen_Whiskit", [](W& w) { w.createSetting(); }, "otherGoogle", "", 2},
      {"SettingScreen_Whiskit", [](W& w) { w.createSetting(); }, "portalFB", "", 2},
      {"YouWin_Whiskit", [](W& w) { w.createYouWin(); }, "btnGame1", "", 1},
      {"YouWin_Whiskit", [](W& w) { w.createYouWin(); }, "btnGame2", "", 1},
      {"YouLose_Whiskit", [](W& w) { w.createYouLose(); }, "btnGame1", "", 1},
      {"YouLose_Whiskit", [](W& w) { w.createYouLose(); }, "btnGame2", "", 1},
  };
  auto* opener = services().headlessUrlOpener();
  ASSERT_TRUE(opener);
  for (const LinkCase& c : cases) {
    const std::string at = std::string("**.@") + c.screen + "." + c.clip;
    const std::string tap = *c.tap ? at + "." + c.tap : at;
    SCOPED_TRACE(tap);
    root->createWelcome();
    c.show(*root);
    rt().ticks(1);
    play("expect exists " + at);
    const int before = ads->interstitialRequests();
    // On its listening frame, then long after (a clip that plays on runs
    // that frame's action again and again, and still listens once).
    play("until " + at + ".frame == " + std::to_string(c.listensFrom) + " within 5");
    play("tap " + tap);
    EXPECT_EQ(ads->interstitialRequests(), before + 1);
    rt().ticks(90);
    play("tap " + tap + "\ntap " + tap);
    EXPECT_EQ(ads->interstitialRequests(), before + 3);
    EXPECT_EQ(opener->lastOpened(), "");
    if (c.listensFrom == 2) play("expect " + at + ".frame == 2");
    play("expect exists **.@" + std::string(c.screen) +
         "\nexpect not console contains \"Frame label\"");
  }
}

}  // namespace
