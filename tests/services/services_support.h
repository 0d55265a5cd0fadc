/*
 * Runs service code without a window, network or real advert libraries, and lets a test look at
 * what that code did. The fixture's SetUp makes an empty directory, installs headless system
 * services on it, resets the static state and swaps in the fake networks; TearDown undoes this in
 * roughly the reverse order. A test then calls the services, hands a ScriptedAdManager its
 * configuration as JSON, moves time on with ticks(), and reads the fakes' records, the console or
 * the files in dir_.
 */
#pragma once

// Shared by the services' tests: a headless runtime and system services, the
// class-wide state of the services reset around each test, and scriptable
// advert networks that record their calls and raise events on request.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/BitmapData.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/SystemServices.h"
#include "foundation/config/GameInfo.h"
#include "foundation/platform/SystemUtil.h"
#include "foundation/res/ResManager.h"
#include "services/ad/AdManager.h"
#include "services/ad/AdNetworks.h"
#include "support/Headless.h"

namespace servicestest {

// The test sets supported and ready to choose the answers; calls keeps the text of calls in order,
// while removals and shown interstitials are only counted. The two banner offsets are left out of
// the text.
class FakeAdMob : public services::AdMobExtension {
 public:
  bool supported = true;
  bool ready = false;
  std::vector<std::string> calls;
  int loads = 0, shows = 0, removes = 0;
  bool isSupported() override { return supported; }
  void init(const std::string& key) override { calls.push_back("init " + key); }
  void showBanner(const std::string& type, const std::string& h, const std::string& v, double,
                  double) override {
    calls.push_back("banner " + type + " " + h + " " + v);
  }
  void removeBanner() override { ++removes; }
  void loadInterstitial(const std::string& key, bool show) override {
    ++loads;
    calls.push_back("load " + key + (show ? " show" : ""));
  }
  bool isInterstitialReady() override { return ready; }
  void showInterstitial() override {
    ++shows;
    // Showing uses up the loaded advert, so a test must set ready again before the next one.
    ready = false;
  }
  void raise(const char* type) {
    engine::Event e(type);
    dispatchEvent(e);
  }
};

// Unlike FakeAdMob, ready stays as the test set it after an interstitial is shown, and hiding the
// banner is recorded in calls.
class FakeBaidu : public services::BaiduExtension {
 public:
  bool supported = true;
  bool ready = false;
  std::vector<std::string> calls;
  int shows = 0, videos = 0;
  bool isSupported() override { return supported; }
  void setKeys(const std::string& key) override { calls.push_back("keys " + key); }
  void showBanner(const std::string& size, const std::string& pos) override {
    calls.push_back("banner " + size + " " + pos);
  }
  void hideBanner() override { calls.push_back("hide"); }
  void loadInterstitial(const std::string& key) override { calls.push_back("load " + key); }
  void loadVideo() override { calls.push_back("video"); }
  bool isInterstitialReady() override { return ready; }
  void showInterstitial() override { ++shows; }
  void showVideo(int mode, double, double, double w, double h) override {
    ++videos;
    // The position is dropped and the size cut to whole numbers: mode 1 at 320.0 by 240.0 gives
    // "show video 1 320x240".
    calls.push_back("show video " + std::to_string(mode) + " " + std::to_string(int(w)) + "x" +
                    std::to_string(int(h)));
  }
};

class FakeBaitong : public services::BaitongExtension {
 public:
  bool supported = true;
  std::vector<std::string> calls;
  bool isSupported() override { return supported; }
  void showBanner(const std::string& pos) override { calls.push_back("banner " + pos); }
  void showMoreApps() override { calls.push_back("more apps"); }
};

// A manager whose configuration the test hands over instead of a server.
class ScriptedAdManager : public services::AdManager {
 public:
  using AdManager::AdManager;
  // Takes the text of a whole server answer, such as answer() builds, and applies it at once.
  // Malformed JSON throws from parse() before the manager is touched.
  void deliver(const std::string& json) { applyConfig(nlohmann::json::parse(json)); }

 protected:
  // Does nothing, so the configuration stays unset until deliver() is called.
  void loadConfig() override {}
};

// The language and platform are fixed by the constructor because SetUp needs them to create the
// system services. A test may call TearDown and SetUp again to start afresh within its own body.
class ServicesFixture : public ::testing::Test {
 protected:
  explicit ServicesFixture(std::string language = "en", std::string platform = "")
      : language_(std::move(language)), platform_(std::move(platform)) {}

  void SetUp() override {
    rt.console().clear();
    engine::SystemSettings settings;
    settings.headless = true;
    dir_ = std::filesystem::temp_directory_path() /
           ("tovi-services-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Emptied before use, since files left by an aborted run would change results such as the next
    // free photo number.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    settings.appDir = dir_.string();
    settings.storageDir = dir_.string();
    settings.language = language_;
    settings.platform = platform_;
    services_ = engine::SystemServices::create(settings, [](const std::string&) {});
    installed_ = std::make_unique<engine::SystemServices::Installation>(*services_);
    shell::SystemUtil::reset();
    shell::GameInfo::reset();
    shell::ResManager::reset();
    services::AdManager::reset();
    auto& nets = services::AdNetworks::current();
    // A copy of the whole set, made before the fakes replace its members, so that TearDown can
    // assign it back.
    saved_ = nets;
    nets.admob = admob = engine::make<FakeAdMob>();
    nets.baidu = baidu = engine::make<FakeBaidu>();
    nets.baitong = baitong = engine::make<FakeBaitong>();
  }

  void TearDown() override {
    rt.stage().removeChildren();
    services::AdNetworks::current() = saved_;
    services::AdManager::reset();
    shell::ResManager::reset();
    shell::GameInfo::reset();
    shell::SystemUtil::reset();
    // The installation refers to the services object, so it has to go first.
    installed_.reset();
    services_.reset();
    std::filesystem::remove_all(dir_);
  }

  void ticks(int n) {
    for (int i = 0; i < n; ++i) rt.tick();
  }
  // An empty id stands for the id GameInfo gives for the current language. The manager is filed
  // with AdManager, so that the services find it, and put on the stage, which TearDown empties.
  std::shared_ptr<ScriptedAdManager> manager(const std::string& id = "") {
    auto m = engine::make<ScriptedAdManager>(id.empty() ? shell::GameInfo::managedID() : id);
    services::AdManager::file(m);
    rt.stage().addChild(m);
    return m;
  }
  // Searches everything written since the console was last cleared, so an earlier line also
  // counts.
  bool consoleHas(const std::string& text) {
    return rt.console().text().find(text) != std::string::npos;
  }

  // Belongs to the fixture object and outlives a repeated SetUp, which is why SetUp clears its
  // console.
  engine::Runtime rt{support::quietOptions()};
  std::shared_ptr<FakeAdMob> admob;
  std::shared_ptr<FakeBaidu> baidu;
  std::shared_ptr<FakeBaitong> baitong;
  std::filesystem::path dir_;

 private:
  std::string language_;
  std::string platform_;
  std::unique_ptr<engine::SystemServices> services_;
  std::unique_ptr<engine::SystemServices::Installation> installed_;
  services::AdNetworks saved_;
};

// Writes a picture as a PNG file.
inline void writePng(const std::filesystem::path& path, const engine::BitmapData& picture) {
  auto png = picture.encodePng();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// An answer with one row per network; `admobRow` and `baiduRow` are the rows' JSON bodies.
inline std::string answer(const std::string& admobRow, const std::string& baiduRow = "") {
  // The rows are passed without their outer braces: "a":1 becomes {"adtype":"ADMOB","a":1}. The
  // ADMOB row is there even for an empty body, the BAIDU row only when one is given.
  std::string rows = "{\"adtype\":\"ADMOB\"" + (admobRow.empty() ? "" : "," + admobRow) + "}";
  if (!baiduRow.empty()) rows += ",{\"adtype\":\"BAIDU\"," + baiduRow + "}";
  return "{\"errorCode\":0,\"result\":[" + rows + "]}";
}

}  // namespace servicestest
