#include <gtest/gtest.h>

#include <string>

#include "engine/display/TextField.h"
#include "engine/runtime/Runtime.h"
#include "foundation/config/GameInfo.h"
#include "foundation/log/Locale.h"
#include "foundation/log/Log.h"
#include "foundation/log/LogImpl.h"
#include "foundation/platform/SystemUtil.h"
#include "shell_test_support.h"

namespace {

using shell::LogImpl;

std::tm day(int y, int m, int d) {
  std::tm t{};
  t.tm_year = y - 1900;
  t.tm_mon = m - 1;
  t.tm_mday = d;
  return t;
}

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { resetAll(); }
  void TearDown() override { resetAll(); }
  static void resetAll() {
    LogImpl::reset();
    shell::GameInfo::reset();
    shell::Locale::reset();
    shell::SystemUtil::reset();
  }

  // One launch: fresh log state, a runtime and services for the given OS.
  void launch(const std::string& os, const std::function<void()>& body) {
    LogImpl::reset();
    LogImpl::setToday([] { return day(2024, 3, 5); });
    engine::SystemSettings s = shell_test::device("en", os);
    s.appDir = app.str();
    s.storageDir = (storage / "").string();
    shell_test::Services services(s);
    engine::Runtime rt;
    body();
  }

  shell_test::TempDir app;
  shell_test::TempDir storage;
};

TEST_F(LogTest, DateTextIsYearMonthDay) {
  LogImpl::setToday([] { return day(2024, 3, 5); });
  EXPECT_EQ(LogImpl::dateText(), "2024-03-05");
  LogImpl::setToday([] { return day(1999, 12, 31); });
  EXPECT_EQ(LogImpl::dateText(), "1999-12-31");
  LogImpl::setToday({});
  EXPECT_EQ(LogImpl::dateText().size(), 10u);
}

TEST_F(LogTest, StorageDirectoryFileIsRewrittenByEachLaunch) {
  auto file = storage / "log/2024-03-05/qedo-log.txt";
  launch("Linux 6.1", [] {
    shell::trace2("what is the problem?");
    shell::trace2("first launch", 1);
  });
  EXPECT_EQ(shell_test::readWhole(file), "what is the problem?\rfirst launch 1\r");
  launch("Android 14", [&] {
    shell::trace2("what is the problem?");
    shell::trace2("count", 2.5, true);
    EXPECT_EQ(LogImpl::filePath(), file.string());
  });
  EXPECT_EQ(shell_test::readWhole(file), "what is the problem?\rcount 2.5 true\r");
}

TEST_F(LogTest, ApplicationDirectoryFileIsAppendedOnWindows) {
  auto file = app / "log/2024-03-05/qedo-log.txt";
  launch("Windows 10", [] { shell::trace2("what is the problem?"); });
  launch("Windows 10", [] {
    shell::trace2("what is the problem?");
    shell::trace2("again");
  });
  EXPECT_EQ(shell_test::readWhole(file), "what is the problem?\rwhat is the problem?\ragain\r");
  EXPECT_FALSE(std::filesystem::exists(storage / "log"));
}

TEST_F(LogTest, TraceWritesTheConsoleAndDebugOnlyTheConsole) {
  launch("Linux", [] {
    auto& console = engine::Runtime::current().console();
    shell::trace2("a", 3, "b");
    shell::debug("only", "console", 7);
    EXPECT_NE(console.text().find("a 3 b"), std::string::npos);
    EXPECT_NE(console.text().find("only console 7"), std::string::npos);
  });
  EXPECT_EQ(shell_test::readWhole(storage / "log/2024-03-05/qedo-log.txt"), "a 3 b\r");
}

TEST_F(LogTest, DayIsFixedByTheFirstLine) {
  launch("Linux", [] {
    shell::trace2("before midnight");
    LogImpl::setToday([] { return day(2024, 3, 6); });
    shell::trace2("after midnight");
  });
  EXPECT_EQ(shell_test::readWhole(storage / "log/2024-03-05/qedo-log.txt"),
            "before midnight\rafter midnight\r");
  EXPECT_FALSE(std::filesystem::exists(storage / "log/2024-03-06"));
}

TEST_F(LogTest, UnopenableFileCostsOnlyTheFileOutput) {
  // A plain file where the log folder should be.
  shell_test::writeWhole(storage / "log", "not a folder");
  launch("Linux", [] {
    auto field = engine::make<engine::TextField>();
    LogImpl::setGUIOutput(field);
    EXPECT_NO_THROW(shell::trace2("still", "shown"));
    EXPECT_NO_THROW(shell::trace2("again"));
    EXPECT_EQ(LogImpl::filePath(), "");
    EXPECT_EQ(field->text(), "still shown\ragain\r");
    EXPECT_NE(engine::Runtime::current().console().text().find("still shown"), std::string::npos);
  });
}

TEST_F(LogTest, OnScreenOutputKeepsTheLastLines) {
  launch("Linux", [] {
    auto field = engine::make<engine::TextField>();
    LogImpl::setGUIOutput(field);
    EXPECT_TRUE(field->wordWrap());
    EXPECT_TRUE(field->multiline());
    for (int i = 0; i < 450; ++i) LogImpl::log("line", i);
    std::string text = field->text();
    EXPECT_EQ(text.substr(0, 9), "line 51\rl");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 399);
  });
}

TEST_F(LogTest, I18nWithoutATable) {
  EXPECT_EQ(shell::i18n("退出游戏"), "退出游戏");
  shell::GameInfo::isDebug = true;
  EXPECT_EQ(shell::i18n("退出游戏"), "**退出游戏**");
}

TEST_F(LogTest, LocaleTable) {
  engine::Runtime rt;
  std::string table =
      "zh-cn\ten\r\n"
      "退出游戏\tQuit\r\n"
      "确定\t\r\n"
      "退出游戏\tExit game\r\n";
  shell::Locale::initialize(table, "en");
  EXPECT_EQ(shell::i18n("退出游戏"), "Exit game");  // the later row wins
  EXPECT_EQ(shell::i18n("确定"), "确定");           // empty "en" cell
  shell::GameInfo::isDebug = true;
  EXPECT_EQ(shell::i18n("未知"), "**未知**");
  shell::Locale::initialize(table, "zh-CN");
  EXPECT_EQ(shell::i18n("退出游戏"), "退出游戏");
  shell::Locale::initialize(table, "zh-tw");
  EXPECT_EQ(shell::Locale::langCode, "en");
}

TEST_F(LogTest, LocaleUsesTheDeviceLanguageWithoutACode) {
  shell_test::Services services(shell_test::device("zh-CN"));
  engine::Runtime rt;
  shell::Locale::initialize("zh-cn\ten\r\n好\tgood\r\n");
  EXPECT_EQ(shell::Locale::langCode, "zh-cn");
  EXPECT_EQ(shell::i18n("好"), "好");
}

}  // namespace
