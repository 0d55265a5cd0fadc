// The launch counter over four launches sharing one store, against a loopback
// analytics endpoint; and screen views.

#include <httplib.h>

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/net/NetworkService.h"
#include "engine/system/SharedObject.h"
#include "services/ServiceSettings.h"
#include "services/misc/SimpleAnalysis.h"
#include "services/misc/Tracker.h"
#include "services_support.h"
#include "support/ServerThread.h"

namespace {

using servicestest::ServicesFixture;

// Checks the launch counter end to end: each launch makes a new counter that posts to a local HTTP
// server, which records the request and gives the next scripted answer. The test thread polls the
// network service until the console shows the answer handled, then reads the counts back from the
// shared object. That stored object links one launch to the next, so the order of the answers
// decides what later posts carry. One test uses no server and follows screen views to the console
// and a file.
class Endpoint {
 public:
  explicit Endpoint(std::vector<std::pair<int, std::string>> answers)
      : answers_(std::move(answers)) {
    server_.Post("/ad/analysis.php", [this](const httplib::Request& req, httplib::Response& res) {
      // The handler runs on the server's thread while the test thread asks for count(), so both
      // take the lock.
      std::lock_guard lock(mutex_);
      posts.push_back(req.get_param_value("appID") + " " + req.get_param_value("newUser") + " " +
                      req.get_param_value("cachePlayTimes"));
      // The post just recorded picks its own answer: the first takes index 0, and posts beyond the
      // list repeat the last one. The list must hold at least one answer.
      auto [status, body] = answers_[std::min(posts.size() - 1, answers_.size() - 1)];
      res.status = status;
      res.set_content(body, "text/plain");
    });
    server_.set_keep_alive_max_count(1);  // so stopping never waits on an idle connection
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_.emplace(server_);
  }
  // Stopped first: the handler uses the members below.
  ~Endpoint() { thread_.reset(); }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::size_t count() {
    std::lock_guard lock(mutex_);
    return posts.size();
  }
  std::vector<std::string> posts;

 private:
  std::vector<std::pair<int, std::string>> answers_;
  httplib::Server server_;
  // Declared before mutex_, so the default order of destruction would end the mutex first, while a
  // request could still be served; the destructor therefore empties this by hand.
  std::optional<testsupport::ServerThread<httplib::Server>> thread_;
  std::mutex mutex_;
  int port_ = 0;
};

class Launches : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    net = std::make_unique<engine::NetworkService>(rt, dir_.string());
  }
  void TearDown() override {
    net.reset();
    services::ServiceSettings::reset();
    ServicesFixture::TearDown();
  }
  // One launch: a fresh counter posts, and the answer is handled.
  void launch(Endpoint& endpoint) {
    std::size_t before = endpoint.count();
    auto counter = engine::make<services::SimpleAnalysis>();
    counter->setAnalytics("2083", "2083.analysis");
    auto answered = [&] { return consoleLines() > handled_; };
    // Waits for both the post and a new console line, since a recorded post may not have been
    // handled yet. After 3000 polls it goes on without failing; the caller's expectations then
    // show what is missing.
    for (int i = 0; i < 3000 && !(endpoint.count() > before && answered()); ++i) {
      net->poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    handled_ = consoleLines();
  }
  int consoleLines() {
    const std::string& t = rt.console().text();
    int n = 0;
    for (const char* mark : {"统计发送成功：", "统计发送失败："})
      for (auto at = t.find(mark); at != std::string::npos; at = t.find(mark, at + 1)) ++n;
    return n;
  }
  std::string stored() {
    auto so = engine::SharedObject::getLocal("com.qedo2083.analysis2083");
    return std::string(so->getBool("newUser") ? "true" : "false") + "," +
           std::to_string(so->getInt("cachePlayTimes")) + "," +
           std::to_string(so->getInt("playTimes"));
  }
  std::unique_ptr<engine::NetworkService> net;
  int handled_ = 0;
};

// An answer of 1 clears the carried count; the 500 and the 0 leave it. So the posts carry 1, 1, 2
// and 3, while playTimes rises by one at every launch whatever the answer.
TEST_F(Launches, CountsCarryOverUntilAcknowledged) {
  Endpoint endpoint({{200, "1"}, {500, "oops"}, {200, "0"}, {200, "1"}});
  services::ServiceSettings::publisherHost() = endpoint.base();
  std::vector<std::string> afterEach;
  for (int i = 0; i < 4; ++i) {
    launch(endpoint);
    afterEach.push_back(stored());
  }
  EXPECT_EQ(endpoint.posts, (std::vector<std::string>{"2083 true 1", "2083 false 1", "2083 false 2",
                                                      "2083 false 3"}));
  EXPECT_EQ(afterEach,
            (std::vector<std::string>{"false,0,1", "false,1,2", "false,2,3", "false,0,4"}));
  EXPECT_TRUE(consoleHas("统计发送失败："));
  EXPECT_TRUE(consoleHas("统计发送成功：0"));
}

// Without newUser the seeded 5 and 9 are dropped and counting starts again at 1. Empty, abc and -2
// clear nothing, but a 3 with spaces around it does, so the cached count goes 1, 2, 3, 0.
TEST_F(Launches, AStoreWithoutNewUserCountsAsNewAndOddAnswersChangeNothing) {
  {
    auto so = engine::SharedObject::getLocal("com.qedo2083.analysis2083");
    so->data()["cachePlayTimes"] = 5;
    so->data()["playTimes"] = 9;
    so->flush();
  }
  Endpoint endpoint({{200, ""}, {200, "abc"}, {200, "-2"}, {200, " 3 "}});
  services::ServiceSettings::publisherHost() = endpoint.base();
  std::vector<std::string> afterEach;
  for (int i = 0; i < 4; ++i) {
    launch(endpoint);
    afterEach.push_back(stored());
  }
  EXPECT_EQ(endpoint.posts.front(), "2083 true 1");
  EXPECT_EQ(afterEach,
            (std::vector<std::string>{"true,1,1", "false,2,2", "false,3,3", "false,0,4"}));
}

// The counts are 32-bit: at their largest, a launch leaves them there.
TEST_F(Launches, CountsAtTheirLargestStayThere) {
  {
    auto so = engine::SharedObject::getLocal("com.qedo2083.analysis2083");
    so->data()["newUser"] = false;
    so->data()["cachePlayTimes"] = 2147483647;
    so->data()["playTimes"] = 2147483647;
    so->flush();
  }
  // The answer is 0 because a positive one would clear the cached count and hide that it stayed at
  // its limit.
  Endpoint endpoint({{200, "0"}});
  services::ServiceSettings::publisherHost() = endpoint.base();
  launch(endpoint);
  EXPECT_EQ(endpoint.posts, (std::vector<std::string>{"2083 false 2147483647"}));
  EXPECT_EQ(stored(), "false,2147483647,2147483647");
}

// An answer just past the service's bound fails that post alone (the counts
// are carried over); a long one within it is written as one shortened line
// that gives its length.
TEST_F(Launches, AnswerPastTheBoundFailsAndALongOneIsShortenedOnTheConsole) {
  Endpoint endpoint({{200, std::string(services::kMaxServiceAnswerBytes + 1, '7')},
                     {200, std::string(20000, '0')}});
  services::ServiceSettings::publisherHost() = endpoint.base();
  launch(endpoint);
  EXPECT_TRUE(consoleHas("统计发送失败：Error #2032: Stream Error. URL: " + endpoint.base() +
                         "/ad/analysis.php (answer larger than 1048576 bytes)"))
      << rt.console().text().substr(0, 2000);
  EXPECT_EQ(stored(), "true,1,1");
  launch(endpoint);
  const std::string& text = rt.console().text();
  auto at = text.find("统计发送成功：");
  ASSERT_NE(at, std::string::npos);
  std::string line = text.substr(at, text.find('\n', at) - at);
  EXPECT_LE(line.size(), engine::Console::kMaxLine + 40);
  // 20021 is the 20000 zeros plus the 21 bytes that the seven-character prefix takes in UTF-8.
  EXPECT_NE(line.find("0000... (20021 bytes in all)"), std::string::npos) << line.substr(8000);
  // The long run of zeros still acknowledges nothing, so the cached count goes on to 2.
  EXPECT_EQ(stored(), "false,2,2");
}

TEST_F(ServicesFixture, ViewsReachTheTrackerOnlyOnceItIsSetUp) {
  services::Tracker::reset();
  services::Tracker::trackView("early");
  services::Tracker::initialize("UA-1");
  services::Tracker::trackView("gameload");
  services::Tracker::reset();
  EXPECT_TRUE(consoleHas("[GA]:early"));
  EXPECT_TRUE(consoleHas("[GA]:gameload"));
  std::ifstream in(dir_ / "analytics-views.txt");
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Both views reach the console, but the one tracked before initialize() is neither written nor
  // kept for later, so the file holds a single line.
  EXPECT_EQ(all, "UA-1 gameload\n");
}

}  // namespace
