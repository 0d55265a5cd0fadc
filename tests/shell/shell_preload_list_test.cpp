#include <gtest/gtest.h>

#include <filesystem>

#include <memory>
#include <string>
#include <vector>

#include "foundation/conf/GameConfig.h"
#include "foundation/res/ResLoader.h"
#include "foundation/res/ResLoaderNames.h"
#include "foundation/res/ResManager.h"
#include "shell_res_support.h"

using namespace shell;

namespace {

using Entries = std::vector<std::string>;

TEST(PreloadListText, LinesCommentsAndCommas) {
  struct Case {
    const char* name;
    std::string text;
    Entries entries;
  };
  const std::vector<Case> cases = {
      {"only blanks and comments", "\r  \r# a.png\r   # b.png\r\t\r", {}},
      {"carriage returns", "a.png\rb.png\r", {"a.png", "b.png"}},
      {"crlf pairs", "a.png\r\nb.png\r\n\r\n# c\r\n", {"a.png", "b.png"}},
      {"commas trimmed", "  a.png , b.so,c.txt  \rd.gif", {"a.png", "b.so", "c.txt", "d.gif"}},
      {"hash after a comma is an entry", "a.png,#b.png", {"a.png", "#b.png"}},
      {"empty pieces", "a.png,\rb.png,,c.png", {"a.png", "", "b.png", "", "c.png"}},
      {"line feeds only, comment first", "# list\na.png\nb.png\n", {"a.png", "b.png"}},
      {"line feeds only", "a.png\nb.png,c.png\n", {"a.png", "b.png", "c.png"}},
      {"mixed line ends", "# x\r\na.png\rb.png\n\n\rc.png", {"a.png", "b.png", "c.png"}},
      {"comment ends at a line feed", "a.png # no\n# b.png\rc.png", {"a.png # no", "c.png"}},
  };
  for (const auto& c : cases) EXPECT_EQ(GameConfig::parseList(c.text), c.entries) << c.name;
}

class PreloadList : public restest::ResFixture {
 protected:
  // Requests "res.txt" the way start-up does and returns the record once it
  // reported (null when it did not within the bound).
  std::shared_ptr<GameConfig> preload(int maxRounds = 3000) {
    std::shared_ptr<GameConfig> reported;
    ResManager::getResAsync(
        "res.txt", [&](const auto& res) { reported = std::dynamic_pointer_cast<GameConfig>(res); },
        ResLoaderNames::DoubleThreading, ResManager::factory<GameConfig>());
    runUntil([&] { return reported != nullptr; }, maxRounds);
    return reported;
  }
};

// Entries are fetched strictly one after another, in list order; the list
// reports afterwards with every entry cached.
TEST_F(PreloadList, LoadsEntriesInOrderOneAtATimeThenReports) {
  write("res.txt", "# preload\r\nb.txt, a.txt\r\n\r\nb.txt\r\n");
  write("a.txt", "A");
  write("b.txt", "B");
  auto queue = ResLoader::getInstance(GameConfig::kEntryLoader);
  int mostInFlight = 0;
  queue->addEventListener(ResEvent::START, [&](engine::Event&) {
    mostInFlight = std::max(mostInFlight, queue->threadsRunning());
  });
  auto list = preload();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->errorCode(), 0);
  EXPECT_EQ(list->state(), ResState::LoadInProgress);
  EXPECT_EQ(list->entries(), (Entries{"b.txt", "a.txt", "b.txt"}));
  EXPECT_EQ(ResManager::getRes("res.txt"), list);
  ASSERT_TRUE(ResManager::getRes("a.txt"));
  EXPECT_EQ(ResManager::getRes("b.txt")->data(), "B");
  // b.txt is fetched once: its second entry comes from the cache.
  EXPECT_EQ(count("url request: b.txt"), 1);
  const std::string text = console();
  EXPECT_LT(text.find("url request: res.txt"), text.find("url request: b.txt"));
  EXPECT_LT(text.find("url request: b.txt"), text.find("url request: a.txt"));
  EXPECT_EQ(mostInFlight, 1);
}

TEST_F(PreloadList, ListWithNothingToLoadReportsOnALaterTick) {
  write("res.txt", "\r# nothing here\r   # nor here\r");
  auto list = preload();
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->entries().empty());
  EXPECT_EQ(count("url request:"), 1);
}

// An entry that never arrives (dropped after three tries, or refused as code
// from outside the application directory) is skipped with a console line,
// and the rest of the list still loads.
TEST_F(PreloadList, EntryThatNeverArrivesIsSkipped) {
  restest::HttpServer server;
  write("res.txt", "first.txt\r" + server.url("/fail.txt") + "\r../evil.so,\rlast.txt\r");
  write("first.txt", "1");
  write("last.txt", "2");
  auto list = preload();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->errorCode(), 0);
  EXPECT_EQ(server.hits("/fail.txt"), 3);
  EXPECT_TRUE(ResManager::getRes("last.txt"));
  for (const std::string& skipped :
       {server.url("/fail.txt"), std::string("../evil.so"), std::string("")})
    EXPECT_EQ(count("res.txt: \"" + skipped + "\" could not be loaded; going on without it"), 1)
        << skipped << "\n"
        << console();
  EXPECT_EQ(count("could not be loaded"), 3);
}

// A list of one entry more than the bound is refused whole with a line, and
// start-up goes on; a listed file just past its bound is refused unread
// (a sparse file: nothing of it is on disk) and the list goes on without it.
TEST_F(PreloadList, ListAndListedFilePastTheirBoundsAreRefused) {
  std::string many;
  for (std::size_t i = 0; i <= GameConfig::kMaxEntries; ++i) many += "e" + std::to_string(i) + "\n";
  write("res.txt", many);
  auto list = preload();
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->entries().empty());
  EXPECT_EQ(count("res.txt: more than 4096 entries; the list is refused and start-up goes on "
                  "without it"),
            1)
      << console();
  EXPECT_EQ(count("url request:"), 1);

  ResManager::reset();
  write("res.txt", "huge.bin\nafter.txt\n");
  write("after.txt", "A");
  write("huge.bin", "");
  std::filesystem::resize_file(app / "huge.bin", Res::kMaxFileBytes + 1);
  list = preload();
  ASSERT_TRUE(list);
  EXPECT_TRUE(ResManager::getRes("after.txt"));
  EXPECT_FALSE(ResManager::getRes("huge.bin"));
  EXPECT_EQ(count("res.txt: \"huge.bin\" could not be loaded; going on without it"), 1)
      << console();
  EXPECT_NE(console().find("file of 67108865 bytes, larger than 67108864"), std::string::npos)
      << console();
}

TEST_F(PreloadList, MissingListIsNeverReported) {
  EXPECT_FALSE(preload(200));
  EXPECT_EQ(count("url request: res.txt"), 1);
}

}  // namespace
