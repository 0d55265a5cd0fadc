/*
 * Checks the process-wide values of SystemUtil and Screen against engine runtimes and devices
 * built for each case. SystemUtil takes its language, platform and version from the reported
 * device data and holds calls back until the runtime is active; Screen measures a stage and
 * derives a design size, scale factors and view rectangles from it. Both keep what their first
 * initialization found until they are reset, so the fixtures reset them around each test, and
 * tests with several cases reset in between.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/Device.h"
#include "foundation/platform/Screen.h"
#include "foundation/platform/SystemUtil.h"
#include "shell_test_support.h"

namespace {

using shell::Screen;
using shell::SystemUtil;

class SystemUtilTest : public ::testing::Test {
 protected:
  void SetUp() override { SystemUtil::reset(); }
  void TearDown() override { SystemUtil::reset(); }
};

TEST_F(SystemUtilTest, LanguageIsLowerCasedAndOnlyZhCnIsChinese) {
  struct Case {
    const char* reported;
    const char* language;
    bool cn;
  };
  const Case cases[] = {{"zh-CN", "zh-cn", true}, {"zh-TW", "zh-tw", false}, {"en", "en", false}};
  for (const auto& c : cases) {
    // The first values read stay in force, so without this reset the second case would still see
    // the language of the first.
    SystemUtil::reset();
    shell_test::Services services(shell_test::device(c.reported));
    EXPECT_EQ(SystemUtil::language(), c.language) << c.reported;
    EXPECT_EQ(SystemUtil::isCN(), c.cn) << c.reported;
  }
  // The match is on the whole code and not on a prefix: "zh" alone is not Chinese here, while
  // "ZH-CN" is lower-cased first and then matches.
  SystemUtil::setLanguage("zh");
  EXPECT_FALSE(SystemUtil::isCN());
  SystemUtil::setLanguage("ZH-CN");
  EXPECT_EQ(SystemUtil::language(), "zh-cn");
  EXPECT_TRUE(SystemUtil::isCN());
}

TEST_F(SystemUtilTest, PlatformAndVersionComeFromTheRuntimeVersionText) {
  struct Case {
    const char* platform;
    bool desktop;
  };
  const Case cases[] = {
      {"AND", false}, {"IOS", false}, {"WIN", true}, {"MAC", true}, {"LNX", true}};
  for (const auto& c : cases) {
    SystemUtil::reset();
    shell_test::Services services(shell_test::device("en", "Linux 6.1", c.platform));
    EXPECT_EQ(SystemUtil::platform(), c.platform);
    EXPECT_EQ(SystemUtil::isDesktop(), c.desktop) << c.platform;
    // The version text starts with a three-letter platform and a space, as in "LNX 1.0", so
    // dropping four characters leaves "1.0".
    EXPECT_EQ(SystemUtil::version(), engine::Device::version().substr(4));
  }
}

// The first services are gone when the values are read, yet "zh-cn" and "LNX" remain although the
// second device reports "en" and "AND": the values are stored at initialization and not read again
// from the current device.
TEST_F(SystemUtilTest, OnlyTheFirstInitializeCounts) {
  {
    shell_test::Services services(shell_test::device("zh-CN"));
    SystemUtil::initialize();
  }
  shell_test::Services other(shell_test::device("en", "Linux 6.1", "AND"));
  EXPECT_EQ(SystemUtil::language(), "zh-cn");
  EXPECT_EQ(SystemUtil::platform(), "LNX");
}

// The first number in the text decides, compared as a number: "15,0,0" gives 15 and passes, "14.9"
// gives 14 and fails, and "x32.1" skips the letter and gives 32. "9" fails although it would sort
// after "15" as text. Text without digits, or empty text, counts as not supported.
TEST_F(SystemUtilTest, RelaxedTargetClearNeedsVersionFifteen) {
  struct Case {
    const char* version;
    bool supported;
  };
  const Case cases[] = {{"15,0,0", true}, {"14.9", false}, {"x32.1", true},
                        {"beta", false},  {"9", false},    {"", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(SystemUtil::supportsRelaxedTargetClearRequirement(c.version), c.supported)
        << c.version;
  }
  shell_test::Services services(shell_test::device("en"));
  SystemUtil::initialize();
  // Without an argument the runtime's own version is tested, and 1 is below 15.
  EXPECT_FALSE(SystemUtil::supportsRelaxedTargetClearRequirement());  // "LNX 1.0"
}

// A call made while the runtime is active runs inside executeWhenApplicationIsActive. Calls made
// while it is inactive are queued and run in the order they were added when activate comes.
TEST_F(SystemUtilTest, CallsWaitForActivation) {
  engine::Runtime rt;
  std::string order;
  SystemUtil::executeWhenApplicationIsActive([&] { order += "now;"; });
  EXPECT_TRUE(SystemUtil::isApplicationRuntime());
  rt.deactivate();
  EXPECT_FALSE(SystemUtil::isApplicationActive());
  SystemUtil::executeWhenApplicationIsActive([&] { order += "a;"; });
  SystemUtil::executeWhenApplicationIsActive([&] { order += "b;"; });
  EXPECT_EQ(order, "now;");
  rt.activate();
  EXPECT_TRUE(SystemUtil::isApplicationActive());
  EXPECT_EQ(order, "now;a;b;");
  // A second round trip shows that the queue was emptied by the first activation; otherwise "a;b;"
  // would be appended again.
  rt.deactivate();
  rt.activate();
  EXPECT_EQ(order, "now;a;b;");
}

// With no runtime there is no activation to wait for, so the call has to run at once or it would
// never run.
TEST_F(SystemUtilTest, WithoutARuntimeTheApplicationIsAlwaysActive) {
  SystemUtil::initialize();
  EXPECT_FALSE(SystemUtil::isApplicationRuntime());
  EXPECT_TRUE(SystemUtil::isApplicationActive());
  bool ran = false;
  SystemUtil::executeWhenApplicationIsActive([&] { ran = true; });
  EXPECT_TRUE(ran);
}

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::reset(); }
  void TearDown() override { Screen::reset(); }

  // A runtime whose stage is authored at 800 x 480, in a window and on a
  // screen of the given sizes.
  static void measure(engine::Runtime& rt, int w, int h, bool fullscreen = true,
                      bool fitLarge = false) {
    // The window is half the screen in both directions, so the measured stage size tells which of
    // the two was used: 1280 x 720 gives 640 x 360 for the window.
    rt.stage().setWindowSize(w / 2, h / 2);
    rt.stage().setFullScreenSize(w, h);
    Screen::initialize(rt.stage(), fullscreen, fitLarge);
  }
};

// The assertion keeps an empty optional from being dereferenced. It returns from this helper only,
// so the calling test goes on with its next check.
void expectRect(const std::optional<engine::Rectangle>& r, double x, double y, double w, double h) {
  ASSERT_TRUE(r.has_value());
  EXPECT_NEAR(r->x, x, 0.001);
  EXPECT_NEAR(r->y, y, 0.001);
  EXPECT_NEAR(r->width, w, 0.001);
  EXPECT_NEAR(r->height, h, 0.001);
}

TEST_F(ScreenTest, DefaultsBeforeInitialize) {
  EXPECT_EQ(Screen::STAGE_WIDTH, 1);
  EXPECT_EQ(Screen::nbHeight, 1);
  EXPECT_EQ(Screen::designW, 480);
  EXPECT_EQ(Screen::designH, 800);
  EXPECT_EQ(Screen::H_QUOTA, 0);
  EXPECT_FALSE(Screen::showAllPort.has_value());
  EXPECT_DOUBLE_EQ(Screen::aspectRatio, 0.5625);
}

// The design keeps its height of 800 and widens to the screen's ratio: 800 * 1280 / 720 = 1422.2,
// cut to 1422. Showing all of it scales by 720 / 800 = 0.9, so it is 1279.8 wide with 0.1 left on
// each side. Filling the screen scales by 1280 / 1422, so it is 720.1125 high and starts at
// -0.0563. The n2a factor is the second scale divided by the first.
TEST_F(ScreenTest, LandscapeScreenWidensTheDesign) {
  engine::Runtime rt;
  measure(rt, 1280, 720);
  EXPECT_EQ(Screen::STAGE_WIDTH, 1280);
  EXPECT_EQ(Screen::STAGE_HEIGHT, 720);
  EXPECT_EQ(Screen::designW, 1422);
  EXPECT_EQ(Screen::designH, 800);
  EXPECT_EQ(Screen::H_QUOTA, 800);
  expectRect(Screen::showAllPort, 0.1, 0, 1279.8, 720);
  expectRect(Screen::noBorderPort, 0, -0.0563, 1280, 720.1125);
  EXPECT_NEAR(Screen::n2aScaleFactor, 1.00016, 0.00001);
  EXPECT_NEAR(Screen::a2nScaleFactor * Screen::n2aScaleFactor, 1, 1e-12);
  EXPECT_NEAR(Screen::aspectRatio, 1.7778, 0.0001);
  // Measured under each scaling mode: the authored size; left in noScale, TL.
  EXPECT_EQ(Screen::exactWidth, 800);
  EXPECT_EQ(Screen::nbHeight, 480);
  EXPECT_EQ(Screen::saWidth, 800);
  EXPECT_EQ(rt.stage().scaleMode(), "noScale");
  EXPECT_EQ(rt.stage().align(), "TL");
}

// On a narrow screen the width of 480 stays and the height grows: 480 * 1280 / 720 = 853.3, cut to
// 853. At scale 1.5 that is 1279.5 high, which leaves 0.25 above and below. A 480 x 800 screen has
// the design's own ratio, so nothing is cut and both factors are exactly 1.
TEST_F(ScreenTest, PortraitAndDesignShapedScreens) {
  {
    engine::Runtime rt;
    measure(rt, 720, 1280);
    EXPECT_EQ(Screen::designW, 480);
    EXPECT_EQ(Screen::designH, 853);
    expectRect(Screen::showAllPort, 0, 0.25, 720, 1279.5);
    expectRect(Screen::noBorderPort, -0.1407, 0, 720.2814, 1280);
  }
  // Without this reset the second measure would be ignored and the sizes of the first screen would
  // stay.
  Screen::reset();
  {
    engine::Runtime rt;
    measure(rt, 480, 800);
    EXPECT_EQ(Screen::designW, 480);
    EXPECT_EQ(Screen::designH, 800);
    expectRect(Screen::showAllPort, 0, 0, 480, 800);
    expectRect(Screen::noBorderPort, 0, 0, 480, 800);
    EXPECT_DOUBLE_EQ(Screen::n2aScaleFactor, 1);
    EXPECT_DOUBLE_EQ(Screen::a2nScaleFactor, 1);
  }
}

// With fitLarge the design shrinks inside 480 x 800 instead of growing past it: the width stays
// 480 and the height becomes 480 * 360 / 640 = 270.
TEST_F(ScreenTest, FitLargeShrinksAndWindowSizeIsUsedWithoutFullscreen) {
  engine::Runtime rt;
  measure(rt, 1280, 720, /*fullscreen=*/false, /*fitLarge=*/true);
  EXPECT_EQ(Screen::STAGE_WIDTH, 640);
  EXPECT_EQ(Screen::STAGE_HEIGHT, 360);
  EXPECT_TRUE(Screen::fitLarge);
  EXPECT_EQ(Screen::designW, 480);
  EXPECT_EQ(Screen::designH, 270);
  // The aspect ratio is always the full screen's.
  EXPECT_NEAR(Screen::aspectRatio, 1.7778, 0.0001);
}

TEST_F(ScreenTest, SecondInitializeChangesNothing) {
  engine::Runtime rt;
  measure(rt, 1280, 720);
  rt.stage().setFullScreenSize(720, 1280);
  // The first initialize leaves "noScale", so a different mode set here would be lost if the
  // second call measured the stage again.
  rt.stage().setScaleMode("showAll");
  Screen::initialize(rt.stage(), false, true);
  EXPECT_EQ(Screen::STAGE_WIDTH, 1280);
  EXPECT_EQ(Screen::designW, 1422);
  EXPECT_FALSE(Screen::fitLarge);
  EXPECT_EQ(rt.stage().scaleMode(), "showAll");
}

// A size of zero gives no ratio to scale by, so the design stays at its defaults and no rectangles
// are set.
TEST_F(ScreenTest, EmptyScreenKeepsTheDesign) {
  engine::Runtime rt;
  measure(rt, 0, 0);
  EXPECT_EQ(Screen::designW, 480);
  EXPECT_EQ(Screen::designH, 800);
  EXPECT_FALSE(Screen::showAllPort.has_value());
}

// At scale 2 the 1280 x 720 stage is 640 x 360. The square background keeps its shape, so covering
// that width makes both sides 640, times the n2a factor. The x offset of 10 becomes -10 times the
// factor. The last argument decides y: with true the offset of 20 is treated like x, with false y
// is the unscaled -80.
TEST_F(ScreenTest, FitBackgroundFillsTheScaledStage) {
  engine::Runtime rt;
  measure(rt, 1280, 720);
  auto bg = engine::make<engine::Sprite>();
  bg->graphics().beginFill(0x336699);
  bg->graphics().drawRect(0, 0, 100, 100);
  rt.stage().addChild(bg);
  Screen::fitBackground(*bg, 2, 10, 20, false);
  double n2a = Screen::n2aScaleFactor;
  EXPECT_NEAR(bg->width(), 640 * n2a, 0.001);
  EXPECT_NEAR(bg->height(), 640 * n2a, 0.001);
  EXPECT_NEAR(bg->x(), -10 * n2a, 0.001);
  EXPECT_EQ(bg->y(), -80);
  Screen::fitBackground(*bg, 2, 10, 20, true);
  EXPECT_NEAR(bg->y(), -20 * n2a, 0.001);
}

}  // namespace
