/*
 * Runs URLLoader against a real HTTP server on the loopback interface and checks the events and
 * data that come out. SetUp starts the server on a second thread for each test, while the test's
 * own thread drives the runtime and network service, mostly through runUntil. Many tests go
 * through load(), which records a loader's events in a LoaderLog and returns that log together
 * with the body. The handlers share state with the test thread: release_ is atomic and ends the
 * waiting handlers, and the recorded form fields are guarded by mutex_.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/URLLoader.h"
#include "net_loop.h"
#include "support/Headless.h"
#include "support/ServerThread.h"

using namespace engine;
using nettest::LoaderLog;
using nettest::runUntil;

namespace {

using Clock = std::chrono::steady_clock;

// A loopback HTTP server on a free port, run on its own thread for one test.
class NetHttp : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("Hello, loopback", "text/plain");
    });
    // httplib puts query parameters and urlencoded body fields alike into req.params, so one
    // handler serves both methods. Clearing first keeps the fields of the POST round from
    // satisfying the GET round.
    auto record = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      received_.clear();
      for (auto& [name, value] : req.params) received_[name] = value;
      contentType_ = req.get_header_value("Content-Type");
      res.set_content("ok", "text/plain");
    };
    server_.Post("/form", record);
    server_.Get("/form", record);
    server_.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_content("no such thing", "text/plain");
    });
    server_.Get("/pieces", [](const httplib::Request&, httplib::Response& res) {
      // Chunked transfer announces no length, so the loader has no total to report. The 60 ms
      // pause after each piece is far longer than a polling round of about 1 ms, which lets the
      // client see the body grow.
      res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        for (const char* piece : {"first-", "second-", "third"}) {
          sink.write(piece, std::strlen(piece));
          std::this_thread::sleep_for(std::chrono::milliseconds(60));
        }
        sink.done();
        return true;
      });
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // The deadline ends the handler even if release_ stays false. It has to remain well above
      // the 1500 ms that TimeLimitCutsASlowAnswer allows, or that test could no longer tell a cut
      // from a finished answer.
      auto until = Clock::now() + std::chrono::seconds(3);
      while (!release_ && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      res.set_content("late", "text/plain");
    });
    // A body that never ends (until the test is over).
    server_.Get("/endless", [this](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
        std::string piece(4096, 'x');
        // Stops on release_ or once the client has gone, so a load cut at its bound does not leave
        // this handler writing until the end of the test.
        while (!release_ && sink.is_writable())
          if (!sink.write(piece.data(), piece.size())) break;
        sink.done();
        return true;
      });
    });
    // A body of N bytes with its length announced.
    server_.Get(R"(/sized/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(std::string(std::stoul(req.matches[1]), 'y'), "text/plain");
    });
    server_.Get("/hop", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("/hello");
    });
    server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/hostname");
    });

    // One request per connection, so stop() need not wait out idle keep-alives.
    server_.set_keep_alive_max_count(1);
    // Binding here, before the thread starts, makes the port known to url(). On failure the
    // assertion leaves SetUp with thread_ still empty, and TearDown then has nothing to stop.
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_.emplace(server_);
  }

  void TearDown() override {
    // Must come before the reset: a handler still waiting in /slow or writing in /endless would
    // otherwise hold up the server's shutdown.
    release_ = true;
    thread_.reset();
  }

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  // Loads `request` with a fresh loader and runs the loop until it finishes.
  LoaderLog load(const URLRequest& request, std::string* data = nullptr) {
    auto loader = make<URLLoader>();
    LoaderLog log;
    log.listen(*loader);
    loader->load(request);
    // An ASSERT cannot be used in a function that returns a value, so a load that never finishes
    // is recorded as a failure and the log gathered so far is still returned.
    EXPECT_TRUE(runUntil(rt_, net_, [&] { return log.finished; })) << request.url;
    if (data) *data = loader->data();
    return log;
  }

  // Declared before thread_, which runs it, so that the thread is destroyed first.
  httplib::Server server_;
  int port_ = 0;
  std::optional<testsupport::ServerThread<httplib::Server>> thread_;
  std::atomic<bool> release_{false};
  std::mutex mutex_;
  std::map<std::string, std::string> received_;
  std::string contentType_;

  Runtime rt_{support::quietOptions()};
  NetworkService net_{rt_, ""};
};

TEST_F(NetHttp, GetTextCompletesWithStatusAndProgress) {
  std::string data;
  LoaderLog log = load(URLRequest(url("/hello")), &data);
  EXPECT_EQ(data, "Hello, loopback");
  EXPECT_EQ(log.milestones(), (std::vector<std::string>{"open", "httpStatus 200", "complete"}));
  ASSERT_FALSE(log.lines.empty());
  // The 15 bytes may arrive over several polls, so only the final progress line is certain. The
  // total is 15 as well because set_content announces the length.
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "progress 15/15"), log.lines.end());
  EXPECT_EQ(net_.runningLoads(), 0u);
}

// The values hold characters that change meaning when sent unescaped: "&" and "=" would split a
// field in two, and "+" would be decoded as a space. Comparing whole maps also catches extra
// fields and a dropped empty value.
TEST_F(NetHttp, FormFieldsArriveDecodedExactly) {
  const std::map<std::string, std::string> fields = {
      {"name", "Anna Maria"},
      {"MiXeD Case", "KeepMe"},
      {"a&b", "x=y&z=w"},
      {"plus", "1+1 = 2"},
      {"utf", "Grüße aus 東京"},
      {"empty", ""},
      {"symbols", "%20 ~!*'();:@$,/?#[]"},
  };
  for (const char* method : {URLRequestMethod::POST, URLRequestMethod::GET}) {
    URLRequest request(url("/form"));
    request.method = method;
    URLVariables vars;
    for (auto& [n, v] : fields) vars.set(n, v);
    request.data = vars;
    std::string data;
    LoaderLog log = load(request, &data);
    EXPECT_EQ(data, "ok") << method;
    // The handler fills these members on the server's thread, so they are read under the same
    // lock.
    std::lock_guard lock(mutex_);
    EXPECT_EQ(received_, fields) << method;
    if (std::string(method) == URLRequestMethod::POST) {
      EXPECT_EQ(contentType_, "application/x-www-form-urlencoded");
    }
  }
}

// An error status still counts as an answer, so open and httpStatus come before the ioError. The
// server's "no such thing" body is not handed out as data.
TEST_F(NetHttp, ErrorStatusIsAnIoErrorCarryingTheStatus) {
  for (int status : {404, 500}) {
    std::string target = url("/status/" + std::to_string(status));
    std::string data;
    LoaderLog log = load(URLRequest(target), &data);
    EXPECT_EQ(log.milestones(),
              (std::vector<std::string>{"open", "httpStatus " + std::to_string(status),
                                        "ioError Error #2032: Stream Error. URL: " + target +
                                            " (HTTP " + std::to_string(status) + ")"}));
    EXPECT_EQ(log.errorID, 2032);
    EXPECT_EQ(data, "");
  }
}

TEST_F(NetHttp, RefusedConnectionIsAnIoError) {
  std::string target = "http://127.0.0.1:" + std::to_string(nettest::closedLoopbackPort()) + "/x";
  LoaderLog log = load(URLRequest(target));
  // Compares all lines, not just milestones: without a connection there is no open event, and the
  // error stands alone.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"ioError Error #2032: Stream Error. URL: " +
                                                 target + " (connection refused)"}));
}

TEST_F(NetHttp, BodyInPiecesReportsGrowingProgress) {
  std::string data;
  LoaderLog log = load(URLRequest(url("/pieces")), &data);
  EXPECT_EQ(data, "first-second-third");
  EXPECT_EQ(log.milestones(), (std::vector<std::string>{"open", "httpStatus 200", "complete"}));
  ASSERT_GE(log.progress.size(), 2u) << "pieces 60 ms apart should arrive in separate polls";
  // Each progress event must report more bytes than the one before, so a poll that brought nothing
  // new may not send one. The last value is 6 + 7 + 5 = 18.
  for (std::size_t i = 1; i < log.progress.size(); ++i)
    EXPECT_GT(log.progress[i], log.progress[i - 1]);
  EXPECT_EQ(log.progress.back(), 18);
  // The size was not announced, so the total stays 0.
  EXPECT_EQ(log.lines[1], "progress " + std::to_string(static_cast<long>(log.progress[0])) + "/0");
}

TEST_F(NetHttp, TimeLimitCutsASlowAnswer) {
  URLRequest request(url("/slow"));
  request.timeoutMs = 200;
  auto started = Clock::now();
  LoaderLog log = load(request);
  auto took = Clock::now() - started;
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0],
            "ioError Error #2032: Stream Error. URL: " + request.url + " (timed out after 200 ms)");
  // A loader that waited for the handler would need about 3 s, so 1500 ms separates the two cases
  // and leaves room for a busy machine.
  EXPECT_LT(took, std::chrono::milliseconds(1500));
}

// An answer past its request's bound fails that request alone, announced or
// not, and the client goes on serving the next ones.
TEST_F(NetHttp, AnswerPastItsBoundFailsAndTheClientStaysUsable) {
  // The first path announces 1001 bytes, one too many. The second announces nothing, so its excess
  // shows only while the body is being received.
  for (const char* path : {"/sized/1001", "/endless"}) {
    URLRequest request(url(path));
    request.maxBytes = 1000;
    std::string data;
    LoaderLog log = load(request, &data);
    ASSERT_FALSE(log.lines.empty()) << path;
    EXPECT_EQ(log.lines.back(), "ioError Error #2032: Stream Error. URL: " + request.url +
                                    " (answer larger than 1000 bytes)");
    EXPECT_EQ(data, "");
  }
  // The bound is inclusive: exactly 1000 bytes still complete.
  URLRequest exact(url("/sized/1000"));
  exact.maxBytes = 1000;
  std::string data;
  EXPECT_EQ(load(exact, &data).milestones().back(), "complete");
  EXPECT_EQ(data.size(), 1000u);
  EXPECT_EQ(load(URLRequest(url("/hello")), &data).milestones().back(), "complete");
  EXPECT_EQ(net_.runningLoads(), 0u);
}

TEST_F(NetHttp, RedirectsStayWithinHttp) {
  std::string data;
  LoaderLog followed = load(URLRequest(url("/hop")), &data);
  EXPECT_EQ(data, "Hello, loopback");
  EXPECT_EQ(followed.milestones().back(), "complete");

  LoaderLog refused = load(URLRequest(url("/to-file")));
  ASSERT_FALSE(refused.lines.empty());
  // rfind with position 0 matches only at the start of the line, so this checks the prefix and
  // leaves the rest of the message open.
  EXPECT_EQ(refused.lines.back().rfind("securityError Error #2048:", 0), 0u)
      << refused.lines.back();
  EXPECT_EQ(refused.errorID, 2048);
}

TEST_F(NetHttp, DroppedLoaderStillFinishes) {
  std::string data;
  {
    // The test's only owning pointer ends with this block, so the running load has to keep the
    // loader alive. The listener therefore reaches the loader through the event's target.
    auto loader = make<URLLoader>();
    loader->addEventListener(
        Event::COMPLETE, [&data](Event& e) { data = static_cast<URLLoader*>(e.target())->data(); });
    loader->load(URLRequest(url("/hello")));
  }
  EXPECT_EQ(net_.runningLoads(), 1u);
  EXPECT_TRUE(runUntil(rt_, net_, [&] { return !data.empty(); }));
  EXPECT_EQ(data, "Hello, loopback");
  EXPECT_EQ(net_.runningLoads(), 0u);
}

TEST_F(NetHttp, CloseStopsEveryFurtherEvent) {
  auto loader = make<URLLoader>();
  LoaderLog log;
  log.listen(*loader);
  std::weak_ptr<URLLoader> weak = loader;
  loader->load(URLRequest(url("/slow")));
  rt_.ticks(3);
  loader->close();
  // Lets the server answer after close(), so that a late answer really exists and could be
  // delivered by mistake in the loop below.
  release_ = true;
  loader.reset();
  // The test held the last other reference, so close() must release the service's own at once, not
  // at a later poll.
  EXPECT_TRUE(weak.expired()) << "the service let go of the closed loader";
  for (int i = 0; i < 100; ++i) {
    net_.poll();
    rt_.tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(log.milestones(), std::vector<std::string>{});
}

TEST_F(NetHttp, LoadingAgainReplacesTheRunningLoad) {
  auto loader = make<URLLoader>();
  LoaderLog log;
  log.listen(*loader);
  loader->load(URLRequest(url("/slow")));
  loader->load(URLRequest(url("/hello")));
  EXPECT_TRUE(runUntil(rt_, net_, [&] { return log.finished; }));
  // Frees the replaced request's handler, giving its "late" answer a chance to show up in the
  // ticks that follow. A second open or changed data would reveal it.
  release_ = true;
  for (int i = 0; i < 50; ++i) rt_.tick();
  EXPECT_EQ(log.milestones(), (std::vector<std::string>{"open", "httpStatus 200", "complete"}));
  EXPECT_EQ(loader->data(), "Hello, loopback");
}

}  // namespace
