/*
 * Looks at the records themselves: a plain Res moving through its states, an ImageRes that decodes
 * a picture and a LibRes that loads a native module. A record reports COMPLETE only when its
 * content is ready for use, so callbacks can take the picture or create the module's classes
 * straight away. When the content is refused or cannot be used, the record ends in the Error
 * state, its queue reports IO_ERROR and the batch still finishes. The module tests need a module
 * built beforehand and are skipped without it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/code/Domain.h"
#include "engine/display/BitmapData.h"
#include "foundation/res/ImageRes.h"
#include "foundation/res/LibRes.h"
#include "foundation/res/Res.h"
#include "foundation/res/ResLoader.h"
#include "foundation/res/ResManager.h"
#include "foundation/util/CallLater.h"
#include "shell_res_support.h"

using namespace shell;
namespace fs = std::filesystem;

namespace {

class ResRecords : public restest::ResFixture {};

// Encodes a picture of one opaque colour, so no image file has to be supplied and checking a
// single pixel after decoding is enough.
std::string pngBytes(int width, int height) {
  engine::BitmapData picture(width, height, true, 0xFF3366CC);
  auto bytes = picture.encodePng();
  return std::string(bytes.begin(), bytes.end());
}

// The record is driven directly, without ResManager or a queue. START is sent inside startLoad, so
// listeners have to be added before that call. The attempt count goes from -1, not requested yet,
// to 0 for the first request.
TEST_F(ResRecords, NewRecordThenFirstRequestThenCompletion) {
  write("data.bin", "abc");
  auto res = engine::make<Res>("data.bin");
  EXPECT_EQ(res->numVisited(), 1);
  EXPECT_EQ(res->retired(), -1);
  EXPECT_EQ(res->state(), ResState::Idle);
  EXPECT_EQ(res->url(), "data.bin");
  EXPECT_EQ(res->extension(), ".bin");

  int starts = 0;
  bool done = false;
  res->addEventListener(ResEvent::START, [&](engine::Event&) { ++starts; });
  res->addEventListener(engine::Event::COMPLETE, [&](engine::Event&) { done = true; });
  res->startLoad();
  EXPECT_EQ(res->retired(), 0);
  EXPECT_EQ(res->state(), ResState::LoadInProgress);
  EXPECT_EQ(starts, 1);
  ASSERT_TRUE(runUntil([&] { return done; }));
  EXPECT_EQ(res->state(), ResState::LoadComplete);
  EXPECT_EQ(res->data(), "abc");
}

TEST_F(ResRecords, CompleteWithDataReportsOnTheNextTick) {
  auto res = engine::make<Res>("given");
  bool done = false;
  res->addEventListener(engine::Event::COMPLETE, [&](engine::Event&) { done = true; });
  // The bytes can be read at once, but COMPLETE waits for the next tick, so a listener added right
  // after this call would still hear it.
  res->complete("bytes");
  EXPECT_FALSE(done);
  EXPECT_EQ(res->data(), "bytes");
  rt.tick();
  EXPECT_TRUE(done);
  EXPECT_EQ(res->state(), ResState::LoadComplete);
}

TEST_F(ResRecords, ImageRecordReportsWithItsPictureDecoded) {
  write("pic.png", pngBytes(3, 2));
  std::shared_ptr<engine::BitmapData> seen;
  ResManager::getResAsync("pic.png", [&](const std::shared_ptr<Res>& res) {
    auto image = std::dynamic_pointer_cast<ImageRes>(res);
    // A failed assertion returns from this callback only. The picture then stays null, and the
    // wait below fails the test.
    ASSERT_TRUE(image);
    seen = image->bitmapData();
    EXPECT_EQ(res->state(), ResState::LoadComplete);
  });
  ASSERT_TRUE(runUntil([&] { return seen != nullptr; }));
  EXPECT_EQ(seen->width(), 3);
  EXPECT_EQ(seen->height(), 2);
  EXPECT_EQ(seen->getPixel32(1, 1), 0xFF3366CCu);
}

// Bytes that are not an image are never handed to the module loader, never
// complete, and free their queue slot so the batch can finish.
TEST_F(ResRecords, ImageRecordRefusesBytesThatAreNotAnImage) {
  // The content starts with the four bytes that mark an ELF binary, so it looks like code under an
  // image name. The literal is split because the E would otherwise be read as another hex digit of
  // the escape.
  write("fake.png",
        "\x7f"
        "ELF this is no picture");
  auto queue = ResLoader::getInstance("double");
  int batches = 0;
  std::vector<std::string> failed;
  queue->addEventListener(engine::Event::COMPLETE, [&](engine::Event&) { ++batches; });
  queue->addEventListener(engine::ErrorEvent::IO_ERROR, [&](engine::Event& e) {
    failed.push_back(static_cast<ResErrorEvent&>(e).res->path());
  });
  bool called = false;
  auto res = ResManager::getResAsync("fake.png", [&](const auto&) { called = true; });
  ASSERT_TRUE(runUntil([&] { return batches == 1; }));
  runFor(20);
  EXPECT_FALSE(called);
  EXPECT_EQ(res->state(), ResState::Error);
  EXPECT_EQ(failed, std::vector<std::string>{"fake.png"});
  EXPECT_EQ(count("ImageRes: fake.png is not an image"), 1) << console();
  EXPECT_EQ(ResManager::getRes("fake.png"), nullptr);
  EXPECT_EQ(engine::Runtime::current().rootDomain()->hasDefinition("MainA"), false);
}

// Puts a working copy of the built module inside the application directory, where code may be
// loaded from by a relative path.
class ResModules : public restest::ResFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because the application directory is used below.
    ResFixture::SetUp();
    fs::path built = fs::path(TOVI_FIXTURE_MODULE_DIR) / "FixtureA.so";
    // Skipping in SetUp also keeps the test body from running, so a missing module does not show
    // up as a failure.
    if (!fs::exists(built)) GTEST_SKIP() << "fixture module not built: " << built;
    fs::create_directories(app / "module");
    fs::copy_file(built, app / "module" / "FixtureA.so");
  }
};

TEST_F(ResModules, ModuleRecordReportsOnceItsClassesAreInTheRunningCodeSpace) {
  std::shared_ptr<LibRes> lib;
  bool creatable = false;
  ResManager::getResAsync("module/FixtureA.so", [&](const std::shared_ptr<Res>& res) {
    lib = std::dynamic_pointer_cast<LibRes>(res);
    // Checked inside the callback, because the classes must be usable at the moment the record
    // reports and not just some time later.
    creatable = rt.rootDomain()->hasDefinition("Widget") && rt.rootDomain()->create("Widget");
  });
  ASSERT_TRUE(runUntil([&] { return lib != nullptr; }));
  EXPECT_TRUE(creatable);
  EXPECT_EQ(lib->state(), ResState::LoadComplete);
  EXPECT_EQ(lib->linkageClass(), "MainA");
  ASSERT_TRUE(lib->content());
  EXPECT_EQ(lib->content()->className(), "MainA");
}

// Code comes only from files inside the application directory: a URL, an
// absolute path or a climb through ".." is refused without a request and
// never completes; the queue hears it and the batch still finishes.
TEST_F(ResModules, ModuleRecordRefusesCodeFromOutsideTheApplicationDirectory) {
  restest::HttpServer server;
  fs::path outside = app / ".." / "Outside.so";
  // A real, loadable module is placed one level above the application directory, so a refusal
  // cannot be put down to a missing or broken file. Overwriting keeps a copy left by an
  // interrupted run from making this step fail.
  fs::copy_file(app / "module" / "FixtureA.so", outside, fs::copy_options::overwrite_existing);
  const std::vector<std::string> paths = {
      server.url("/module/FixtureA.so"),
      "file://" + (app / "module" / "FixtureA.so").string(),
      (app / "module" / "FixtureA.so").string(),
      "../Outside.so",
      "module/../../Outside.so",
      "module\\..\\..\\Outside.so",
  };
  for (const auto& path : paths) {
    // The refusal line is expected exactly once for each path, so lines from the round before must
    // not be counted.
    rt.console().clear();
    auto queue = ResLoader::getInstance("double");
    int batches = 0;
    int failures = 0;
    queue->addEventListener(engine::Event::COMPLETE, [&](engine::Event&) { ++batches; });
    queue->addEventListener(engine::ErrorEvent::IO_ERROR, [&](engine::Event&) { ++failures; });
    bool called = false;
    auto res = ResManager::getResAsync(path, [&](const auto&) { called = true; });
    ASSERT_TRUE(std::dynamic_pointer_cast<LibRes>(res)) << path;
    EXPECT_TRUE(runUntil([&] { return batches == 1; })) << path;
    EXPECT_FALSE(called) << path;
    EXPECT_EQ(failures, 1) << path;
    EXPECT_EQ(count("LibRes: refused to load code from"), 1) << path << "\n" << console();
    EXPECT_FALSE(rt.rootDomain()->hasDefinition("Widget")) << path;
    ResManager::reset();
  }
  // The refusal comes before any request, so the server never hears of the module's URL.
  EXPECT_EQ(server.hits("/module/FixtureA.so"), 0);
  // The copy lies outside the application directory, so the test removes it itself.
  fs::remove(outside);
}

// Here the path is allowed and the bytes do arrive, but loading them as a module fails. That ends
// like a failed request: one IO_ERROR, the Error state and a finished batch.
TEST_F(ResModules, BytesThatDoNotLoadAsAModuleNeverComplete) {
  write("module/Broken.so", "plain text, no module");
  auto queue = ResLoader::getInstance("double");
  int batches = 0;
  int failures = 0;
  queue->addEventListener(engine::Event::COMPLETE, [&](engine::Event&) { ++batches; });
  queue->addEventListener(engine::ErrorEvent::IO_ERROR, [&](engine::Event&) { ++failures; });
  bool called = false;
  auto res = ResManager::getResAsync("module/Broken.so", [&](const auto&) { called = true; });
  ASSERT_TRUE(runUntil([&] { return batches == 1; }));
  EXPECT_FALSE(called);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(res->state(), ResState::Error);
  EXPECT_EQ(count("LibRes: module/Broken.so did not load as a module"), 1) << console();
}

// Code may come only from a relative path that names no scheme or drive and has no ".." segment.
// Dots within a name are fine, as in "a..b/c.so", and so are a "." segment and a query. "a/.." is
// refused even though it only leads back to the starting directory, and an empty path is refused
// as well.
TEST_F(ResModules, CodePathRule) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"frame02.so", true},
      {"module/Pannik.so", true},
      {"a/./b.so?v=2", true},
      {"a..b/c.so", true},
      {"", false},
      {"/etc/x.so", false},
      {"\\\\host\\x.so", false},
      {"C:\\x.so", false},
      {"http://h/x.so", false},
      {"file:///x.so", false},
      {"data:x", false},
      {"../x.so", false},
      {"a/../../x.so", false},
      {"a/..", false},
  };
  for (const auto& c : cases) EXPECT_EQ(LibRes::mayLoadCodeFrom(c.url), c.allowed) << c.url;
}

}  // namespace
