/*
 * Follows requests through ResManager from a path to a record and on to the caller's callback,
 * with files, a test HTTP server and an in-memory file table as sources. ResManager chooses the
 * kind of record, answers from its cache when it can, and otherwise hands the record to a named
 * ResLoader queue. The queue starts records while it has free slots, tries failing ones again, and
 * reports COMPLETE once the whole batch is through. Loading moves on only while the runtime runs,
 * so the tests add their listeners first and then run until a counter or flag changes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "foundation/conf/GameConfig.h"
#include "foundation/res/ImageRes.h"
#include "foundation/res/LibRes.h"
#include "foundation/res/Res.h"
#include "foundation/res/ResLoader.h"
#include "foundation/res/ResLoaderNames.h"
#include "foundation/res/ResManager.h"
#include "shell_res_support.h"
#include "support/Headless.h"

using namespace shell;

namespace {

class ResManagerTest : public restest::ResFixture {};

TEST(ResManagerRules, AbsoluteUrlRule) {
  engine::Runtime rt{support::quietOptions()};
  ResManager::reset();
  ResManager::setRootPath("root/");
  struct Case {
    const char* path;
    bool absolute;
  };
  const Case cases[] = {
      {"http://host/a.png", true}, {"HTTPS://Host/a", true},
      {"my-app_2://x", true},      {"app:/x", true},
      {"file:///tmp/a.txt", true}, {"file:////tmp/a.txt", false},
      {"C:\\games\\a.txt", false}, {"a/b.txt", false},
      {"http://", false},          {"://host/a", false},
      {"ht tp://host", false},     {"res.txt", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResManager::isAbsoluteURL(c.path), c.absolute) << c.path;
    EXPECT_EQ(ResManager::getAbsoluteURL(c.path),
              c.absolute ? std::string(c.path) : "root/" + std::string(c.path))
        << c.path;
  }
  // The root path is static and would otherwise be put in front of relative paths in later tests.
  ResManager::reset();
}

// A given factory wins over the extension, so "x.png" becomes a GameConfig. A factory that throws
// is passed over and the extension decides after all. The extension is compared with its case and
// up to the very end of the path, which makes "A.PNG" and "a.png?v=1" plain records.
TEST_F(ResManagerTest, RecordKindByExtensionOrByTheClassGiven) {
  struct Case {
    std::string path;
    ResManager::Factory factory;
    std::string kind;
  };
  const std::vector<Case> cases = {
      {"frame02.so", nullptr, "LibRes"},
      {"lib/shared.tlib", nullptr, "LibRes"},
      {"a.png", nullptr, "ImageRes"},
      {"b.jpg", nullptr, "ImageRes"},
      {"c.gif", nullptr, "ImageRes"},
      {"A.PNG", nullptr, "Res"},
      {"a.png?v=1", nullptr, "Res"},
      {"notes.txt", nullptr, "Res"},
      {"noextension", nullptr, "Res"},
      {"res.txt", ResManager::factory<GameConfig>(), "GameConfig"},
      {"x.png", ResManager::factory<GameConfig>(), "GameConfig"},
      {"y.png", [](const std::string&) -> std::shared_ptr<Res> { throw std::runtime_error("no"); },
       "ImageRes"},
  };
  for (const auto& c : cases) {
    // The test writes none of these files. The record is returned before any loading has finished,
    // and only its kind matters here.
    auto res = ResManager::getResAsync(c.path, nullptr, "kinds", c.factory);
    ASSERT_TRUE(res) << c.path;
    std::string kind = std::dynamic_pointer_cast<GameConfig>(res) ? "GameConfig"
                       : std::dynamic_pointer_cast<ImageRes>(res) ? "ImageRes"
                       : std::dynamic_pointer_cast<LibRes>(res)   ? "LibRes"
                                                                  : "Res";
    EXPECT_EQ(kind, c.kind) << c.path;
  }
  // Unlike the choice of record above, this lookup does not depend on case: "A.PNG" has a type
  // here but was given a plain Res.
  EXPECT_TRUE(ResManager::getResourceType("A.PNG"));
  EXPECT_FALSE(ResManager::getResourceType("a.txt"));
}

// The record's own handler runs first, then the queue's (count, cache, slot),
// then the caller's; so the caller finds the record cached, and asking again
// from inside the callback is answered before getResAsync returns.
TEST_F(ResManagerTest, HandlerOrderAndCacheHitInsideTheCall) {
  write("a.txt", "alpha");
  auto queue = ResLoader::getInstance("double");
  std::vector<std::string> order;
  int againCalls = 0;
  std::shared_ptr<Res> first;
  first = ResManager::getResAsync("a.txt", [&](const std::shared_ptr<Res>& res) {
    order.push_back("caller");
    EXPECT_EQ(res->state(), ResState::LoadComplete);
    EXPECT_EQ(ResManager::getRes("a.txt"), res);
    EXPECT_EQ(queue->resTotal(), 0);  // the batch finished and reset first
    auto again = ResManager::getResAsync("a.txt", [&](const std::shared_ptr<Res>& hit) {
      ++againCalls;
      EXPECT_EQ(hit, res);
    });
    EXPECT_EQ(againCalls, 1);
    EXPECT_EQ(again, res);
  });
  // A late listener at the top priority still runs after the record's and the
  // queue's, which registered first.
  first->addEventListener(engine::Event::COMPLETE,
                          [&](engine::Event&) {
                            order.push_back("late-top");
                            EXPECT_EQ(first->state(), ResState::LoadComplete);
                            EXPECT_EQ(ResManager::getRes("a.txt"), first);
                          },
                          {nullptr, false, INT_MAX});
  EXPECT_EQ(count("url request: a.txt"), 1);
  ASSERT_TRUE(runUntil([&] { return !order.empty(); }));
  // The caller's callback comes last even though it was registered before the late listener, so it
  // must run at a lower priority than INT_MAX.
  EXPECT_EQ(order, (std::vector<std::string>{"late-top", "caller"}));
  // The hand-outs are getRes in the late listener, then getRes and the nested getResAsync in the
  // caller's callback.
  EXPECT_EQ(first->numVisited(), 4);  // made, then three hand-outs in the handlers

  // A cached path is handed out inside the call, whatever kind or queue is
  // asked for, without a request; byte data comes back rewound.
  first->setPosition(4);
  int calls = 0;
  ResManager::getResAsync(
      "a.txt",
      [&](const auto& res) {
        ++calls;
        // The position was moved to 4 just before the request, so 0 shows that the cache hit
        // rewound the data.
        EXPECT_EQ(res->position(), 0u);
      },
      "other", ResManager::factory<GameConfig>());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(count("url request:"), 1);
  EXPECT_EQ(ResLoader::getInstance("other")->resTotal(), 0);
}

// One bad record must not hold up its batch. The failing URL is requested three times and then
// dropped: its callback never runs, the queue reports it once and not once per attempt, and
// COMPLETE still comes after the good file.
TEST_F(ResManagerTest, FailingFileIsTriedThreeTimesThenDroppedWhileTheBatchFinishes) {
  restest::HttpServer server;
  write("good.txt", "fine");
  auto queue = ResLoader::getInstance("double");
  int batches = 0;
  std::vector<std::string> failed;
  queue->addEventListener(engine::Event::COMPLETE, [&](engine::Event&) { ++batches; });
  queue->addEventListener(engine::ErrorEvent::IO_ERROR, [&](engine::Event& e) {
    // The cast is unchecked: it relies on the queue sending its IO_ERROR as a ResErrorEvent, which
    // carries the record that failed.
    failed.push_back(static_cast<ResErrorEvent&>(e).res->path());
  });
  bool badCalled = false;
  bool goodCalled = false;
  auto bad =
      ResManager::getResAsync(server.url("/fail.txt"), [&](const auto&) { badCalled = true; });
  ResManager::getResAsync("good.txt", [&](const auto&) { goodCalled = true; });
  ASSERT_TRUE(runUntil([&] { return batches == 1; }));
  // Running on after the batch gives a stray callback or a second COMPLETE the time to show up.
  runFor(30);
  EXPECT_EQ(server.hits("/fail.txt"), 3);
  EXPECT_FALSE(badCalled);
  EXPECT_TRUE(goodCalled);
  EXPECT_EQ(batches, 1);
  EXPECT_EQ(bad->state(), ResState::Error);
  // The count is -1 on a new record and 0 at the first request, so two further attempts bring it
  // to 2.
  EXPECT_EQ(bad->retired(), 2);
  EXPECT_EQ(failed, std::vector<std::string>{server.url("/fail.txt")});
  EXPECT_EQ(ResManager::getRes(server.url("/fail.txt")), nullptr);
  EXPECT_EQ(queue->state(), ResLoaderState::Idle);

  // A later request makes a new record and three new attempts.
  batches = 0;
  // The dropped record was never cached, so the same path starts afresh. The test still holds the
  // old record, which makes the pointer comparison meaningful, and the server's count goes from 3
  // to 6.
  auto again = ResManager::getResAsync(server.url("/fail.txt"), nullptr);
  EXPECT_NE(again, bad);
  ASSERT_TRUE(runUntil([&] { return batches == 1; }));
  EXPECT_EQ(server.hits("/fail.txt"), 6);
}

// Missing files and paths the downloader refuses (outside the application
// directory) count as failed requests alike.
TEST_F(ResManagerTest, MissingAndRefusedFilesAreDroppedAfterThreeRequests) {
  for (const char* path : {"missing.txt", "../outside.txt"}) {
    auto queue = ResLoader::getInstance("double");
    int starts = 0;
    int batches = 0;
    // START is sent for each attempt and not once per record, so it counts the requests even where
    // no server is there to do so.
    queue->addEventListener(ResEvent::START, [&](engine::Event&) { ++starts; });
    queue->addEventListener(engine::Event::COMPLETE, [&](engine::Event&) { ++batches; });
    auto res = ResManager::getResAsync(path, [](const auto&) { FAIL(); });
    ASSERT_TRUE(runUntil([&] { return batches == 1; })) << path;
    EXPECT_EQ(starts, 3) << path;
    EXPECT_EQ(res->state(), ResState::Error) << path;
    // The listeners refer to locals of this loop body, so the queue must not call them in the next
    // round; the reset ends this one.
    ResManager::reset();
  }
}

TEST_F(ResManagerTest, AbsoluteUrlsIgnoreTheRootPathAndRelativeOnesGetIt) {
  restest::HttpServer server;
  ResManager::setRootPath(server.url("/base/"));
  std::vector<std::string> got;
  auto relative =
      ResManager::getResAsync("a.txt", [&](const auto& res) { got.push_back(res->data()); });
  auto absolute = ResManager::getResAsync(server.url("/b.txt"),
                                          [&](const auto& res) { got.push_back(res->data()); });
  // The record's path is already the resolved form. That form is also the cache key, which is why
  // the relative request further down finds this record.
  EXPECT_EQ(relative->path(), server.url("/base/a.txt"));
  EXPECT_EQ(relative->url(), server.url("/base/a.txt"));
  EXPECT_EQ(absolute->url(), server.url("/b.txt"));
  ASSERT_TRUE(runUntil([&] { return got.size() == 2; }));
  EXPECT_EQ(server.hits("/base/a.txt"), 1);
  EXPECT_EQ(server.hits("/b.txt"), 1);
  // Cached under the absolute form, and found from the relative path.
  int calls = 0;
  ResManager::getResAsync("a.txt", [&](const auto& res) {
    ++calls;
    EXPECT_EQ(res, relative);
  });
  EXPECT_EQ(calls, 1);
}

// getResAsync starts a record itself while a slot is free, so the states can be checked before the
// runtime has run: two records are in progress and the third stays Idle until one of them ends.
TEST_F(ResManagerTest, TwoSlotsRunInParallelAndTheThirdWaits) {
  restest::HttpServer server;
  auto queue = ResLoader::getInstance("double");
  std::vector<std::string> done;
  int secondHitsAtFirstAnswer = -1;
  std::vector<std::shared_ptr<Res>> recs;
  for (const char* p : {"/slow1", "/slow2", "/slow3"})
    recs.push_back(ResManager::getResAsync(server.url(p), [&](const auto& res) {
      // Sampled at the first answer only. Had the requests run one after another, the server would
      // not have seen "/slow2" yet and the value would be 0; -1 means that no answer came.
      if (done.empty()) secondHitsAtFirstAnswer = server.hits("/slow2");
      done.push_back(res->path().substr(res->path().rfind('/')));
    }));
  EXPECT_EQ(queue->threadsMax(), 2);
  EXPECT_EQ(queue->threadsRunning(), 2);
  EXPECT_EQ(queue->resLoadingList().size(), 2u);
  EXPECT_EQ(recs[0]->state(), ResState::LoadInProgress);
  EXPECT_EQ(recs[1]->state(), ResState::LoadInProgress);
  EXPECT_EQ(recs[2]->state(), ResState::Idle);
  ASSERT_TRUE(runUntil([&] { return done.size() == 3; }));
  // Each answer takes 300 ms: the second request was already being served
  // when the first answer came.
  EXPECT_EQ(secondHitsAtFirstAnswer, 1);
  // The first two may finish in either order, so only the last place is checked.
  EXPECT_EQ(done.back(), "/slow3");
}

// Records enter the cache on completion, so a second request for a path still loading finds
// nothing there and makes its own record and its own request. Both then complete under the same
// key, and the one that finishes last stays in the cache.
TEST_F(ResManagerTest, SamePathTwiceBeforeCompletionMakesTwoRecords) {
  restest::HttpServer server;
  std::vector<std::shared_ptr<Res>> got;
  auto a = ResManager::getResAsync(server.url("/same"), [&](const auto& r) { got.push_back(r); });
  auto b = ResManager::getResAsync(server.url("/same"), [&](const auto& r) { got.push_back(r); });
  EXPECT_NE(a, b);
  ASSERT_TRUE(runUntil([&] { return got.size() == 2; }));
  EXPECT_EQ(server.hits("/same"), 2);
  EXPECT_NE(got[0], got[1]);
  EXPECT_EQ(ResManager::getRes(server.url("/same")), got[1]);
}

// With one slot the second record waits until the first has completed. When its turn comes it
// takes over the bytes already loaded instead of asking the server. Its count of attempts stays at
// -1 because it never made a request.
TEST_F(ResManagerTest, SingleSlotQueueLendsACompletedSamePathRecordsData) {
  restest::HttpServer server;
  std::vector<std::shared_ptr<Res>> got;
  auto a = ResManager::getResAsync(
      server.url("/lend"), [&](const auto& r) { got.push_back(r); }, "single", nullptr, 1);
  auto b = ResManager::getResAsync(
      server.url("/lend"), [&](const auto& r) { got.push_back(r); }, "single", nullptr, 1);
  ASSERT_TRUE(runUntil([&] { return got.size() == 2; }));
  EXPECT_EQ(server.hits("/lend"), 1);
  EXPECT_EQ(b->data(), "body of /lend");
  EXPECT_EQ(b->retired(), -1);
}

// With no records to wait for, COMPLETE is sent inside start, so no tick is needed before the
// check.
TEST_F(ResManagerTest, StartingAnEmptyBatchReportsAtOnce) {
  auto queue = ResLoader::getInstance(ResLoaderNames::Background);
  int batches = 0;
  queue->addEventListener(engine::Event::COMPLETE, [&](engine::Event&) { ++batches; });
  queue->start(2);
  EXPECT_EQ(batches, 1);
}

TEST_F(ResManagerTest, FileTableServesBytesOnTheNextTickWithoutARequest) {
  ResManager::addFile("a/b/c.txt", "table bytes");
  ResManager::addFile("a/d/", "");
  ResManager::addFile("top.txt", "t");
  EXPECT_EQ(count("addfile:a/b/c.txt"), 1);
  // A listing holds only the direct children, with directories ending in a slash: "a/b/c.txt"
  // shows up as "a/" at the top and as "a/b/" one level down. An entry whose own name ends in a
  // slash, such as "a/d/", makes an empty directory.
  EXPECT_EQ(ResManager::list("/"), (std::vector<std::string>{"a/", "top.txt"}));
  EXPECT_EQ(ResManager::list("a/"), (std::vector<std::string>{"a/b/", "a/d/"}));
  EXPECT_EQ(ResManager::list("a/b/"), std::vector<std::string>{"a/b/c.txt"});
  EXPECT_TRUE(ResManager::isDirectory("a/d/"));
  EXPECT_FALSE(ResManager::isDirectory("a/b/c.txt"));

  // The table is searched with the path as given. If the root were put in front first,
  // "elsewhere/a/b/c.txt" would not be found there and a request would go out.
  ResManager::setRootPath("elsewhere/");
  std::shared_ptr<Res> got;
  auto res = ResManager::getResAsync("a/b/c.txt", [&](const auto& r) { got = r; });
  EXPECT_EQ(res->path(), "a/b/c.txt");
  // Unlike a cache hit, a table entry is not reported inside the call, so the caller has the
  // returned record in hand before its callback runs.
  EXPECT_FALSE(got);
  rt.tick();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->data(), "table bytes");
  EXPECT_EQ(ResManager::getRes("a/b/c.txt"), got);
  EXPECT_EQ(count("url request:"), 0);
}

// The mark splits the cache by time. The test waits for each file because a record counts as
// cached only once it is complete: "one.txt" lies before the mark and stays, "two.txt" lies after
// it, gets one DISPOSE event and is removed.
TEST_F(ResManagerTest, MarkAndRemoveToLastMarkDisposeLaterRecords) {
  write("one.txt", "1");
  write("two.txt", "2");
  int done = 0;
  ResManager::getResAsync("one.txt", [&](const auto&) { ++done; });
  ASSERT_TRUE(runUntil([&] { return done == 1; }));
  ResManager::mark();
  auto two = ResManager::getResAsync("two.txt", [&](const auto&) { ++done; });
  ASSERT_TRUE(runUntil([&] { return done == 2; }));
  int disposed = 0;
  two->addEventListener(ResEvent::DISPOSE, [&](engine::Event&) { ++disposed; });
  ResManager::removeToLastMark();
  EXPECT_EQ(disposed, 1);
  EXPECT_EQ(ResManager::getRes("two.txt"), nullptr);
  EXPECT_NE(ResManager::getRes("one.txt"), nullptr);
}

}  // namespace
