#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/display/BitmapData.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/net/NetworkService.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/SystemServices.h"
#include "shell/debug/Screenshot.h"
#include "shell/debug/ServerEvent.h"
#include "shell/debug/ServerMgr.h"
#include "shell_debug_loopback.h"
#include "support/Headless.h"

using debugtest::frame;
using debugtest::Listener;
using debugtest::utf;
using shell::ServerEvent;
using shell::ServerMgr;

namespace {

engine::RuntimeOptions quiet() {
  auto o = support::quietOptions();
  o.stageWidth = 64;
  o.stageHeight = 48;
  return o;
}

class DebugLink : public ::testing::Test {
 protected:
  DebugLink() : net_(runtime_, "") {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tovi-link-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    appDir_ = tmpl;
    engine::SystemSettings settings;
    settings.headless = true;
    settings.appDir = appDir_;
    settings.storageDir = appDir_;
    services_ = engine::SystemServices::create(settings, [](const std::string&) {});
    installation_ = std::make_unique<engine::SystemServices::Installation>(*services_);
    ServerMgr::resetInstance();
  }
  ~DebugLink() override {
    ServerMgr::resetInstance();
    installation_.reset();
    services_.reset();
    std::error_code ec;
    std::filesystem::remove_all(appDir_, ec);
  }

  void writeMarker() { std::ofstream(appDir_ + "/ip.txt") << "ignored"; }

  template <class Done>
  bool runUntil(Done done, int maxTries = 60000) {
    for (int i = 0; i < maxTries && !done(); ++i) {
      net_.poll();
      runtime_.tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  std::string console() { return runtime_.console().text(); }

  engine::Runtime runtime_{quiet()};
  engine::NetworkService net_;
  std::string appDir_;
  std::unique_ptr<engine::SystemServices> services_;
  std::unique_ptr<engine::SystemServices::Installation> installation_;
};

std::vector<std::uint8_t> stagePng() {
  auto& stage = engine::Runtime::current().stage();
  engine::BitmapData picture(stage.stageWidth(), stage.stageHeight(), false, 0xFFFFFFFF);
  picture.draw(stage);
  return picture.encodePng();
}

}  // namespace

// The tool sends "photo" split inside its header, then a burst holding an
// unknown command, a frame of another type and a second "photo"; each photo
// is answered with a type-2 frame of the app id and a PNG of the stage.
TEST_F(DebugLink, PhotoCommandsAreAnsweredWithScreenshots) {
  std::vector<std::pair<int, std::string>> received;
  std::atomic<bool> done{false};
  // The tool keeps the link open until the test has looked at it.
  std::atomic<bool> checked{false};
  Listener tool([&](int fd) {
    const std::string photo = frame(1, utf("photo"));
    for (std::size_t i = 0; i < photo.size(); i += 3) {
      Listener::sendAll(fd, photo.substr(i, 3));
      Listener::pause(20);
    }
    received.push_back(Listener::readFrame(fd));
    Listener::sendAll(
        fd, frame(1, utf("video")) + frame(3, std::string(70000, 'q')) + frame(1, "") + photo);
    received.push_back(Listener::readFrame(fd));
    done = true;
    for (int i = 0; i < 60000 && !checked; ++i) Listener::pause(1);
  });
  writeMarker();
  auto link = ServerMgr::getInstance(tool.port());
  int photos = 0;
  link->addEventListener(ServerEvent::PHOTO, [&](engine::Event& e) {
    EXPECT_NE(dynamic_cast<ServerEvent*>(&e), nullptr);
    ++photos;
    shell::sendScreenshot(*link, "com.example.tovi", stagePng);
  });
  auto box = engine::make<engine::Sprite>();
  box->graphics().beginFill(0xFF0000);
  box->graphics().drawRect(0, 0, 10, 10);
  runtime_.stage().addChild(box);

  ASSERT_TRUE(runUntil([&] { return done.load(); }));
  EXPECT_EQ(photos, 2);
  EXPECT_TRUE(link->connected());
  EXPECT_EQ(link->pending(), ServerMgr::OPCODE);
  checked = true;
  ASSERT_EQ(received.size(), 2u);
  for (const auto& [type, body] : received) {
    EXPECT_EQ(type, 2);
    const std::string id = utf("com.example.tovi");
    ASSERT_GT(body.size(), id.size() + 8);
    EXPECT_EQ(body.substr(0, id.size()), id);
    std::vector<std::uint8_t> png(body.begin() + static_cast<long>(id.size()), body.end());
    auto decoded = engine::BitmapData::decode(png);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width(), 64);
    EXPECT_EQ(decoded->getPixel(5, 5), 0xFF0000u);
  }
  EXPECT_NE(console().find("take a photo"), std::string::npos);
  EXPECT_NE(console().find("length of body: "), std::string::npos);
}

// A burst of photo commands is not a burst of screenshots: one waits to be
// taken on the loop's next turn, the others are dropped with a line.
TEST_F(DebugLink, PhotoCommandsThatComeWhileOneWaitsAreDropped) {
  std::atomic<bool> done{false};
  std::vector<std::pair<int, std::string>> received;
  Listener tool([&](int fd) {
    const std::string photo = frame(1, utf("photo"));
    Listener::sendAll(fd, photo + photo + photo);
    received.push_back(Listener::readFrame(fd));
    done = true;
  });
  writeMarker();
  auto link = ServerMgr::getInstance(tool.port());
  int photos = 0;
  link->addEventListener(ServerEvent::PHOTO, [&](engine::Event&) {
    ++photos;
    EXPECT_FALSE(link->photoPending());
    shell::sendScreenshot(*link, "com.example.tovi", stagePng);
  });
  ASSERT_TRUE(runUntil([&] { return done.load(); }));
  runUntil([] { return false; }, 30);
  EXPECT_EQ(photos, 1);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].first, 2);
  EXPECT_NE(console().find("debug link: dropped 2 photo command(s) that came while a photo was "
                           "waiting"),
            std::string::npos)
      << console();
}

TEST_F(DebugLink, WithoutAToolNothingIsSentAndNothingFails) {
  writeMarker();
  auto link = ServerMgr::getInstance(debugtest::closedPort());
  ASSERT_TRUE(runUntil([&] { return net_.openSockets() == 0; }));
  runtime_.ticks(3);
  EXPECT_FALSE(link->connected());
  link->save({1, 2, 3});
  shell::sendScreenshot(*link, "id", stagePng);
  runtime_.ticks(3);
  EXPECT_EQ(console().find("Error"), std::string::npos) << console();
  // No second attempt.
  EXPECT_EQ(net_.openSockets(), 0u);
  EXPECT_EQ(ServerMgr::getInstance().get(), link.get());
}

TEST_F(DebugLink, WithoutTheMarkerNoConnectionIsMade) {
  auto link = ServerMgr::getInstance(debugtest::closedPort());
  EXPECT_EQ(net_.openSockets(), 0u);
  EXPECT_FALSE(link->connected());
  EXPECT_EQ(console(), "");
}

TEST(DebugScreenshot, BodyIsTheIdThenThePicture) {
  auto body = shell::screenshotBody("ab", {0x89, 'P'});
  ASSERT_TRUE(body);
  EXPECT_EQ(*body, (std::vector<std::uint8_t>{0, 2, 'a', 'b', 0x89, 'P'}));
  EXPECT_FALSE(shell::screenshotBody(std::string(70000, 'x'), {1}));
}
