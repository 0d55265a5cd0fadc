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

class Api : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    services::qvapi()._api.clear();
    services::Managed::reset();
    services::SDKAPI::setup();
  }
  void TearDown() override {
    services::qvapi()._api.clear();
    services::Managed::reset();
    services::HostHooks::current() = {};
    services::ShareUtil::reset();
    ServicesFixture::TearDown();
  }
  void click(engine::DisplayObject& o) {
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
  EXPECT_EQ(replaced, 0);
  EXPECT_TRUE(consoleHas("sdk_manage(box,promotion)"));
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
  EXPECT_EQ(services::ShareUtil::bitmapToShare()->getPixel32(5, 470), 0xFF336699u)
      << "no watermark without initialize";
}

TEST_F(Api, WatermarkBySizeAndACanvasClearedBeforeEachShare) {
  struct Case {
    int stageWidth;
    int markWidth;
  } cases[] = {{769, 10}, {770, 20}};
  for (const auto& c : cases) {
    services::ShareUtil::reset();
    shell::Screen::STAGE_WIDTH = c.stageWidth;
    services::ShareUtil::initialize(
        std::make_shared<engine::BitmapData>(10, 10, false, 0xFFFF0000),
        std::make_shared<engine::BitmapData>(20, 20, false, 0xFF00FF00));
    services::ShareUtil::snap(std::make_shared<engine::BitmapData>(100, 100, false, 0xFFFFFFFF));
    auto snap = services::ShareUtil::bitmapToShare();
    EXPECT_NE(snap->getPixel32(5 + c.markWidth - 1, 100 - 5 - 1), 0xFFFFFFFFu) << c.stageWidth;
    EXPECT_EQ(snap->getPixel32(5 + c.markWidth, 100 - 5 - 1), 0xFFFFFFFFu) << c.stageWidth;
  }
  shell::Screen::reset();
  services::ShareUtil::reset();
  services::ShareUtil::initialize(nullptr, nullptr);
  EXPECT_TRUE(consoleHas("no watermark"));
  services::ShareUtil::snap(std::make_shared<engine::BitmapData>(100, 100, false, 0xFFFFFFFF));
  services::ShareUtil::share();
  auto canvas = services::ShareUtil::canvas();
  ASSERT_TRUE(canvas);
  EXPECT_EQ(canvas->width(), 60);
  services::ShareUtil::snap(std::make_shared<engine::BitmapData>(50, 50, false, 0xFF0000FF));
  services::ShareUtil::share();
  EXPECT_EQ(services::ShareUtil::canvas(), canvas) << "one canvas for the run";
  EXPECT_EQ(canvas->width(), 60);
  EXPECT_EQ(canvas->getPixel32(10, 10), 0xFF0000FFu);
  EXPECT_EQ(canvas->getPixel32(50, 50), 0xFF000000u) << "nothing of the earlier copy stays";
  EXPECT_TRUE(std::filesystem::exists(dir_ / "shared" / "photo-2.png"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "temp.png"));
}

class ChineseShare : public Api {
 protected:
  void SetUp() override {
    Api::SetUp();
    shell::SystemUtil::setLanguage("zh-cn");
  }
};

TEST_F(ChineseShare, WritesTempPngAndPostsNothing) {
  services::ShareUtil::snap(std::make_shared<engine::BitmapData>(100, 100, false, 0xFFFFFFFF));
  services::ShareUtil::share();
  EXPECT_TRUE(std::filesystem::exists(dir_ / "temp.png"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "shared"));
}

}  // namespace
