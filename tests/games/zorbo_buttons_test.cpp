// Zorbo's pause buttons in every level and the link clips of its welcome
// screen: a tap on a button's picture is a tap on the button, and each link
// asks the module build's link handler for one advert.

#include <gtest/gtest.h>

#include <string>

#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"
#include "games/common/links/ModuleURLHandler.h"
#include "games/zorbo/Container_Zorbo.h"
#include "games/zorbo/screens/LinkClips_Zorbo.h"
#include "zorbo_fixture.h"

using zorbo::Zorbo;

namespace {

struct PauseCase {
  int level;
  const char* levelClass;
  const char* button;  // the pause button's symbol
  const char* part;    // the picture part tapped
  bool handPointer;    // whether the pointer shows the hand over it
};

void PrintTo(const PauseCase& c, std::ostream* out) {
  *out << c.levelClass;
}

class ZorboPauseButton : public frame_test::GameFrame<frame_test::ZorboTable>,
                         public ::testing::WithParamInterface<PauseCase> {};

TEST_P(ZorboPauseButton, ATapOnItsPictureIsATapOnTheButtonAndPauses) {
  const PauseCase& c = GetParam();
  startLevel(c.level);
  rt().tick();
  auto* level = step<engine::MovieClip>();
  ASSERT_TRUE(level);
  ASSERT_EQ(level->className(), c.levelClass);
  auto button = std::dynamic_pointer_cast<engine::MovieClip>(level->getChildByName("btnPause"));
  ASSERT_TRUE(button);
  EXPECT_EQ(button->className(), c.button);
  EXPECT_FALSE(button->mouseChildren());
  EXPECT_EQ(button->buttonMode(), c.handPointer);
  auto part = button->getChildByName(c.part);
  ASSERT_TRUE(part) << c.part;

  std::string tapped;
  level->addEventListener(engine::MouseEvent::MOUSE_DOWN, [&](engine::Event& e) {
    if (auto* o = dynamic_cast<engine::DisplayObject*>(e.target())) tapped = o->name();
  });
  tapCentre(*part);
  EXPECT_EQ(tapped, "btnPause");
  EXPECT_TRUE(Zorbo::Paused);
  EXPECT_TRUE(shown(game->pauseScreen));
  // The pause screen gives the level back.
  play("tap **.@PauseScreen_Zorbo.btnPlay\nexpect state.Zorbo.Paused == false");
}

INSTANTIATE_TEST_SUITE_P(
    EveryLevel, ZorboPauseButton,
    ::testing::Values(PauseCase{1, "Step1_Zorbo", "_1stpausecopy_1015", "icon", false},
                      PauseCase{2, "Step2_Zorbo", "Mc_pausebuttoncopy_1014", "s1", true},
                      PauseCase{3, "Step3_Zorbo", "Mc_pausebuttoncopy_1014", "s1", true},
                      PauseCase{4, "Step4_Zorbo", "Mc_pausebuttoncopy_1014", "s1", true},
                      PauseCase{5, "Step5_Zorbo", "Mc_pausebuttoncopy_1014", "s1", true},
                      PauseCase{6, "Step6_Zorbo", "Mc_pausebuttoncopy_1014", "s1", true},
                      PauseCase{7, "Step7_Zorbo", "Mc_pausebuttoncopy_1014", "s1", true},
                      PauseCase{8, "LeavingRoom_Zorbo", "Mc_pausebuttoncopy_1014", "s1", true},
                      PauseCase{9, "BedRoom_Zorbo", "Mc_pausebuttoncopy_1014", "s1", true},
                      PauseCase{10, "Kitchen_Zorbo", "Mc_pausebuttoncopy_1014", "s1", true},
                      PauseCase{11, "BathRoom_Zorbo", "Mc_pausebuttoncopy_1014", "s1", true}),
    [](const auto& info) { return std::string(info.param.levelClass); });

// How the module build's link handler asks for an advert, counted.
struct CountedLinks {};
struct CountingAdvert {
  static inline int requests = 0;
  static void request() { ++requests; }
};
using CountingHandler = common::links::ModuleURLHandler<CountedLinks, CountingAdvert>;

// The game with its link clips on the counting handler.
void registerCountingZorbo(engine::ModuleRegistrar& r) {
  zorbo::registerModule(r);
  zorbo::registerLinkClips<CountingHandler>(r);
}
struct CountingZorboTable
    : support::GameTable<zorbo::Zorbo, &registerCountingZorbo, &zorbo::Zorbo::resetState,
                         &CountingHandler::resetState> {
  static constexpr const char* kName = "Zorbo";
};

class ZorboWelcomeLinks : public frame_test::GameFrame<CountingZorboTable> {};

TEST_F(ZorboWelcomeLinks, EachLinkClipAsksForOneAdvertAndKeepsTheWelcome) {
  CountingAdvert::requests = 0;
  start();  // the link clips listen from their frames' actions
  rt().tick();
  auto welcome = game->welcome;
  ASSERT_TRUE(welcome);
  int asked = 0;
  for (const char* path : {"logo.btnLogo", "game1", "game2", "moreGames.BtnMoreGame"}) {
    SCOPED_TRACE(path);
    auto* part = find(std::string("**.@Welcome_Zorbo.") + path);
    ASSERT_TRUE(part);
    tapCentre(*part);
    EXPECT_EQ(CountingAdvert::requests, ++asked);
    EXPECT_EQ(game->welcome, welcome) << "a link keeps the screen";
  }
}

}  // namespace
