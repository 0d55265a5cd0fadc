// Crumpla's screens: the ratings and scores of the end screens, the welcome
// baby, and where the link buttons lead in each build.
#include <gtest/gtest.h>

#include "crumpla_fixture.h"
#include "engine/code/ModuleApi.h"
#include "engine/display/TextField.h"
#include "games/common/links/LinkSettings.h"
#include "games/common/links/ModuleURLHandler.h"
#include "games/crumpla/HostHooks.h"
#include "games/crumpla/Registration.h"
#include "games/crumpla/screens/ScreenRegistration.h"
#include "games/crumpla/screens/WelcomeBaby_Crumpla.h"
#include "games/crumpla/standalone/Crumpla.h"
#include "games/crumpla/standalone/Registration.h"
#include "platform/device/UrlOpener.h"

namespace crumpla_test {
namespace {

using crumpla::Crumpla;
using Links = common::links::LinkSettings;

// Drives Crumpla through its screens by tapping named parts, then reads the game's static fields,
// the sound states and the last address opened. The base fixture supplies typed lookup, taps and
// sound checks; the derived one installs the standalone build under a host clip. Scores, stars and
// the current level are static and outlive a game object, so tests that loop over cases call
// resetAll and empty the stage before starting again. The opener keeps its last address, so a link
// that opens nothing shows up as an unchanged address.
std::string lastOpened() {
  return engine::SystemServices::current()->headlessUrlOpener()->lastOpened();
}

class CrumplaScreensTest : public CrumplaTest {
 protected:
  // An absent child and a child of another type both come back as null, because casting a null
  // pointer gives null too. EXPECT_NE records the failure but lets the test run on, so a caller
  // that must stop asserts on the result, as the welcome baby test does.
  template <class T>
  std::shared_ptr<T> part(engine::DisplayObjectContainer& screen, const std::string& name) {
    auto p = std::dynamic_pointer_cast<T>(screen.getChildByName(name));
    EXPECT_NE(p, nullptr) << name;
    return p;
  }
  // Checks the sound through the script names that the controller registers.
  void expectPlaying(const std::string& id, bool on) {
    play("expect sound.Crumpla." + id + ".playing == " + (on ? "true" : "false"));
  }
  // ASSERT_NE returns from this helper alone, which is why it must be void; the calling test
  // carries on after a failed lookup.
  void tapPart(engine::DisplayObjectContainer& screen, const std::string& name) {
    auto p = screen.getChildByName(name);
    ASSERT_NE(p, nullptr) << name;
    tap(*p);
  }
};

TEST_F(CrumplaScreensTest, WinFaceFollowsTheMeanOfTheStarsAndTheScoreIsTheSumOfTheLevels) {
  struct Case {
    int starCount;
    double star;
    int face;
  };
  // The rating is starCount / 4, one share per level: 8 gives 2 and 5 gives 1.25. With no stars
  // the quotient would be 0, yet the expected rating is 1 and the face is the same as for 4 stars.
  // A higher mean shows a lower frame number here.
  for (const Case& c : {Case{8, 2, 1}, Case{5, 1.25, 2}, Case{4, 1, 3}, Case{0, 1, 3}}) {
    SCOPED_TRACE(c.starCount);
    resetAll();
    // Takes the previous case's game off the stage before the next one starts.
    rt_.stage().removeChildren();
    auto game = start();
    // These are set after start(), since opening the welcome screen begins a new run and would
    // clear scores set earlier.
    Crumpla::starCount = c.starCount;
    Crumpla::currentLevel = 4;
    // The four totals add up to 1000.9 and the expected score is 1000, so the fraction is cut off;
    // rounding would give 1001.
    Crumpla::totalScore1 = 100.5;
    Crumpla::totalScore2 = 200;
    Crumpla::totalScore3 = 300;
    Crumpla::totalScore4 = 400.4;
    game->createYouWin();
    ASSERT_NE(game->youWin, nullptr);
    EXPECT_DOUBLE_EQ(Crumpla::star, c.star);
    EXPECT_EQ(part<engine::MovieClip>(*game->youWin, "mySmiley")->currentFrame(), c.face);
    EXPECT_EQ(Crumpla::finalScore, 1000);
    EXPECT_EQ(part<engine::TextField>(*game->youWin, "finalScore")->text(), "1000");
    // The end screen puts the level back from 4 to 1, ready for the next run.
    EXPECT_EQ(Crumpla::currentLevel, 1);
  }
}

TEST_F(CrumplaScreensTest, LoseScreenShowsTheLoseFaceAndPlayAgainLeavesOnce) {
  auto game = start();
  Crumpla::totalScore2 = 250;
  Crumpla::currentLevel = 3;
  game->createYouLose();  // its init runs twice
  // The test holds its own pointer because the game drops the screen on Play Again, and the
  // listener check at the end still needs the object.
  auto lose = game->youLose;
  ASSERT_NE(lose, nullptr);
  EXPECT_EQ(part<engine::MovieClip>(*lose, "mySmiley")->currentFrame(), 4);
  // Level 2 alone has points, so the sum is 250. If the second init added to the first one's
  // result, the field would read 500.
  EXPECT_EQ(part<engine::TextField>(*lose, "finalScore")->text(), "250");
  EXPECT_EQ(Crumpla::currentLevel, 1);
  expectPlaying("MUSIC_GAMEOVER", true);

  tapPart(*lose, "btnClose");
  EXPECT_EQ(game->youLose, lose) << "the close button is not handled";
  tapPart(*lose, "BtnPlayAgain");
  EXPECT_EQ(game->youLose, nullptr);
  ASSERT_NE(game->welcome, nullptr);
  expectPlaying("MUSIC_GAMEOVER", false);
  expectPlaying("MUSIC_WELCOME", true);
  EXPECT_EQ(Crumpla::finalScore, 0) << "the new run starts from nothing";
  // Leaving has to take the click listener off the screen, even after init ran twice.
  EXPECT_FALSE(lose->hasEventListener(engine::MouseEvent::CLICK));
}

TEST_F(CrumplaScreensTest, ScreenWithoutScoreFieldKeepsTheStoredScoreButRates) {
  auto win = std::make_shared<crumpla::YouWin_Crumpla>();  // no library parts
  Crumpla::finalScore = 7;
  Crumpla::totalScore1 = 500;
  Crumpla::starCount = 12;
  // With no finalScore field to fill, the sum of 500 is not stored and the 7 stays. The rating
  // does not depend on the field: 12 stars / 4 = 3.
  win->updateScore();
  EXPECT_EQ(Crumpla::finalScore, 7);
  EXPECT_DOUBLE_EQ(Crumpla::star, 3);
}

TEST_F(CrumplaScreensTest, WelcomeBabyLaughsInItsLoopAndSkipsSoundWithoutController) {
  {
    // Before the game has a sound controller: the frame actions skip sound.
    install();
    auto baby =
        domain_->create<crumpla::bodyBabynormal_welcome_1413>("bodyBabynormal_welcome_1413");
    ASSERT_NE(baby, nullptr);
    baby->gotoAndStop(11);
    // gotoAndStop by itself would leave the clip halted on frame 20. The frame's own action sends
    // it back to frame 2 and sets it playing, which the two checks below confirm.
    baby->gotoAndStop(20);
    EXPECT_EQ(baby->currentFrame(), 2);
    EXPECT_TRUE(baby->isPlaying());
  }
  rt_.stage().removeChildren();
  auto game = start();
  auto baby = part<engine::MovieClip>(*game->welcome, "animbaby");
  ASSERT_NE(baby, nullptr);
  EXPECT_EQ(baby->currentFrame(), 2);
  // Frame 11 is nine frames after frame 2, so 20 ticks are ample, and the limit makes a stuck clip
  // fail the test instead of looping forever.
  for (int i = 0; i < 20 && baby->currentFrame() != 11; ++i) rt_.tick();
  ASSERT_EQ(baby->currentFrame(), 11);
  expectPlaying("SOUND_WELLAUGH", true);
  for (int i = 0; i < 20 && baby->currentFrame() != 2; ++i) rt_.tick();
  EXPECT_EQ(baby->currentFrame(), 2) << "frame 20 goes back to frame 2";
  // The laugh that began on frame 11 has to be silent again once the loop restarts.
  expectPlaying("SOUND_WELLAUGH", false);
  EXPECT_TRUE(baby->isPlaying());
}

// How the module build's link handler asks for an advert, counted.
struct CountedLinks {};
// The link handler takes this type as a template argument and calls request() on the type itself,
// so the count has to be static and each user zeroes it first.
struct CountingAdvert {
  static inline int requests = 0;
  static void request() { ++requests; }
};
using CountingHandler = common::links::ModuleURLHandler<CountedLinks, CountingAdvert>;

TEST_F(CrumplaScreensTest, ModuleBuildLinksAskForOneAdvertEachAndOpenNothing) {
  CountingAdvert::requests = 0;
  CountingHandler::resetState();
  engine::ModuleRegistrar registrar;
  crumpla::registerSharedClasses(registrar);
  // The screens are registered with the counting handler, so their link buttons reach
  // CountingAdvert.
  crumpla::registerScreens<CountingHandler>(registrar);
  registrar.registerClass<Crumpla>("Crumpla");
  registrar.setRootClass("Crumpla");
  engine::ModuleInstall result =
      engine::installModule(registrar, engine::LoaderContext::childOf(rt_.rootDomain()));
  ASSERT_EQ(result.error, "");
  auto game = std::dynamic_pointer_cast<Crumpla>(result.content);
  rt_.stage().addChild(game);
  // The opener may already hold an address, so the test compares against this value rather than
  // against an empty one.
  const std::string before = lastOpened();

  tapPart(*game->welcome, "BtnMoreGame");
  EXPECT_EQ(CountingAdvert::requests, 1);
  expectPlaying("SOUND_CLICK", true);
  ASSERT_NE(game->welcome, nullptr) << "a link keeps the screen";

  tapPart(*game->welcome, "BtnCredit");
  ASSERT_NE(game->creditScreen, nullptr);
  tapPart(*game->creditScreen, "ourURL");
  EXPECT_EQ(CountingAdvert::requests, 2);
  EXPECT_EQ(lastOpened(), before);
  // The portal buttons open their pages directly, without an advert.
  tapPart(*game->creditScreen, "btnRAZUrl");
  EXPECT_EQ(lastOpened(), Links::kRAZHome);
  tapPart(*game->creditScreen, "btnFNPUrl");
  EXPECT_EQ(lastOpened(), Links::kFNPHome);
  EXPECT_EQ(CountingAdvert::requests, 2);
  tapPart(*game->creditScreen, "BtnBack");

  game->createYouWin();
  rt_.tick();  // the link clips listen from their first frame's action
  for (const char* name : {"btnGame1", "btnGame2", "BtnMoreGame"}) tapPart(*game->youWin, name);
  // Two requests came from the earlier screens and three from this loop, one per clip.
  EXPECT_EQ(CountingAdvert::requests, 5);
  // This is still the address from the btnFNPUrl tap, so the three win screen links opened no
  // page.
  EXPECT_EQ(lastOpened(), Links::kFNPHome);
  CountingHandler::resetState();
}

// A host clip that answers the portal question later, through the game.
class PortalHostClip : public engine::MovieClip, public crumpla::PortalHost {
 public:
  // Stays empty because startStandalone gives the game its portal code itself, after Main().
  void setPortal() override {}
};

class CrumplaStandaloneScreensTest : public CrumplaScreensTest {
 protected:
  // The standalone build under a host clip, started and set to `portal`.
  std::shared_ptr<crumpla::standalone::Crumpla> startStandalone(const std::string& portal) {
    engine::ModuleRegistrar registrar;
    crumpla::standalone::registerModule(registrar);
    engine::ModuleInstall result =
        engine::installModule(registrar, engine::LoaderContext::childOf(rt_.rootDomain()));
    EXPECT_EQ(result.error, "");
    host_ = std::make_shared<PortalHostClip>();
    // The game receives its host as a raw pointer, so the fixture keeps the host alive in host_
    // after this function returns.
    auto game = result.domain->create<crumpla::standalone::Crumpla>("Crumpla", host_.get());
    host_->addChild(game);
    rt_.stage().addChild(host_);
    game->Main();
    game->setPortal(portal);
    return game;
  }
  std::shared_ptr<PortalHostClip> host_;
};

TEST_F(CrumplaStandaloneScreensTest, MoreGamesOpensThePageOfThePortalThatWasSet) {
  struct Case {
    const char* portal;
    std::string page;
  };
  for (const Case& c : {Case{"FNP", Links::kFNPFranchiseGames}, Case{"RAZ", Links::kRAZHome},
                        Case{"GP", Links::kGPDeveloperPage}, Case{"AZS", Links::kAZSMore}}) {
    SCOPED_TRACE(c.portal);
    resetAll();
    rt_.stage().removeChildren();
    auto game = startStandalone(c.portal);
    ASSERT_NE(game->welcome, nullptr);
    tapPart(*game->welcome, "BtnMoreGame");
    EXPECT_EQ(lastOpened(), c.page);
    expectPlaying("SOUND_CLICK", true);
  }
}

TEST_F(CrumplaStandaloneScreensTest, EndScreenLinksOpenTheirPagesAndAppsHasNoMoreGamesPage) {
  auto game = startStandalone("FNP");
  tapPart(*game->welcome, "BtnCredit");
  tapPart(*game->creditScreen, "ourURL");
  EXPECT_EQ(lastOpened(), Links::kCompanySite);
  tapPart(*game->creditScreen, "BtnBack");

  game->createYouWin();
  rt_.tick();
  tapPart(*game->youWin, "BtnMoreGame");
  EXPECT_EQ(lastOpened(), Links::kFNPHome) << "the more-games clip opens the main site";
  tapPart(*game->youWin, "btnGame1");
  EXPECT_EQ(lastOpened(), "http://www.fnp-portal.example/baby-tovi-farm.html")
      << "a title's picture opens its page on the portal";
  ASSERT_NE(game->youWin, nullptr) << "links keep the screen";

  game->setPortal("APPS");
  // The win screen was built while the code was FNP, yet its link follows APPS, so the page is
  // chosen at the tap and not when the screen is made.
  tapPart(*game->youWin, "btnGame2");
  EXPECT_EQ(lastOpened(),
            "https://apps.store.example/us/app/baby-tovi-surprise/id1000000002?ls=1&mt=8");
  // The main site of a store code is the RAZ portal's home page.
  tapPart(*game->youWin, "BtnMoreGame");
  EXPECT_EQ(lastOpened(), Links::kRAZHome);
}

}  // namespace
}  // namespace crumpla_test
