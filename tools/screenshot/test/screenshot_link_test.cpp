#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/display/BitmapData.h"
#include "engine/display/Stage.h"
#include "engine/net/NetworkService.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/SystemServices.h"
#include "shell/debug/Screenshot.h"
#include "shell/debug/ServerEvent.h"
#include "shell/debug/ServerMgr.h"
#include "tools/screenshot/ScreenshotTool.h"

// The app's debug link against the tool on the fixed port 52001, as a
// developer runs them. CTest keeps other users of the port away (lock
// "port52001").
TEST(ScreenshotToolAndLink, TheAppAnswersTheToolOnTheDefaultPort) {
  namespace fs = std::filesystem;
  std::string tmpl = (fs::temp_directory_path() / "tovi-shotlink-XXXXXX").string();
  ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
  const fs::path dir = tmpl;
  std::ofstream(dir / "ip.txt") << "";

  std::ostringstream log;
  screenshot::ScreenshotTool tool({52001, dir.string(), 1, 10}, log);
  std::string error;
  if (!tool.listen(&error)) {
    fs::remove_all(dir);
    GTEST_SKIP() << error;
  }
  std::atomic<bool> done{false};
  std::thread server([&] {
    tool.run();
    done = true;
  });

  {
    engine::RuntimeOptions o;
    o.echoConsole = false;
    o.stageWidth = 40;
    o.stageHeight = 30;
    engine::Runtime rt(o);
    engine::NetworkService net(rt, "");
    engine::SystemSettings settings;
    settings.headless = true;
    settings.appDir = dir.string();
    settings.storageDir = dir.string();
    auto services = engine::SystemServices::create(settings, [](const std::string&) {});
    engine::SystemServices::Installation installed(*services);

    shell::ServerMgr::resetInstance();
    auto link = shell::ServerMgr::getInstance();
    link->addEventListener(shell::ServerEvent::PHOTO, [&](engine::Event&) {
      shell::sendScreenshot(*link, "com.example.tovi", [&] {
        engine::BitmapData picture(40, 30, false, 0xFF00FF00);
        return picture.encodePng();
      });
    });
    for (int i = 0; i < 8000 && !done; ++i) {
      net.poll();
      rt.tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    shell::ServerMgr::resetInstance();
  }
  server.join();

  ASSERT_EQ(tool.saved().size(), 1u) << log.str();
  EXPECT_EQ(fs::path(tool.saved()[0]).filename(), "com.example.tovi-1.png");
  std::ifstream in(tool.saved()[0], std::ios::binary);
  std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), {});
  auto decoded = engine::BitmapData::decode(png);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->width(), 40);
  EXPECT_EQ(decoded->getPixel(3, 3), 0x00FF00u);
  fs::remove_all(dir);
}
