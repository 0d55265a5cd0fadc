/*
 * Checks the game's static settings record: the values derived from it, its text form with one
 * key=value per line, and the short text that carries its names. The settings are static and the
 * tests write to them directly, so the fixture resets them, and the cached system state, on both
 * sides of each test. Most checks change a setting or read a text in, then compare what the
 * accessors return.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/config/GameInfo.h"
#include "foundation/platform/SystemUtil.h"
#include "foundation/util/StringUtil.h"
#include "shell_test_support.h"

namespace {

using shell::GameInfo;

class GameInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameInfo::reset();
    shell::SystemUtil::reset();
  }
  void TearDown() override {
    GameInfo::reset();
    shell::SystemUtil::reset();
  }
};

// zh-CN selects the first id in either letter case; zh-TW counts as not Chinese here and gets the
// other, as English does.
TEST_F(GameInfoTest, ManagedIdFollowsTheDeviceLanguage) {
  struct Case {
    const char* lang;
    bool chinese;
  };
  const Case cases[] = {{"zh-CN", true}, {"zh-cn", true}, {"zh-TW", false}, {"en-US", false}};
  for (const auto& c : cases) {
    // Drops the language of the previous row, so that it is read from the device made next.
    shell::SystemUtil::reset();
    shell_test::Services services(shell_test::device(c.lang));
    EXPECT_EQ(GameInfo::managedID(), c.chinese ? GameInfo::managedID_471 : GameInfo::managedID_qedo)
        << c.lang;
  }
  shell::SystemUtil::reset();
  shell_test::Services services(shell_test::device("en"));
  // An empty language falls back to the id used for languages other than zh-CN.
  shell::SystemUtil::setLanguage("");
  EXPECT_EQ(GameInfo::managedID(), GameInfo::managedID_qedo);
  EXPECT_NE(GameInfo::managedID_471, GameInfo::managedID_qedo);
}

TEST_F(GameInfoTest, DefaultsAndDerivedValues) {
  EXPECT_EQ(GameInfo::file_name(), GameInfo::name_en);
  EXPECT_EQ(GameInfo::name_zh_CN, GameInfo::name_zh_TW);
  EXPECT_EQ(GameInfo::AD_ID.size(), 32u);
  EXPECT_EQ(GameInfo::bannerV(), "TOP");
  EXPECT_EQ(GameInfo::bannerH(), "CENTER");
  GameInfo::app_id = "plain";
  // An app_id without a dot is used whole as the file name.
  EXPECT_EQ(GameInfo::file_name(), "plain");

  struct Case {
    const char* position;
    const char* v;
    const char* h;
    bool available;
  };
  // The position is split at the dashes: the first part is vertical, the second horizontal, a
  // third is ignored and a missing one is empty. The banner is unavailable only when both parts
  // are NONE in capitals; one NONE, or lower case, leaves it available.
  const Case cases[] = {{"NONE-NONE", "NONE", "NONE", false},
                        {"NONE-CENTER", "NONE", "CENTER", true},
                        {"BOTTOM-LEFT-X", "BOTTOM", "LEFT", true},
                        {"TOP", "TOP", "", true},
                        {"none-none", "none", "none", true}};
  for (const auto& c : cases) {
    GameInfo::adPosition = c.position;
    EXPECT_EQ(GameInfo::bannerV(), c.v) << c.position;
    EXPECT_EQ(GameInfo::bannerH(), c.h) << c.position;
    EXPECT_EQ(GameInfo::bannerAvaliable(), c.available) << c.position;
  }
}

TEST_F(GameInfoTest, SerializeWritesEighteenLinesInOrder) {
  std::string text = GameInfo::serialize();
  auto lines = shell::StringUtil::split(text, "\n");
  // An assertion that stops the test, because the fixed indexes below would otherwise run past the
  // end.
  ASSERT_EQ(lines.size(), 18u);
  const char* keys[] = {"app_id",          "name@zh-TW",     "name@zh-CN",      "name@en",
                        "file_name",       "aspectRatio",    "ad_id",           "ad_provider",
                        "publish_channel", "managed_id_471", "managed_id_qedo", "version",
                        "joypad_enabled",  "joypad_map",     "width",           "height",
                        "adPosition",      "scaleMode"};
  for (std::size_t i = 0; i < 18; ++i) {
    // Compares just the part before the first equals sign, so the order of the keys is checked
    // apart from their values.
    EXPECT_EQ(lines[i].substr(0, lines[i].find('=')), keys[i]);
  }
  EXPECT_EQ(lines[13], "joypad_map=W,S,A,D,K,J,U,I,ENTER,SPACE");
  EXPECT_EQ(lines[17], "scaleMode=exactFit");
  EXPECT_NE(text.back(), '\n');
}

TEST_F(GameInfoTest, UnserializeOverwritesOrKeepsByKey) {
  // The text mixes the forms the reader must accept: a comment line, spaces around the equals
  // sign, an empty value and a Windows line end. file_name is derived, so the value given for it
  // has no effect.
  GameInfo::unserialize(
      std::string("# config\n"
                  "app_id = com.example.Other\n"
                  "name@en=Other\n"
                  "publish_channel=store\n"
                  "scaleMode=\n"
                  "file_name=ignored\n"
                  "width=1024\r\n"));
  EXPECT_EQ(GameInfo::app_id, "com.example.Other");
  EXPECT_EQ(GameInfo::file_name(), "Other");
  EXPECT_EQ(GameInfo::name_en, "Other");
  // Absent keys of the first kind leave the setting empty...
  EXPECT_EQ(GameInfo::version, "");
  EXPECT_EQ(GameInfo::name_zh_CN, "");
  EXPECT_EQ(GameInfo::managedID_471, "");
  EXPECT_EQ(GameInfo::aspectRatio, "");
  // ...those of the second kind keep it; an empty value counts as absent.
  EXPECT_EQ(GameInfo::scaleMode, "exactFit");
  EXPECT_EQ(GameInfo::adPosition, "TOP-CENTER");
  EXPECT_EQ(GameInfo::pubChannel, "store");
  EXPECT_EQ(GameInfo::swfWidth, "1024");
}

TEST_F(GameInfoTest, SerializeThenUnserializeRestoresTheRecord) {
  GameInfo::pubChannel = "store";
  GameInfo::joyPadEnabled = "1";
  std::string before = GameInfo::serialize();
  // Back to the defaults, so that the two changed settings can only come from the text.
  GameInfo::reset();
  GameInfo::unserialize(before);
  EXPECT_EQ(GameInfo::serialize(), before);
}

TEST_F(GameInfoTest, GameNameTextForm) {
  GameInfo::name_en = "Tovi";
  GameInfo::name_zh_CN = "托维";
  GameInfo::name_zh_TW = "托維";
  std::string names = GameInfo::getGameName();
  EXPECT_EQ(names, "en:Tovi\rzh-CN:托维\rzh-TW:托維");

  // Entries are separated by \r. Codes match in any letter case and spaces around code and name
  // are trimmed; the unknown "fr" and the entry without a colon are skipped, and zh-CN, which is
  // not mentioned, keeps its name.
  GameInfo::setGameName("EN-US : Hello World \rzh-tw:x\rfr:Bonjour\rbroken");
  EXPECT_EQ(GameInfo::name_en, "Hello World");
  EXPECT_EQ(GameInfo::name_zh_TW, "x");
  EXPECT_EQ(GameInfo::name_zh_CN, "托维");
  // "english" is taken as English and the text after the second colon is dropped, leaving "Eng".
  // "cn" names no region, so it sets both Chinese names.
  GameInfo::setGameName("english:Eng:extra\rcn:共");
  EXPECT_EQ(GameInfo::name_en, "Eng");
  EXPECT_EQ(GameInfo::name_zh_CN, "共");
  EXPECT_EQ(GameInfo::name_zh_TW, "共");

  GameInfo::setGameName(names);
  EXPECT_EQ(GameInfo::getGameName(), names);
}

}  // namespace
