// The standalone Crumpla's title-link table as its link handler reads it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/system/SystemServices.h"
#include "games/crumpla/standalone/GameURL.h"
#include "games/crumpla/standalone/URLHandler.h"
#include "platform/device/UrlOpener.h"
#include "support/Headless.h"

namespace {

using crumpla::standalone::GameURL;
using crumpla::standalone::URLHandler;

// Each test gets a quiet runtime and its own headless services. The helpers set the portal in the
// link handler's class-wide state, trigger a link and read back what the headless opener recorded
// last.
class TitleLinks : public ::testing::Test {
 protected:
  TitleLinks()
      : rt_(support::quietOptions()),
        services_(support::headlessServices()),
        installed_(*services_) {
    // The portal is static, so it is cleared both before and after each test; otherwise one test's
    // portal would carry over into the next. The handler built next dies with the constructor, and
    // the tests then use only static calls.
    URLHandler::resetState();
    URLHandler handler;
  }
  ~TitleLinks() override { URLHandler::resetState(); }
  std::string opens(const std::string& portal, const std::string& key, bool googlePlay = false) {
    URLHandler::setPortal(portal);
    // A known address is opened first, so a call that opens nothing returns this marker and not
    // the address left by an earlier call.
    services_->headlessUrlOpener()->open("https://reset.example/");
    if (googlePlay)
      URLHandler::openGooglePlayBtn(key);
    else
      URLHandler::getGameLink(key);
    return services_->headlessUrlOpener()->lastOpened();
  }
  std::string moreGames(const std::string& portal) {
    URLHandler::setPortal(portal);
    // The same marker as in opens(), so that for "APPS", where neither call opens a page, both
    // helpers return it and compare equal.
    services_->headlessUrlOpener()->open("https://reset.example/");
    URLHandler::openAPKMoreGames();
    return services_->headlessUrlOpener()->lastOpened();
  }

  engine::Runtime rt_;
  std::unique_ptr<engine::SystemServices> services_;
  // Declared after services_, which it refers to, so it is built after them and destroyed before
  // them.
  engine::SystemServices::Installation installed_;
};

TEST_F(TitleLinks, LookupsFallBackToThePortalsMoreGamesPage) {
  struct Case {
    const char* portal;
    const char* key;
    std::string expected;  // empty: the portal's more-games page
  } cases[] = {
      {"FNP", "QXHaybell", "http://www.fnp-portal.example/baby-tovi-farm.html"},
      {"RAZ", "QXBabyToviParty", ""},  // an empty text
      {"FNP", "QXBabyToviBath", ""},   // a title without "FNP" and "RAZ"
      {"RAZ", "QXBabyToviBath", ""},
      {"GP", "NoSuchTitle", ""},
      {"APPS", "QXBabyToviBath", ""},  // the iOS store has no more-games page: nothing opens
      {"GP", "qxhaybell", ""},         // keys match exactly
      {"gp", "QXHaybell", ""},         // and so do codes
      {"AZS", "QXBabyToviParty",
       "http://www.azs-store.example/baby-tovi-party/dp/B000000003/"
       "ref=sr_1_4?s=mobile-apps&ie=UTF8&qid=1400000000&sr=1-4"},
      {"GP", "MagicGarden",
       "https://play.store.example/store/apps/details?id=com.maker.example.party"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.portal) + " " + c.key);
    // The fallback is asked of the handler under the same portal, not written out, so these rows
    // hold whatever that page's address is.
    std::string fallback = moreGames(c.portal);
    EXPECT_EQ(opens(c.portal, c.key), c.expected.empty() ? fallback : c.expected);
  }
}

TEST_F(TitleLinks, TheAndroidStoreLinkWhateverThePortal) {
  const std::string farm =
      "https://play.store.example/store/apps/details?id=com.maker.example.farm";
  EXPECT_EQ(opens("APPS", "QXHaybell", true), farm);
  EXPECT_EQ(opens("AZS", "QXHaybell", true), farm);
}

TEST(GameURLTable, RowsHaveTheirChannelsForms) {
  GameURL table;
  int shared = 0;
  for (const auto& [key, links] : table.gamesurls) {
    for (const auto& [code, link] : links) {
      SCOPED_TRACE(key + " " + code);
      if (link.empty()) continue;
      EXPECT_EQ(link.find(' '), std::string::npos);
      // A code other than the four named here is held to the last prefix, so a new channel needs
      // its own branch.
      const char* prefix = code == "FNP"    ? "http://www.fnp-portal.example/"
                           : code == "RAZ"  ? "http://www.raz-portal.example/games/"
                           : code == "GP"   ? "https://play.store.example/store/apps/details?id="
                           : code == "APPS" ? "https://apps.store.example/us/app/"
                                            : "http://www.azs-store.example/";
      // rfind from position 0 can match only at the start, which makes this a "starts with" check.
      EXPECT_EQ(link.rfind(prefix, 0), 0u);
      if (code == "RAZ") {
        // A filled RAZ link needs a filled FNP link in the same row: at() throws if the entry is
        // absent, and substr throws if the link has no slash. The parts compared run from the last
        // slash, such as "/baby-tovi-farm.html".
        auto fnp = links.at("FNP");
        EXPECT_EQ(fnp.substr(fnp.rfind('/')), link.substr(link.rfind('/')))
            << "the franchise page carries the portal's slug";
      }
      if (link == "https://play.store.example/store/apps/details?id=com.maker.example.party")
        ++shared;
    }
  }
  // Counted over the whole table, so giving a fourth title this page, or one of the three its own,
  // means changing this number.
  EXPECT_EQ(shared, 3) << "one Android page serves three titles";
  for (const char* key : {"QXHaybell", "QXPosyla"})
    for (const char* code : {"FNP", "RAZ", "GP", "APPS", "AZS"})
      EXPECT_FALSE(table.gamesurls.at(key).at(code).empty()) << key << " " << code;
}

}  // namespace
