// The advert manager against scriptable networks: the share gate, the banner's
// placement and switch, the network choice and the failure paths.

#include <gtest/gtest.h>

#include "engine/display/Bitmap.h"
#include "services/Sdk.h"
#include "services/ServiceEvents.h"
#include "services/ad/AdConfig.h"
#include "services/misc/SimpleAnalysis.h"
#include "services/promotion/CrossPromotionWindow.h"
#include "services/util/JsonDepth.h"
#include "services_support.h"

namespace {

using servicestest::answer;
using servicestest::ServicesFixture;

// Drives the interstitial share gate. Each request adds interstitialPercent to a running sum and
// passes once the sum, its own share included, has reached 100. Nothing is taken off after a show,
// so a share of 50 runs 50, 100, 150 and gives ".YY".
class AdGate : public ServicesFixture {
 protected:
  // Makes `requests` interstitial requests once the configuration is in,
  // each followed by 500 ms, dismissing and reloading every interstitial
  // shown; returns which requests showed one.
  std::string play(const std::string& percent, int requests, int before = 0) {
    auto m = manager();
    // These requests go out before any configuration has been delivered, so a caller can check
    // that they leave the sum at zero.
    for (int i = 0; i < before; ++i) services::showAD();
    m->deliver(answer(R"("bannerKey":"k","bannerPercent":"2","interstitialKey":"ik",)"
                      R"("interstitialPercent":)" +
                      percent));
    admob->ready = true;  // the first load lands before the banner
    ticks(31);
    if (admob->shows > 0) dismiss();  // the one shown at banner time
    std::string shown;
    for (int i = 0; i < requests; ++i) {
      // The total so far is the baseline, because it already holds the interstitial of banner time
      // and those of earlier requests.
      int before = admob->shows;
      services::showAD();
      // 500 ms are 30 ticks. Stopping at 29 catches an interstitial that comes early, and the two
      // ticks after it carry the request past its delay.
      ticks(29);
      EXPECT_EQ(admob->shows, before) << "shown before its 500 ms";
      ticks(2);
      bool showed = admob->shows > before;
      shown += showed ? 'Y' : '.';
      if (showed) dismiss();
    }
    return shown;
  }
  // Closes the interstitial on screen and lets the next one arrive. The manager asks for a new
  // load within the tick after the dismissal, so readiness is set only after that tick and stands
  // for that load having landed.
  void dismiss() {
    admob->raise(services::AdMobExtension::SCREEN_DISMISSED);
    ticks(1);
    admob->ready = true;
  }
};

// With 30 the sum runs 30, 60, 90, 120, 150, so the fourth request is the first to show. A share
// may be a JSON number or text. Text counts by its leading number, so " 60px" is 60 and shows from
// the second request on (120), while "abc" adds nothing.
TEST_F(AdGate, SharesAddUpToAHundredAndNeverFall) {
  struct Case {
    const char* percent;
    // One character per request, Y for shown and a dot for not; its length also sets how many
    // requests the case makes.
    const char* shown;
  } cases[] = {
      {"\"50\"", ".YYY"},
      {"\"30\"", "...YY"},
      {"\"100\"", "YYYY"},
      {"100", "YYYY"},
      {"\"0\"", "...."},
      {"\"\"", "...."},
      {"\"abc\"", "...."},
      {"\" 60px\"", ".YY"},
      // The sum saturates at the ends of 32 bits instead of wrapping round.
      {"\"2147483647\"", "YYYY"},
      {"\"-2147483648\"", "...."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percent);
    // Each case needs a fresh manager, since a sum carried over from the case before would open
    // the gate too early. The first pass tears down what the framework set up, and the framework
    // tears down the last one.
    TearDown();
    SetUp();
    EXPECT_EQ(play(c.percent, static_cast<int>(std::string(c.shown).size())), c.shown);
  }
}

// A row is kept, copied and written out whole at banner time: one nested just
// past the depth bound is left out with a line instead (100,000 deep once
// overflowed the stack there), and one at the bound still works.
TEST_F(ServicesFixture, RowNestedPastTheDepthBoundIsLeftOut) {
  // The row itself is one level: a value nested N deep in it makes N + 1.
  auto nested = [](std::size_t levels) {
    return std::string(levels, '[') + std::string(levels, ']');
  };
  auto m = manager();
  // kMaxJsonDepth levels inside the row make 65 with the row itself, one more than the 64 allowed.
  m->deliver(
      answer(R"("bannerKey":"k","bannerPercent":"2","deep":)" + nested(services::kMaxJsonDepth)));
  EXPECT_TRUE(
      consoleHas("[AdManager] the row \"ADMOB\" is nested deeper than 64 levels and is "
                 "left out"));
  ticks(31);
  // With its row left out AdMob has no key to start with, so it is never initialised, even after
  // the banner's delay.
  EXPECT_EQ(std::count(admob->calls.begin(), admob->calls.end(), "init k"), 0);

  TearDown();
  SetUp();
  m = manager();
  // One level less makes exactly 64 with the row, which is still accepted.
  m->deliver(answer(R"("bannerKey":"k","bannerPercent":"2","deep":)" +
                    nested(services::kMaxJsonDepth - 1)));
  EXPECT_FALSE(consoleHas("is nested deeper"));
  EXPECT_EQ(admob->calls.front(), "init k");
  // Reads the answer without a manager, to check that the deepest value allowed comes back as text
  // unchanged.
  auto kept = services::readAdConfigAnswer(
      nlohmann::json::parse(answer(R"("deep":)" + nested(services::kMaxJsonDepth - 1))));
  EXPECT_EQ(services::rowText(kept.rows.at("ADMOB"), "deep"), nested(services::kMaxJsonDepth - 1));
  // Parsing copes with this depth; it is the writing out that has to stop at the bound, and it
  // gives a fixed text instead of the value.
  nlohmann::json deep = nlohmann::json::parse(nested(100000));
  EXPECT_EQ(services::boundedDump(deep), "(JSON nested deeper than 64 levels)");
}

TEST_F(AdGate, RequestsBeforeTheAnswerDoNotCount) {
  EXPECT_EQ(play("\"50\"", 3, /*before=*/4), ".YY");
}

TEST_F(AdGate, APassedRequestWithNothingLoadedShowsNothingAndStillCounts) {
  auto m = manager();
  // A bannerPercent of 0 keeps the banner out of this test, and the network starts with nothing
  // ready.
  m->deliver(answer(R"("bannerKey":"k","bannerPercent":"0","interstitialKey":"ik",)"
                    R"("interstitialPercent":"50")"));
  services::showAD();
  services::showAD();  // passes the gate, but nothing is loaded
  ticks(31);
  EXPECT_EQ(admob->shows, 0);
  // Two requests of 50 were both counted although neither showed anything. The third below brings
  // the sum to 150 and shows as soon as an interstitial is ready.
  EXPECT_EQ(m->currentCount(), 100);
  admob->ready = true;
  services::showAD();
  ticks(31);
  EXPECT_EQ(admob->shows, 1);
}

TEST_F(ServicesFixture, BannerPlacedOnceHalfASecondAfterItsRunAtTheDefaultPlace) {
  auto m = manager();
  m->deliver(answer(R"("bannerKey":"k","bannerPercent":"2","interstitialKey":"ik",)"
                    R"("interstitialPercent":"100")"));
  EXPECT_TRUE(consoleHas(">>>>>>>>>>>>>>>>runbanner!!!!_errorCode:0>>>>>>>>>>>>>>>>>>>>>"));
  EXPECT_EQ(admob->calls.front(), "init k");
  // Six ticks are 100 ms. The first run's placement would fall due 24 ticks after the second run,
  // inside the 29 ticks below, so a count of zero there proves that it was dropped.
  ticks(6);
  m->runBanner();  // 100 ms later: the first placement is replaced
  ticks(29);
  EXPECT_EQ(std::count(admob->calls.begin(), admob->calls.end(), "banner BANNER CENTER TOP"), 0);
  ticks(1);
  EXPECT_EQ(std::count(admob->calls.begin(), admob->calls.end(), "banner BANNER CENTER TOP"), 1);
  EXPECT_EQ(admob->removes, 2) << "taken away once per run";
  // Another second passes to show that the placement does not repeat.
  ticks(60);
  EXPECT_EQ(std::count(admob->calls.begin(), admob->calls.end(), "banner BANNER CENTER TOP"), 1);
}

// The banner is switched on by a bannerPercent above 1, given as a number or as text that is
// wholly a number. Unlike the interstitial share, "5x" does not count as 5. A missing errorCode is
// taken as 0, and a row without bannerKey still runs but reports 101.
TEST_F(ServicesFixture, BannerSwitchTypeAndErrorCodes) {
  struct Case {
    const char* name;
    std::string json;
    std::string banner;  // the banner call, or empty for none
    // The end of the run's console line, or empty when no run may be logged at all. The closing >
    // pins the whole code, so a longer number starting with the same digits cannot match.
    std::string errorLine;
  } cases[] = {
      {"percent 2", answer(R"("bannerKey":"k","bannerPercent":"2")"), "banner BANNER CENTER TOP",
       "_errorCode:0>"},
      {"percent 1", answer(R"("bannerKey":"k","bannerPercent":"1")"), "", "_errorCode:0>"},
      {"percent as number", answer(R"("bannerKey":"k","bannerPercent":5)"),
       "banner BANNER CENTER TOP", "_errorCode:0>"},
      {"percent not wholly a number", answer(R"("bannerKey":"k","bannerPercent":"5x")"), "",
       "_errorCode:0>"},
      {"type", answer(R"("bannerKey":"k","bannerPercent":"2","bannerType":"IAB_MRECT")"),
       "banner IAB_MRECT CENTER TOP", "_errorCode:0>"},
      {"no bannerKey", answer(R"("bannerPercent":"2")"), "", "_errorCode:101>"},
      {"errorCode 1", R"({"errorCode":1,"result":[{"adtype":"ADMOB","bannerKey":"k"}]})", "", ""},
      {"no errorCode", R"({"result":[{"adtype":"ADMOB","bannerKey":"k","bannerPercent":"3"}]})",
       "banner BANNER CENTER TOP", "_errorCode:0>"},
      {"no ADMOB row", R"({"errorCode":0,"result":[{"adtype":"BAIDU","bannerKey":"k"}]})", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    auto m = manager();
    m->deliver(c.json);
    ticks(31);
    std::vector<std::string> banners;
    for (const auto& call : admob->calls)
      if (call.rfind("banner", 0) == 0) banners.push_back(call);
    EXPECT_EQ(banners,
              c.banner.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.banner});
    if (c.errorLine.empty())
      EXPECT_FALSE(consoleHas("runbanner!!!!_errorCode"));
    else
      EXPECT_TRUE(consoleHas("runbanner!!!!" + c.errorLine));
  }
}

TEST_F(ServicesFixture, NoBannerWhereThePlaceIsNoneOrAdMobUnsupported) {
  shell::GameInfo::adPosition = "NONE-NONE";
  auto m = manager();
  m->deliver(answer(R"("bannerKey":"k","bannerPercent":"2")"));
  ticks(31);
  // Only banner calls are counted, since a place of none does not rule out other calls to the
  // network.
  EXPECT_EQ(std::count_if(admob->calls.begin(), admob->calls.end(),
                          [](auto& c) { return c.rfind("banner", 0) == 0; }),
            0);

  TearDown();
  SetUp();
  admob->supported = false;
  auto bare = manager();
  bare->deliver(answer(R"("bannerKey":"k","bannerPercent":"2","interstitialKey":"i",)"
                       R"("interstitialPercent":"100")"));
  ticks(31);
  // An unsupported AdMob leaves no network chosen, so even the configured interstitial makes no
  // call.
  EXPECT_EQ(bare->mode(), "");
  EXPECT_TRUE(admob->calls.empty());
}

TEST_F(ServicesFixture, AFailedLoadIsNotRetriedUntilADismissal) {
  auto m = manager();
  int fails = 0;
  m->addEventListener(services::AdManager::GET_AD_FAIL, [&](engine::Event&) { ++fails; });
  m->deliver(answer(R"("bannerKey":"k","bannerPercent":"0","interstitialKey":"ik",)"
                    R"("interstitialPercent":"100")"));
  // The load is requested while the answer is being handled, before any tick.
  EXPECT_EQ(admob->loads, 1);
  admob->raise(services::AdMobExtension::FAILED_TO_RECEIVE_AD);
  EXPECT_EQ(fails, 1);
  EXPECT_TRUE(consoleHas("获得google广告失败："));
  ticks(60);
  // A share of 100 lets this request through the gate, yet it must not start a new load; only the
  // dismissal below does.
  services::showAD();
  ticks(60);
  EXPECT_EQ(admob->loads, 1);
  admob->raise(services::AdMobExtension::SCREEN_DISMISSED);
  ticks(1);
  EXPECT_EQ(admob->loads, 2);
  EXPECT_TRUE(consoleHas("onInterstitialDismissEvent"));
}

TEST_F(ServicesFixture, ShowAdEventAndIdsWithoutAManager) {
  auto m = manager();
  m->deliver(answer(R"("bannerKey":"k","interstitialKey":"ik","interstitialPercent":"100")"));
  admob->ready = true;
  engine::TextEvent empty(services::SHOW_AD, "");
  rt.stage().dispatchEvent(empty);
  engine::TextEvent other(services::SHOW_AD, "999");
  rt.stage().dispatchEvent(other);
  services::AdManager::show("", "banner");
  // Of the two stage events and the direct call, exactly one counts as an interstitial request,
  // and it leads to a single show.
  EXPECT_EQ(m->interstitialRequests(), 1);
  ticks(31);
  EXPECT_EQ(admob->shows, 1);
}

// Runs the fixture with the device language zh-CN, under which the manager picks Baidu instead of
// AdMob.
class ChineseDevice : public ServicesFixture {
 protected:
  ChineseDevice() : ServicesFixture("zh-CN") {}
};

TEST_F(ChineseDevice, UsesBaiduWithItsPositionsAndVideoWhenPreferred) {
  auto m = manager();
  EXPECT_EQ(m->managedId(), shell::GameInfo::managedID_471);
  // Both networks get a row with a different key, so "keys b" below proves that Baidu's own row
  // was read.
  m->deliver(answer(R"("bannerKey":"a")",
                    R"("bannerKey":"b","bannerPercent":"100","interstitialKey":"bi",)"
                    R"("interstitialPercent":"100")"));
  EXPECT_EQ(m->mode(), "BAIDU");
  ticks(31);
  // Keys and load come with the answer, the banner only after its delay. Baidu takes the place as
  // one name, TOP_CENTER, where AdMob gets CENTER and TOP apart.
  EXPECT_EQ(baidu->calls,
            (std::vector<std::string>{"keys b", "load bi", "hide", "banner BANNER TOP_CENTER"}));
  EXPECT_TRUE(consoleHas("showBaiduBanner: BANNER:CENTER:TOP"));
  baidu->ready = true;
  services::showAD();
  ticks(31);
  EXPECT_EQ(baidu->shows, 1);

  services::AdManager::preferVideo();
  services::showAD();
  ticks(31);
  EXPECT_EQ(baidu->videos, 1) << "a video needs no readiness";
  EXPECT_EQ(baidu->calls.back(), "show video 3 800x480");
}

TEST_F(ChineseDevice, KeepsItsOwnLaunchStoreAndTitleRow) {
  EXPECT_EQ(services::SimpleAnalysis::storeName("1047.analysis", "1047"),
            "com.471.1047.analysis1047");
  auto zh = engine::make<services::CrossPromotionWindow>();
  // The first window is built before this switch and the second after it. Both are read at the
  // end, so each must keep the title of the language it was built under. As zh-TW is Chinese too,
  // the difference shows that the language code's zh alone does not bring the Chinese title.
  shell::SystemUtil::setLanguage("zh-TW");
  EXPECT_EQ(services::SimpleAnalysis::storeName("2083.analysis", "2083"),
            "com.qedo2083.analysis2083");
  auto other = engine::make<services::CrossPromotionWindow>();
  // Copies the title's area of the background, 274 by 32 pixels, row by row, so that two windows
  // can be compared pixel for pixel.
  auto title = [](services::CrossPromotionWindow& w) {
    auto bg = std::dynamic_pointer_cast<engine::Bitmap>(w.getChildByName("bg"));
    std::vector<std::uint32_t> row;
    for (int y = 24; y < 56; ++y)
      for (int x = 145; x < 419; ++x) row.push_back(bg->bitmapData()->getPixel32(x, y));
    return row;
  };
  EXPECT_NE(title(*zh), title(*other)) << "only zh-cn gets the Chinese title row";
}

// The Baitong manager places its banner by itself after 30 ticks, with no answer delivered. A
// place of none and an unsupported network both end in the same call, "banner 8".
TEST_F(ServicesFixture, BaitongBannerWithoutServerAndItsMoreAppsPage) {
  struct Case {
    const char* position;
    bool supported;
    const char* banner;
  } cases[] = {
      {"TOP-CENTER", true, "banner TOP_CENTER"},
      {"BOTTOM-LEFT", true, "banner BOTTOM_LEFT"},
      {"NONE-NONE", true, "banner 8"},
      {"TOP-CENTER", false, "banner 8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    TearDown();
    SetUp();
    // Place and support are set before the manager is created, so that it finds them from its
    // first tick.
    shell::GameInfo::adPosition = c.position;
    baitong->supported = c.supported;
    auto m = services::AdManager::create(shell::GameInfo::managedID(), "baitong");
    rt.stage().addChild(m);
    ticks(29);
    EXPECT_TRUE(baitong->calls.empty());
    ticks(1);
    EXPECT_EQ(baitong->calls, std::vector<std::string>{c.banner});
    services::showAD();
    ticks(31);
    // An interstitial request under Baitong must not fall through to the other two networks.
    EXPECT_EQ(admob->shows + baidu->shows, 0);
    bool raised = false;
    rt.stage().addEventListener(services::SHOW_CROSS_PROMOTION,
                                [&](engine::Event&) { raised = true; });
    // Here promoting opens the network's own page of apps, and the stage event that would raise
    // the cross promotion stays out.
    services::promote("anything");
    EXPECT_EQ(baitong->calls.back(), "more apps");
    EXPECT_FALSE(raised);
  }
}

// The counterpart to Baitong: with the default manager every promote call, with or without an
// argument, raises the stage event once.
TEST_F(ServicesFixture, PromoteRaisesShowCrossPromotionOnTheStage) {
  auto m = manager();
  int raised = 0;
  rt.stage().addEventListener(services::SHOW_CROSS_PROMOTION, [&](engine::Event&) { ++raised; });
  services::promote();
  services::promote("123");
  EXPECT_EQ(raised, 2);
}

}  // namespace
