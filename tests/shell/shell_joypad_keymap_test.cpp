#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/runtime/Runtime.h"
#include "shell/joypad/BitmapTextureAltas.h"
#include "shell/joypad/KeyCodes.h"
#include "shell/joypad/VirtualCrossController.h"
#include "support/Headless.h"

using shell::VirtualCrossController;

namespace {

struct Expect {
  std::string button;
  unsigned key, charCode;
};

class JoypadKeyMap : public ::testing::Test {
 protected:
  void SetUp() override { VirtualCrossController::resetClassState(); }
  void TearDown() override { VirtualCrossController::resetClassState(); }

  static void expectMap(const std::vector<Expect>& expected) {
    const auto& map = VirtualCrossController::keyMap();
    ASSERT_EQ(map.size(), expected.size());
    for (const auto& e : expected) {
      SCOPED_TRACE(e.button);
      auto it = map.find(e.button);
      ASSERT_NE(it, map.end());
      EXPECT_EQ(it->second.key, e.key);
      EXPECT_EQ(it->second.charCode, e.charCode);
      EXPECT_FALSE(it->second.pressed);
    }
  }
};

}  // namespace

TEST_F(JoypadKeyMap, DefaultTextGivesLetterKeysWithLowerCaseCharacters) {
  VirtualCrossController::setupStyle("W,S,A,D,K,J,U,I,ENTER,SPACE");
  expectMap({{"up", 87, 119},
             {"down", 83, 115},
             {"left", 65, 97},
             {"right", 68, 100},
             {"A", 75, 107},
             {"B", 74, 106},
             {"L1", 85, 117},
             {"R1", 73, 105},
             {"start", 13, 13},
             {"select", 32, 32}});
}

TEST_F(JoypadKeyMap, ArrowIsTheBuiltInMapAndTheStartingOne) {
  expectMap({{"up", 38, 0},
             {"down", 40, 0},
             {"left", 37, 0},
             {"right", 39, 0},
             {"A", 90, 0},
             {"B", 88, 0},
             {"L1", 67, 0},
             {"R1", 86, 0},
             {"start", 13, 0},
             {"select", 32, 0}});
  VirtualCrossController::setupStyle("W,S");
  VirtualCrossController::setupStyle();
  EXPECT_EQ(VirtualCrossController::keyMap().size(), 10u);
  EXPECT_EQ(VirtualCrossController::keyMap().at("A").key, 90u);
}

TEST_F(JoypadKeyMap, UnknownNamesLeaveButtonsWithoutKeysAndExtraNamesAreIgnored) {
  VirtualCrossController::setupStyle("UP, NOPE ,w,F2,NUMBER_7,,LEFT,QUOTE,ESCAPE,TAB,Z,X");
  // "w" is not a key name (names are upper case), nor is the empty one.
  expectMap({{"up", 38, 38},
             {"right", 113, 113},
             {"A", 55, 55},
             {"L1", 37, 37},
             {"R1", 222, 254},
             {"start", 27, 27},
             {"select", 9, 9}});
}

TEST(JoypadKeyCodes, NamesAndCharacterCodes) {
  EXPECT_EQ(shell::keyCodeForName("NUMPAD_0"), 96u);
  EXPECT_EQ(shell::keyCodeForName("F15"), 126u);
  EXPECT_EQ(shell::keyCodeForName("DOWN"), 40u);
  EXPECT_FALSE(shell::keyCodeForName("down"));
  EXPECT_EQ(shell::charCodeForKey(90), 122u);
  EXPECT_EQ(shell::charCodeForKey(0xD7), 0xD7u);
  EXPECT_EQ(shell::charCodeForKey(49), 49u);
}

TEST(JoypadAtlas, CutsNamedPicturesWithTransparencyAndRefusesBadRectangles) {
  engine::Runtime rt([] {
    auto o = support::quietOptions();
    return o;
  }());
  auto picture = std::make_shared<engine::BitmapData>(8, 4, true, 0);
  picture->setPixel32(5, 1, 0x80FF0000);
  shell::BitmapTextureAltas atlas(
      picture, R"(<TextureAtlas><SubTexture name="b" x="4" y="0" width="4" height="4"/>
                  <SubTexture height="2" width="2" y="0" x="0" name="a"/></TextureAtlas>)");
  auto b1 = atlas.getBitmap("b");
  auto b2 = atlas.getBitmap("b");
  ASSERT_TRUE(b1 && b2);
  EXPECT_NE(b1, b2);
  EXPECT_EQ(b1->bitmapData(), b2->bitmapData());
  EXPECT_TRUE(b1->smoothing());
  EXPECT_EQ(b1->bitmapData()->getPixel32(1, 1), 0x80FF0000u);
  EXPECT_EQ(b1->bitmapData()->getPixel32(0, 0), 0u);
  EXPECT_EQ(atlas.getBitmap("a")->bitmapData()->width(), 2);
  EXPECT_EQ(atlas.getBitmap("c"), nullptr);

  for (const char* bad : {R"(<SubTexture x="0" y="0" width="2" height="2"/>)",
                          R"(<SubTexture name="a" x="0" y="0" width="9" height="2"/>)",
                          R"(<SubTexture name="a" x="-1" y="0" width="2" height="2"/>)",
                          R"(<SubTexture name="a" x="0" y="0" width="0" height="2"/>)",
                          R"(<SubTexture name="a" x="0" y="0" height="2"/>)"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(shell::BitmapTextureAltas(picture, bad), std::invalid_argument);
  }
}
