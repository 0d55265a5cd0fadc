// The global method table and the package-level entry points; snapshot sharing.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/display/Sprite.h"
#include "engine/events/MouseEvent.h"
#include "foundation/platform/Screen.h"
#include "services/Sdk.h"
#include "services/ServiceEvents.h"
#include "services/api/QVAPI.h"
#include "services/api/SDKAPI.h"
#include "services/host/HostHooks.h"
#include "services/promotion/Managed.h"
#include "services/share/ShareUtil.h"
#include "services_support.h"

namespace {

using servicestest::answer;
using servicestest::ServicesFixture;

// Exercises the table of named methods and the package-level functions beside it. Each test starts
// from an emptied table that SDKAPI::setup() fills again, then calls, assigns or reads entries by
// name and watches the effect elsewhere: requests counted by the ad manager, stage events, console
// lines, host hooks or the shared picture. The table, the managed objects and the hooks are
// process-wide, so the fixture clears them to keep one test from reaching into the next.
class Api : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    services::qvapi()._api.clear();
    services::Managed::reset();
    // Comes after the clear, which would otherwise take away the entries registered here.
    services::SDKAPI::setup();
  }
  void TearDown() override {
    services::qvapi()._api.clear();
    services::Managed::reset();
    // The joypad hook captures a local of its test by reference and must not outlive it.
    services::HostHooks::current() = {};
    services::ShareUtil::reset();
    ServicesFixture::TearDown();
  }
  void click(engine::DisplayObject& o) {
    // Dispatched straight at the object, with no pointer or hit test, so an object that is still
    // hidden can be clicked too.
    engine::MouseEvent e(engine::MouseEvent::CLICK, true, 0, 0, false);
    o.dispatchEvent(e);
  }
};

TEST_F(Api, EntriesAndTheirFailures) {
  auto& api = services::qvapi();
  for (const char* name :
       {"set_useVideoAD", "showAD", "promote", "sdk_manage", "saveToLocal", "set_joypad", "manage"})
    EXPECT_TRUE(api.has(name)) << name;
  EXPECT_THROW(api.call("nothing"), std::runtime_error);
  EXPECT_THROW(api.assign("nothing", true), std::runtime_error);
  // An unknown name throws when called or assigned, but merely reads as null.
  EXPECT_EQ(api.read("nothing"), nullptr);
  auto m = manager();
  m->deliver(answer(R"("bannerKey":"k","interstitialKey":"i","interstitialPercent":"100")"));
  ASSERT_NE(api.read("showAD"), nullptr);
  EXPECT_EQ(m->interstitialRequests(), 0) << "reading an entry calls nothing";
  services::showPopup();
  api.call("showAD", {std::string(shell::GameInfo::managedID())});
  EXPECT_EQ(m->interstitialRequests(), 2);
}

TEST_F(Api, VideoAssignedOnStaysOnAndTheJoypadIsSwitched) {
  auto& api = services::qvapi();
  std::vector<bool> joypad;
  services::HostHooks::current().joypad = [&](bool on) { joypad.push_back(on); };
  api.assign("useVideoAD", false);
  EXPECT_FALSE(services::AdManager::useVideo());
  api.assign("useVideoAD", true);
  // Once video is on, assigning false no longer turns it off; joypad, by contrast, passes both
  // values to the hook. assign() takes the name without the set_ that the table entry carries.
  api.assign("useVideoAD", false);
  EXPECT_TRUE(services::AdManager::useVideo());
  api.assign("joypad", true);
  api.assign("joypad", false);
  EXPECT_EQ(joypad, (std::vector<bool>{true, false}));
}

TEST_F(Api, ManageIsACopyOfTheFirstSdkManage) {
  auto& api = services::qvapi();
  int replaced = 0;
  api.addMethod("sdk_manage", [&](const services::QVAPI::Args&) -> std::any {
    ++replaced;
    return {};
  });
  auto holder = engine::make<engine::Sprite>();
  holder->setName("holder");
  auto obj = engine::make<engine::Sprite>();
  obj->setName("box");
  holder->addChild(obj);
  rt.stage().addChild(holder);
  api.call("manage", {std::shared_ptr<engine::DisplayObject>(obj)});
  // The manage entry kept the function sdk_manage had at setup, so replacing sdk_manage later does
  // not reach it. With no type given, the object is registered as promotion.
  EXPECT_EQ(replaced, 0);
  EXPECT_TRUE(consoleHas("sdk_manage(box,promotion)"));
  // A name can be registered for a method that does not exist; the failure comes only at the call.
  api.addMethod("alias", std::string("missing"));
  EXPECT_TRUE(api.has("alias"));
  EXPECT_THROW(api.call("alias"), std::runtime_error);
}

TEST_F(Api, ARepeatedRegistrationClicksOnceAndFollowsTheTable) {
  auto& api = services::qvapi();
  auto m = manager();
  int shown = 0;
  rt.stage().addEventListener(services::SHOW_CROSS_PROMOTION, [&](engine::Event&) { ++shown; });
  auto promo = engine::make<engine::Sprite>();
  promo->setName("managedPromo");
  auto ad = engine::make<engine::Sprite>();
  ad->setName("managedAd");
  rt.stage().addChild(promo);
  rt.stage().addChild(ad);
  using Obj = std::shared_ptr<engine::DisplayObject>;
  api.call("sdk_manage", {Obj(promo)});
  // Registered a second time through the other entry, the object must still raise one event per
  // click.
  api.call("manage", {Obj(promo)});
  api.call("sdk_manage", {Obj(ad), std::string("ad")});
  EXPECT_FALSE(promo->visible());
  click(*promo);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(consoleHas("managed obj(managedPromo, clicked:type:promotion)"));
  click(*ad);
  EXPECT_EQ(m->interstitialRequests(), 1);
  // The package-level form clicks the functions themselves.
  auto direct = engine::make<engine::Sprite>();
  rt.stage().addChild(direct);
  services::sdk_manage(direct);
  services::sdk_manage(direct);
  click(*direct);
  EXPECT_EQ(shown, 2);
}

TEST_F(Api, SaveToLocalTakesTheHostsPictureToTheSaveDialog) {
  EXPECT_FALSE(services::ShareUtil::saveLocal()) << "no snapshot yet";
  services::HostHooks::current().screenshot = [] {
    return std::make_shared<engine::BitmapData>(800, 480, false, 0xFF336699);
  };
  services::qvapi().call("saveToLocal");
  ASSERT_TRUE(services::ShareUtil::bitmapToShare());
  // Row 470 of 480 at x 5 lies near the bottom left corner; it still has the host picture's
  // colour, so nothing was drawn there.
  EXPECT_EQ(services::ShareUtil::bitmapToShare()->getPixel32(5, 470), 0xFF336699u)
      << "no watermark without initialize";
}

}  // namespace
