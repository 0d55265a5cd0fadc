/*
 * Checks which URLs URLLoader may read from an application directory on disk, and how it reports
 * the ones it refuses. SetUp builds a small directory tree for each test, and the tests that need
 * a NetworkService create it themselves on the app folder, since one test has to run without any.
 * Events are collected in a LoaderLog while runUntil drives the service and the runtime.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/net/URLLoader.h"
#include "net_loop.h"
#include "support/Headless.h"

using namespace engine;
using nettest::LoaderLog;
using nettest::runUntil;

namespace fs = std::filesystem;

namespace {

// An application directory with one data file, a secret beside it and a
// link from inside to the secret.
class NetLocal : public ::testing::Test {
 protected:
  void SetUp() override {
    // Naming the directory after the test keeps tests apart when they run in parallel, and
    // removing it first clears what an aborted run left behind.
    root_ = fs::path(::testing::TempDir()) /
            ("net_local_" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "app" / "data");
    // The content is 12 bytes: "level one", a newline and two control bytes. The progress and size
    // checks below depend on that count, and binary mode keeps the newline a single byte.
    std::ofstream(root_ / "app" / "data" / "level.txt", std::ios::binary) << "level one\n\x01\x02";
    std::ofstream(root_ / "secret.txt") << "secret";
    fs::create_symlink(root_ / "secret.txt", root_ / "app" / "data" / "link.txt");
  }
  void TearDown() override { fs::remove_all(root_); }

  LoaderLog load(NetworkService& net, const std::string& url, std::string* data = nullptr) {
    auto loader = make<URLLoader>();
    LoaderLog log;
    log.listen(*loader);
    loader->load(URLRequest(url));
    EXPECT_TRUE(runUntil(rt_, net, [&] { return log.finished; })) << url;
    if (data) *data = loader->data();
    return log;
  }

  fs::path root_;
  Runtime rt_{support::quietOptions()};
};

TEST_F(NetLocal, RelativePathReadsFromTheAppDirectory) {
  NetworkService net(rt_, (root_ / "app").string());
  // The second form reaches the same file only if "." is resolved and the query is dropped before
  // the path is looked up.
  for (const char* url : {"data/level.txt", "data/./level.txt?v=3"}) {
    std::string data;
    LoaderLog log = load(net, url, &data);
    EXPECT_EQ(data, std::string("level one\n\x01\x02")) << url;
    EXPECT_EQ(log.lines, (std::vector<std::string>{"open", "progress 12/12", "complete"})) << url;
  }
}

TEST_F(NetLocal, AFilePastTheRequestsBoundIsRefusedUnread) {
  NetworkService net(rt_, (root_ / "app").string());
  // The file has 12 bytes, so 12 is the largest bound that must fail to stop it and 11 the first
  // that refuses it. The refusal comes without an open event.
  for (std::uint64_t bound : {11u, 12u}) {
    URLRequest request("data/level.txt");
    request.maxBytes = bound;
    auto loader = make<URLLoader>();
    LoaderLog log;
    log.listen(*loader);
    loader->load(request);
    ASSERT_TRUE(runUntil(rt_, net, [&] { return log.finished; }));
    if (bound == 12u) {
      EXPECT_EQ(log.milestones().back(), "complete");
    } else {
      EXPECT_EQ(log.lines, (std::vector<std::string>{
                               "ioError Error #2032: Stream Error. URL: data/level.txt (file of "
                               "12 bytes, larger than 11)"}));
    }
  }
}

TEST_F(NetLocal, MissingFileAndRefusedSchemesOrPaths) {
  NetworkService net(rt_, (root_ / "app").string());
  struct Case {
    std::string url;
    std::string type;
  };
  // A missing file and a directory are plain I/O errors. Anything leading out of the app directory
  // is a security error, whether by "..", through the link or as an absolute path. A file: URL is
  // refused in either letter case, even when it names a file inside.
  const std::vector<Case> cases = {
      {"data/missing.txt", ErrorEvent::IO_ERROR},
      {"data", ErrorEvent::IO_ERROR},
      {"../secret.txt", ErrorEvent::SECURITY_ERROR},
      {"data/../../secret.txt", ErrorEvent::SECURITY_ERROR},
      {"data/link.txt", ErrorEvent::SECURITY_ERROR},
      {(root_ / "secret.txt").string(), ErrorEvent::SECURITY_ERROR},
      {"file://" + (root_ / "app" / "data" / "level.txt").string(), ErrorEvent::SECURITY_ERROR},
      {"FILE:data/level.txt", ErrorEvent::SECURITY_ERROR},
      {"ftp://127.0.0.1/level.txt", ErrorEvent::SECURITY_ERROR},
  };
  for (auto& c : cases) {
    LoaderLog log = load(net, c.url);
    ASSERT_EQ(log.lines.size(), 1u) << c.url;
    // The trailing space makes the whole event type match, not just its beginning.
    EXPECT_EQ(log.lines[0].rfind(c.type + " ", 0), 0u) << c.url << ": " << log.lines[0];
    EXPECT_NE(log.lines[0].find(c.url), std::string::npos) << log.lines[0];
    EXPECT_EQ(log.errorID, c.type == ErrorEvent::IO_ERROR ? 2032 : 2048) << c.url;
  }
}

TEST_F(NetLocal, WithoutAServiceALoadFailsAsAnEvent) {
  auto loader = make<URLLoader>();
  LoaderLog log;
  log.listen(*loader);
  loader->load(URLRequest("data/level.txt"));
  // Listeners may rely on load() returning before the first event; the failure is delivered by the
  // next tick.
  EXPECT_TRUE(log.lines.empty()) << "nothing is sent from inside load()";
  rt_.tick();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"ioError Error #2032: Stream Error. URL: "
                                                 "data/level.txt (no network service)"}));
}

TEST_F(NetLocal, RejectsAnUnknownMethodOrFormat) {
  NetworkService net(rt_, (root_ / "app").string());
  auto loader = make<URLLoader>();
  URLRequest request("data/level.txt");
  request.method = "DELETE";
  // Bad arguments are the caller's mistake and throw straight from the call instead of arriving as
  // an event. The count at the end shows that the rejected load was not left registered.
  EXPECT_THROW(loader->load(request), std::invalid_argument);
  EXPECT_THROW(loader->setDataFormat("variables"), std::invalid_argument);
  EXPECT_EQ(net.runningLoads(), 0u);
}

}  // namespace
