// The link handler in both forms, the link clips and the logo slot, played
// through Pannik's copy where a game is needed.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Stage.h"
#include "engine/events/MouseEvent.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/SystemServices.h"
#include "games/common/links/LinkClips.h"
#include "games/common/links/LinkSettings.h"
#include "games/common/links/ModuleURLHandler.h"
#include "games/common/links/StandaloneURLHandler.h"
#include "platform/device/UrlOpener.h"
#include "support/Headless.h"

namespace {

using common::links::LinkSettings;

// Counts the interstitial requests of the module form.
struct CountingAdvert {
  // Static, so it outlasts a test; the fixture's constructor sets it back to zero.
  static inline int requests = 0;
  static void request() { ++requests; }
};
// An empty type whose sole use is to make a separate instantiation of the handler, and with it a
// separate set of static fields.
struct ModuleTag {};
using ModuleHandler = common::links::ModuleURLHandler<ModuleTag, CountingAdvert>;

// A title-link table with one title linked only for "FNP" and "GP".
struct TestTable {
  // FNP and GP have a link for the title, while APPS and AZS have no entry at all, which lets the
  // fallback test ask for links that the table cannot supply.
  std::map<std::string, std::map<std::string, std::string>> gamesurls = {
      {"QXTitle",
       {{"FNP", "https://www.fnp-portal.example/title"},
        {"RAZ", ""},
        {"GP", "https://play.google.com/store/apps/details?id=title"}}}};
};
struct StandaloneTag {};
using Standalone = common::links::StandaloneURLHandler<StandaloneTag, TestTable>;

class Links : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so the static request count and both handlers'
  // static state start fresh every time.
  Links()
      : rt_(support::quietOptions()),
        services_(support::headlessServices()),
        installed_(*services_) {
    CountingAdvert::requests = 0;
    ModuleHandler::resetState();
    Standalone::resetState();
  }
  std::string opened() { return services_->headlessUrlOpener()->lastOpened(); }
  // What the next operation opens ("" when it opens nothing).
  template <class Fn>
  std::string opens(Fn&& fn) {
    // Opens a marker address first. If the marker is still the last address after fn has run, fn
    // opened nothing; this also catches an operation that opens the same page as the one before
    // it.
    services_->headlessUrlOpener()->open("https://reset.example/");
    fn();
    const std::string last = opened();
    return last == "https://reset.example/" ? "" : last;
  }

  engine::Runtime rt_;
  std::unique_ptr<engine::SystemServices> services_;
  // Declared after services_ because it is built from *services_. Members are destroyed in reverse
  // order, so the installation ends while the services still exist.
  engine::SystemServices::Installation installed_;
};

TEST_F(Links, ModuleFormAsksForOneAdvertPerLinkAndOpensNothing) {
  ModuleHandler handler;
  ModuleHandler::setPortal("FNP");
  EXPECT_EQ(CountingAdvert::requests, 0) << "neither the constructor nor setPortal asks";
  // Most of these are static calls; the picture author link is called on an object, so its lambda
  // captures the handler.
  const std::vector<std::function<void()>> operations = {
      [] { ModuleHandler::getGameLink("QXTitle"); },
      [] { ModuleHandler::openPlayMoreGames("baby-tovi"); },
      [] { ModuleHandler::openAPKMoreGames(); },
      [] { ModuleHandler::openGooglePlayBtn(""); },
      [] { ModuleHandler::openApplePlayBtn("anything"); },
      [] { ModuleHandler::openSiteURL(); },
      [] { ModuleHandler::openAddMoreGames(); },
      [] { ModuleHandler::openMainSiteURL(); },
      [] { ModuleHandler::openFBURL(); },
      [&] { handler.openPictureAuthorURL("\"https://x.example/\"\n"); }};
  for (std::size_t i = 0; i < operations.size(); ++i) {
    EXPECT_EQ(opens(operations[i]), "") << "operation " << i;
    // The count must grow by exactly one per operation: after the first it is 1, after the tenth
    // 10.
    EXPECT_EQ(CountingAdvert::requests, static_cast<int>(i + 1)) << "operation " << i;
  }
}

TEST_F(Links, EachGameTagKeepsItsOwnPortal) {
  // Both handlers share the advert type and differ just in the tag, so the tag alone must keep
  // their PORTAL fields apart.
  struct OtherTag {};
  using Other = common::links::ModuleURLHandler<OtherTag, CountingAdvert>;
  ModuleHandler::setPortal("RAZ");
  EXPECT_EQ(ModuleHandler::PORTAL, "RAZ");
  EXPECT_EQ(Other::PORTAL, "");
}

TEST_F(Links, PortalCodesChooseTheLinks) {
  Standalone handler;
  EXPECT_EQ(opens([] { Standalone::openAPKMoreGames(); }), "") << "nothing before setPortal";
  // The main site has a default: it is FNP's home page before a portal code is set.
  EXPECT_EQ(Standalone::mainsiteURL, LinkSettings::kFNPHome);

  Standalone::setPortal("FNP");
  // GP is set on top of FNP to show which links a store code replaces: more-games and the main
  // site change, while the add-games and Facebook links stay as FNP left them.
  Standalone::setPortal("GP");
  EXPECT_EQ(opens([] { Standalone::openAPKMoreGames(); }), LinkSettings::kGPDeveloperPage);
  EXPECT_EQ(opens([] { Standalone::openMainSiteURL(); }), LinkSettings::kRAZHome);
  EXPECT_EQ(opens([] { Standalone::openAddMoreGames(); }), LinkSettings::kFNPDownloads)
      << "a store code keeps the portal's add-games link";
  EXPECT_EQ(opens([] { Standalone::openFBURL(); }), LinkSettings::kFNPFacebook);
  EXPECT_EQ(opens([] { Standalone::openSiteURL(); }), LinkSettings::kCompanySite);

  Standalone::setPortal("XYZ");
  // The unknown code is stored in PORTAL even though it changes no link.
  EXPECT_EQ(Standalone::PORTAL, "XYZ");
  EXPECT_EQ(opens([] { Standalone::openAPKMoreGames(); }), LinkSettings::kGPDeveloperPage)
      << "an unknown code keeps every link";

  // Clears the links that FNP and GP left behind; otherwise the Facebook link would still be FNP's
  // and the last check could not expect nothing.
  Standalone::resetState();
  Standalone again;
  Standalone::setPortal("APPS");
  EXPECT_EQ(opens([] { Standalone::openAPKMoreGames(); }), "") << "no iOS more-games page";
  EXPECT_EQ(opens([] { Standalone::openFBURL(); }), "") << "no social link set yet";
}

TEST_F(Links, TitleAndCategoryLinksFallBack) {
  Standalone handler;
  struct Case {
    const char* portal;
    const char* title;
    std::string title_opens;
    std::string franchise_opens;
  };
  // One handler runs through the rows without a reset, so their order matters: each code has to
  // replace what the previous one set. APPS opens nothing for its title even directly after GP,
  // whose row falls back to the developer page.
  const std::vector<Case> cases = {
      {"FNP", "QXTitle", "https://www.fnp-portal.example/title", LinkSettings::kFNPFranchiseGames},
      {"RAZ", "QXTitle", LinkSettings::kRAZHome, LinkSettings::kRAZHome},
      {"GP", "QXMissing", LinkSettings::kGPDeveloperPage, LinkSettings::kRAZHome},
      {"APPS", "QXTitle", "", LinkSettings::kRAZHome},
      {"AZS", "QXTitle", LinkSettings::kAZSMore, LinkSettings::kRAZHome},
  };
  for (const Case& c : cases) {
    Standalone::setPortal(c.portal);
    EXPECT_EQ(opens([&] { Standalone::getGameLink(c.title); }), c.title_opens) << c.portal;
    EXPECT_EQ(opens([] { Standalone::openPlayMoreGames("baby-tovi"); }), c.franchise_opens)
        << c.portal;
  }
  Standalone::setPortal("FNP");
  // Both a category other than the franchise and an unknown one end on the portal's home page.
  EXPECT_EQ(opens([] { Standalone::openPlayMoreGames("learning"); }), LinkSettings::kFNPHome);
  EXPECT_EQ(opens([] { Standalone::openPlayMoreGames("no-such"); }), LinkSettings::kFNPHome);
  EXPECT_EQ(opens([] { Standalone::openGooglePlayBtn("QXTitle"); }),
            "https://play.google.com/store/apps/details?id=title")
      << "the store link whatever the portal";
  EXPECT_EQ(opens([] { Standalone::openGooglePlayBtn("QXMissing"); }), "") << "no fallback";
}

TEST_F(Links, PictureAuthorLinkOpensOnlyWebAddresses) {
  Standalone handler;
  EXPECT_EQ(opens([&] { handler.openPictureAuthorURL("[https://a.example/x]\n"); }),
            "https://a.example/x");
  // Unwrapping leaves a file address, which is not a web address and so is not opened.
  EXPECT_EQ(opens([&] { handler.openPictureAuthorURL("\"file:///etc/passwd\"\n"); }), "");
  // Two characters are fewer than the three that wrap an address, so there is nothing to open.
  EXPECT_EQ(opens([&] { handler.openPictureAuthorURL("ab"); }), "");
}

TEST_F(Links, RefusedOpenOfAnUncaughtLinkIsReportedAndPlayGoesOn) {
  struct RefusingTable {
    std::map<std::string, std::map<std::string, std::string>> gamesurls = {
        {"QXBad", {{"FNP", "javascript:alert(1)"}}}};
  };
  struct RefusingTag {};
  using Refusing = common::links::StandaloneURLHandler<RefusingTag, RefusingTable>;
  Refusing handler;
  Refusing::setPortal("FNP");
  // The opener refuses the javascript address with an error. The handler must not let it out to
  // the caller; it appears as text in the runtime's console instead.
  EXPECT_NO_THROW(Refusing::getGameLink("QXBad"));
  EXPECT_NE(rt_.console().text().find("Uncaught SecurityError"), std::string::npos)
      << rt_.console().text();
  // The fixture resets just the two handlers it knows, so this local one clears its own static
  // state.
  Refusing::resetState();
}

// A clip that counts the taps its link gets.
struct TapCount {
  static inline int taps = 0;
};
// The settings LinkClip takes at compile time: the frame whose action adds the listener, whether
// the clip halts there, and what a tap does.
struct FirstFrameLink {
  static constexpr int kFrame = 1;
  static constexpr bool kStops = false;
  static void onTap() { ++TapCount::taps; }
};
struct LogoLink {
  // Stands in for the logo a host supplies. It is returned by reference and stays set until the
  // test resets it.
  static inline std::shared_ptr<engine::MovieClip> external;
  static std::shared_ptr<engine::MovieClip>& externalLogo() { return external; }
  static constexpr bool kListens = true;
  static void onTap() { ++TapCount::taps; }
};

std::shared_ptr<engine::Sprite> box(const std::string& name) {
  auto s = engine::make<engine::Sprite>();
  s->setName(name);
  // The filled 50 by 50 square gives the pointer something to hit; the tap at 10, 10 lands inside
  // it.
  s->graphics().beginFill(0x808080);
  s->graphics().drawRect(0, 0, 50, 50);
  return s;
}

TEST_F(Links, LinkClipListensOnceAndTakesTapsOnItsParts) {
  TapCount::taps = 0;
  auto clip = engine::make<common::links::LinkClip<FirstFrameLink>>();
  clip->addChild(box("BtnMoreGame"));
  rt_.stage().addChild(clip);
  rt_.ticks(3);  // the clip of one frame plays on and runs frame 1's action again
  rt_.pointer().down(10, 10);
  rt_.pointer().up(10, 10);
  // The press lands on the child box and reaches the listener on the clip. A listener added again
  // on each run of the frame action would count more than one tap.
  EXPECT_EQ(TapCount::taps, 1);
  rt_.stage().removeChild(clip.get());
}

// Without a host logo the slot moves on to its listening frame; that path
// is played in the scenarios with the library's two-frame logos.
TEST_F(Links, LogoSlotShowsTheHostLogoAndIgnoresTaps) {
  // The host logo has to be in place before the slot runs its first frame, where it decides
  // between showing that logo and moving on.
  LogoLink::external = engine::make<engine::MovieClip>();
  auto logo = engine::make<common::links::ExternalLogoClip<LogoLink>>();
  rt_.stage().addChild(logo);
  rt_.tick();
  EXPECT_EQ(logo->currentFrame(), 1);
  // The slot takes the host's clip as its own child, then shifts it left and up from its origin.
  EXPECT_EQ(LogoLink::external->parent(), logo.get());
  EXPECT_EQ(LogoLink::external->x(), -50);
  EXPECT_EQ(LogoLink::external->y(), -59);
  // kListens is true, yet no listener is added, because a host logo takes the place of the
  // clickable one.
  EXPECT_FALSE(logo->hasEventListener(engine::MouseEvent::CLICK));
  rt_.stage().removeChild(logo.get());
  // The static pointer would otherwise keep the logo alive beyond this test.
  LogoLink::external.reset();
}

}  // namespace
