// The standalone build: started by its own host clip.
#include "crumpla_fixture.h"
#include "engine/code/ModuleApi.h"
#include "games/common/links/LinkSettings.h"
#include "games/crumpla/HostHooks.h"
#include "games/crumpla/standalone/Crumpla.h"
#include "games/crumpla/standalone/Registration.h"
#include "platform/device/UrlOpener.h"

namespace crumpla_test {
namespace {

using crumpla::Crumpla;
namespace standalone = crumpla::standalone;

// A host clip that answers the portal question by setting "GP" through the
// game once it holds it, as a real host does.
class Host : public engine::MovieClip, public crumpla::PortalHost {
 public:
  int asked = 0;
  // Starts true so that the test's EXPECT_FALSE passes only if setPortal ran and found PORTAL
  // empty; a host that was never asked would fail it.
  bool portalSetWhenAsked = true;
  void setPortal() override {
    ++asked;
    // Only records what PORTAL holds at the moment of the question. The answer cannot be given
    // here, because create() has not yet returned the game to the test.
    portalSetWhenAsked = !standalone::URLHandler::PORTAL.empty();
  }
};

// Installs the standalone module into a child of the runtime's root domain and keeps that domain,
// since installing yields no content and each test must create the game by class name.
class CrumplaStandaloneTest : public CrumplaTest {
 protected:
  CrumplaStandaloneTest() {
    engine::ModuleRegistrar registrar;
    standalone::registerModule(registrar);
    engine::ModuleInstall result =
        engine::installModule(registrar, engine::LoaderContext::childOf(rt_.rootDomain()));
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.content, nullptr) << "the host creates the document class";
    domain_ = result.domain;
  }
  // The holder is the would-be parent the constructor can question; it may be null, and the game
  // is not yet its child when this returns.
  std::shared_ptr<standalone::Crumpla> create(engine::DisplayObjectContainer* holder) {
    return domain_->create<standalone::Crumpla>("Crumpla", holder);
  }
};

TEST_F(CrumplaStandaloneTest, AsksItsHostForThePortalWhileConstructed) {
  auto host = std::make_shared<Host>();
  auto game = create(host.get());
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(host->asked, 1);
  EXPECT_FALSE(host->portalSetWhenAsked);
  EXPECT_EQ(standalone::URLHandler::PORTAL, "") << "\"APPS\" is not set";
  EXPECT_FALSE(game->isPlaying());
  // The host answers through the game.
  game->setPortal("GP");
  EXPECT_EQ(standalone::URLHandler::PORTAL, "GP");
  EXPECT_EQ(crumpla::URLHandler::portal, "") << "the module build's handler is untouched";
  // Still 1: setting the portal from outside does not make the game ask again.
  EXPECT_EQ(host->asked, 1);
  // Its link operations open that portal's pages, not an advert.
  standalone::URLHandler::openAPKMoreGames();
  EXPECT_EQ(engine::SystemServices::current()->headlessUrlOpener()->lastOpened(),
            common::links::LinkSettings::kGPDeveloperPage);
}

TEST_F(CrumplaStandaloneTest, UsesAppsWithoutAHostThatAnswers) {
  for (const char* holderKind : {"none", "sprite", "clip without setPortal"}) {
    SCOPED_TRACE(holderKind);
    // PORTAL is static and outlives each game, so an "APPS" left by the previous pass could
    // otherwise satisfy the check below.
    resetAll();
    // Stays null for "none", so that pass creates the game with no holder at all.
    std::shared_ptr<engine::DisplayObjectContainer> holder;
    const std::string kind = holderKind;
    if (kind == "sprite") holder = std::make_shared<engine::Sprite>();
    if (kind == "clip without setPortal") holder = std::make_shared<engine::MovieClip>();
    auto game = create(holder.get());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(standalone::URLHandler::PORTAL, "APPS");
  }
}

TEST_F(CrumplaStandaloneTest, StartsOnlyWhenTheHostCallsMain) {
  auto host = std::make_shared<Host>();
  auto game = create(host.get());
  // The game joins the host first, so adding the host to the stage brings both on together.
  host->addChild(game);
  rt_.stage().addChild(host);
  rt_.ticks(2);
  EXPECT_EQ(game->numChildren(), 0) << "joining the stage starts nothing";
  EXPECT_EQ(Crumpla::soundController, nullptr);
  EXPECT_EQ(game->pauseScreen, nullptr);
  rt_.deactivate();  // no activation handling yet
  rt_.activate();
  EXPECT_FALSE(keepAwake());

  // Called through the HostedGame interface, the view a host has of the game.
  static_cast<standalone::HostedGame&>(*game).Main();
  ASSERT_NE(game->welcome, nullptr);
  EXPECT_EQ(game->welcome->parent(), game.get());
  EXPECT_TRUE(game->pauseFlag);
  play(R"(
expect **.@Crumpla.class == "Crumpla"
expect sound.Crumpla.MUSIC_WELCOME.playing == true
tap **.@Crumpla.@Welcome_Crumpla.BtnPlay
tap **.@Crumpla.@Tutorial_Crumpla.btnStart
expect exists **.@Step1_Crumpla
deactivate
expect exists **.@Crumpla.@PauseScreen_Crumpla
expect state.Crumpla.Paused == true
activate
tap **.@PauseScreen_Crumpla.btnPlay
expect state.Crumpla.Paused == false
)");
  // Winning level 1 after the resume leads to the tutorial's frame 2.
  winLevel(*game->container->step);
  play("expect **.@Crumpla.@Tutorial_Crumpla.frame == 2\n");
  // The script's activate had an effect this time, unlike the one before Main, which left
  // keepAwake false.
  EXPECT_TRUE(keepAwake());
}

TEST_F(CrumplaStandaloneTest, MainOffTheStageSetsUpButShowsNothing) {
  auto game = create(nullptr);
  // With neither holder nor stage, Main still creates the sound controller and pause screen but no
  // welcome screen.
  game->Main();
  EXPECT_NE(Crumpla::soundController, nullptr);
  EXPECT_NE(game->pauseScreen, nullptr);
  EXPECT_EQ(game->welcome, nullptr);
  rt_.stage().addChild(game);
  rt_.tick();
  EXPECT_EQ(game->welcome, nullptr) << "nothing calls initialise again";
}

}  // namespace
}  // namespace crumpla_test
