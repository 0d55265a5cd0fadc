/*
 * Checks how the language, the application descriptor, the device facts and the default storage
 * folder are worked out. The plain tests call the platform functions directly with text or
 * environment variables. The fixture tests put application.json in place, call start with their
 * settings and then read the static engine::Device functions, which answer from the services just
 * started. Complaints of the services collect in lines, so its size tells how many problems were
 * reported.
 */
#include <cctype>

#include "engine/system/Device.h"
#include "platform/device/Descriptor.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/Language.h"
#include "system_fixture.h"

namespace {

// Encoding and modifier are dropped, case does not matter, and "-" separates as well as "_". The
// region counts only for Chinese: CN, SG or none gives zh-CN, while TW and HK give zh-TW. Names
// that hold no language code, such as "C" or "e1_US", fall back to "en".
TEST(SystemLanguage, LocaleNamesGiveLanguageCodes) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"en_US.UTF-8", "en"},
      {"en_GB", "en"},
      {"de_DE.UTF-8@euro", "de"},
      {"fr", "fr"},
      {"pt_BR.utf8", "pt"},
      {"zh_CN.UTF-8", "zh-CN"},
      {"zh_SG", "zh-CN"},
      {"zh", "zh-CN"},
      {"zh_TW.Big5", "zh-TW"},
      {"zh_HK.UTF-8", "zh-TW"},
      {"zh-TW", "zh-TW"},
      {"zh-cn", "zh-CN"},
      {"ES-es", "es"},
      {"C", "en"},
      {"C.UTF-8", "en"},
      {"POSIX", "en"},
      {"", "en"},
      {"e1_US", "en"},
      {"../../x", "en"},
  };
  for (const auto& [locale, lang] : cases)
    EXPECT_EQ(platform::languageFromLocale(locale), lang) << locale;
}

TEST(SystemLanguage, LcAllWinsOverLcMessagesOverLang) {
  // All three variables are set here so that the machine's own locale cannot leak in; ScopedEnv
  // puts the old values back at the end.
  ScopedEnv lang("LANG", "de_DE.UTF-8");
  ScopedEnv messages("LC_MESSAGES", "fr_FR.UTF-8");
  ScopedEnv all("LC_ALL", "");  // set but empty: skipped
  EXPECT_EQ(platform::messagesLocale(), "fr_FR.UTF-8");
  all.set("zh_CN.UTF-8");
  EXPECT_EQ(platform::messagesLocale(), "zh_CN.UTF-8");
  all.set(std::nullopt);
  messages.set(std::nullopt);
  lang.set(std::nullopt);
  // With none of the three set, the result still has to lead to a usable language.
  EXPECT_EQ(platform::languageFromLocale(platform::messagesLocale()), "en");
}

TEST(SystemDescriptor, MissingOrBadFieldsKeepTheirDefaults) {
  struct Case {
    const char* text;
    const char* id;
    const char* version;
    // How many complaints the text should cause.
    std::size_t lines;
  };
  // Each field is judged by itself: with the id "../evil" the id falls back to "tovi", but version
  // "1" is kept. A missing or unknown field is silent, a bad one costs one line each (42 and true
  // give 2), and text that is no JSON object costs one line in all.
  const std::vector<Case> cases = {
      {R"({"id":"com.example.kids","versionNumber":"2.3.1"})", "com.example.kids", "2.3.1", 0},
      {R"({"versionNumber":"2.3.1"})", "tovi", "2.3.1", 0},
      {R"({"id":"kids"})", "kids", "0.0.0", 0},
      {R"({})", "tovi", "0.0.0", 0},
      {R"({"id":"kids","extra":[1,2]})", "kids", "0.0.0", 0},
      {R"({"id":42,"versionNumber":true})", "tovi", "0.0.0", 2},
      {R"({"id":"../evil","versionNumber":"1"})", "tovi", "1", 1},
      {R"({"id":"a/b"})", "tovi", "0.0.0", 1},
      {R"({"id":""})", "tovi", "0.0.0", 1},
      {R"({"id":"kids",)", "tovi", "0.0.0", 1},
      {"[]", "tovi", "0.0.0", 1},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines;
    auto d = platform::parseDescriptor(c.text, [&](const std::string& l) { lines.push_back(l); });
    EXPECT_EQ(d.id, c.id) << c.text;
    EXPECT_EQ(d.versionNumber, c.version) << c.text;
    EXPECT_EQ(lines.size(), c.lines) << c.text;
  }
}

class SystemDeviceTest : public SystemFixture {};

TEST_F(SystemDeviceTest, SettingsOverrideTheDeviceFacts) {
  spit(appDir / "application.json", R"({"id":"kids.app","versionNumber":"1.4.0"})");
  engine::SystemSettings settings;
  // Settings take a locale name, which goes through the same reduction: zh_CN.UTF-8 is read back
  // as zh-CN.
  settings.language = "zh_CN.UTF-8";
  settings.os = "Windows 10";
  // Lower case is accepted; the version string shows it in capitals.
  settings.platform = "and";
  settings.headlessScreenWidth = 1024;
  settings.headlessScreenHeight = 768;
  start(settings);
  EXPECT_EQ(engine::Device::language(), "zh-CN");
  EXPECT_EQ(engine::Device::os(), "Windows 10");
  EXPECT_EQ(engine::Device::version(), "AND 1.0");
  EXPECT_EQ(engine::Device::screenResolutionX(), 1024);
  EXPECT_EQ(engine::Device::screenResolutionY(), 768);
  EXPECT_EQ(engine::Device::applicationId(), "kids.app");
  EXPECT_EQ(engine::Device::versionNumber(), "1.4.0");
  // Valid overrides and a complete descriptor cause no complaint.
  EXPECT_TRUE(lines.empty());
}

TEST_F(SystemDeviceTest, WithoutOverridesTheSystemAnswers) {
  // The fixture's constructor wrote an empty descriptor, so it has to go before the services
  // start.
  std::filesystem::remove(appDir / "application.json");
  start();
  EXPECT_EQ(engine::Device::version(), "LNX 1.0");
  const std::string os = engine::Device::os();
  // rfind with position 0 matches only at the start, so this tests for a prefix.
  EXPECT_EQ(os.rfind("Linux ", 0), 0u) << os;
  // The cast is needed because isdigit is undefined for negative char values.
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(os.back()))) << os;
  // No headless size was set, so this is the default width.
  EXPECT_EQ(engine::Device::screenResolutionX(), 800);
  // The missing descriptor is told once and gives the defaults.
  EXPECT_EQ(engine::Device::applicationId(), "tovi");
  EXPECT_EQ(lines.size(), 1u);
}

TEST_F(SystemDeviceTest, InvalidOverridesAreToldAndIgnored) {
  engine::SystemSettings settings;
  settings.platform = "PSP";
  settings.language = "1234";
  start(settings);
  EXPECT_EQ(engine::Device::version(), "LNX 1.0");
  // The expected value is worked out from the environment, since the locale of the machine running
  // the test is not known.
  EXPECT_EQ(engine::Device::language(), platform::languageFromLocale(platform::messagesLocale()));
  // One line for each bad setting; the fixture's empty descriptor adds none.
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(SystemDeviceTest, StorageFolderDefaultsToTheXdgDataHomeAndTheDescriptorId) {
  spit(appDir / "application.json", R"({"id":"kids.app"})");
  ScopedEnv xdg("XDG_DATA_HOME", storageDir.path());
  // A fixed HOME makes the fallback path below predictable.
  ScopedEnv home("HOME", "/home/someone");
  engine::SystemSettings settings;
  settings.headless = true;
  settings.appDir = appDir.path();
  // Calls create directly because the fixture's start fills in an empty storageDir, which would
  // hide the default tested here.
  auto services = engine::SystemServices::create(settings, [](const std::string&) {});
  EXPECT_EQ(services->storageDirectory(), storageDir / "kids.app");
  xdg.set("relative/ignored");  // not absolute: ignored as the XDG rules say
  // The changed variable takes effect because each create works out the folder anew. The fallback
  // is .local/share under HOME, again with the descriptor's id as the last part.
  auto other = engine::SystemServices::create(settings, [](const std::string&) {});
  EXPECT_EQ(other->storageDirectory(), "/home/someone/.local/share/kids.app");
}

}  // namespace
