#include <cmath>

#include "engine/system/SharedObject.h"
#include "platform/store/KeyValueStore.h"
#include "system_fixture.h"

namespace {

using engine::SharedObject;

class SystemStoreTest : public SystemFixture {
 protected:
  // The store's reports of this run: uncaught errors of their own kind, each
  // a line of the console.
  std::vector<std::string> reports() {
    std::vector<std::string> out;
    const std::string text = console();
    const std::string mark = "Uncaught StoreError: ";
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
      out.push_back(text.substr(at + mark.size(), text.find('\n', at) - at - mark.size()));
    return out;
  }
  std::string storeFile(const std::string& name) { return storageDir / (name + ".store.json"); }
};

TEST_F(SystemStoreTest, FlushedDataSurvivesARestartWithEveryValueType) {
  start();
  {
    auto so = SharedObject::getLocal("pannik");
    so->data()["sound"] = true;
    so->data()["level"] = 7;
    so->data()["best"] = 12.5;
    so->data()["whole"] = 3.0;  // stays a number, not a whole number
    so->data()["odd"] = std::nan("");
    so->data()["name"] = std::string("Zoë \"quoted\"\nline");
    ASSERT_TRUE(so->flush());
  }
  start();  // a new run: new services, nothing live
  auto so = SharedObject::getLocal("pannik");
  EXPECT_EQ(so->getBool("sound"), true);
  EXPECT_EQ(so->getInt("level"), 7);
  EXPECT_DOUBLE_EQ(so->getNumber("best"), 12.5);
  ASSERT_TRUE(std::holds_alternative<double>(so->data().at("whole")));
  EXPECT_TRUE(std::isnan(so->getNumber("odd")));
  EXPECT_EQ(so->getText("name"), "Zoë \"quoted\"\nline");
  EXPECT_EQ(so->data().size(), 6u);
  // Typed reads of a missing key give the fallback.
  EXPECT_EQ(so->getText("missing", "x"), "x");
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(reports().empty());
  // The atomic write left no temporary file behind.
  EXPECT_EQ(namesIn(storageDir.path()), std::vector<std::string>{"pannik.store.json"});
}

TEST_F(SystemStoreTest, UnflushedChangesAreNotKeptAndLiveObjectsAreShared) {
  start();
  auto a = SharedObject::getLocal("s");
  a->data()["k"] = 1;
  EXPECT_EQ(SharedObject::getLocal("s"), a);  // same name, same live object
  start();
  EXPECT_TRUE(SharedObject::getLocal("s")->data().empty());
}

TEST_F(SystemStoreTest, ClearEmptiesAndDeletesTheStoredCopy) {
  start();
  auto so = SharedObject::getLocal("s");
  so->data()["k"] = 1;
  ASSERT_TRUE(so->flush());
  so->clear();
  EXPECT_TRUE(so->data().empty());
  EXPECT_TRUE(namesIn(storageDir.path()).empty());
  start();
  EXPECT_TRUE(SharedObject::getLocal("s")->data().empty());
}

TEST_F(SystemStoreTest, BrokenStoreFilesReadAsEmptyWithOneLine) {
  platform::StoreData good{{"level", 3}, {"name", std::string("abc")}};
  const std::string full = platform::encodeStore(good);
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"truncated", full.substr(0, full.size() / 2)},
      {"empty", ""},
      {"binary", std::string("\x00\xff\x13garbage", 10)},
      {"not a store", R"({"level": 3})"},
      {"wrong version", R"({"format":"tovi-store","version":99,"data":{}})"},
      {"bad value",
       R"({"format":"tovi-store","version":1,"data":{"k":{"type":"int","value":"x"}}})"},
      {"int out of range",
       R"({"format":"tovi-store","version":1,"data":{"k":{"type":"int","value":99999999999}}})"},
      {"int above the signed 64-bit range",
       R"({"format":"tovi-store","version":1,"data":{"k":{"type":"int","value":18446744073709551615}}})"},
      {"int just above the int range",
       R"({"format":"tovi-store","version":1,"data":{"k":{"type":"int","value":2147483648}}})"},
      {"int below the int range",
       R"({"format":"tovi-store","version":1,"data":{"k":{"type":"int","value":-2147483649}}})"},
      {"array", "[1,2,3]"},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    runtime_.console().clear();
    start();
    spit(storeFile("game"), text);
    auto so = SharedObject::getLocal("game");
    EXPECT_TRUE(so->data().empty());
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_NE(reports()[0].find("game"), std::string::npos) << reports()[0];
    // The broken store can be replaced by a good one.
    so->data()["level"] = 4;
    EXPECT_TRUE(so->flush());
  }
}

TEST_F(SystemStoreTest, UnreadableStoreReadsAsEmptyWithOneLine) {
  start();
  // A folder where the store's file should be cannot be read as a file.
  std::filesystem::create_directory(storageDir / "game.store.json");
  auto so = SharedObject::getLocal("game");
  EXPECT_TRUE(so->data().empty());
  EXPECT_EQ(reports().size(), 1u);
  EXPECT_FALSE(so->flush());
  EXPECT_NE(console().find("SharedObject.flush(\"game\") failed"), std::string::npos);
}

// An unreadable record is moved aside under a name that says so before the
// next save could overwrite it, and the report says where it went: a launch
// counter of 41 written as 41.0 is not silently replaced by 1.
TEST_F(SystemStoreTest, AnUnreadableRecordIsKeptAsideAndTheReportSaysWhere) {
  const std::vector<std::string> unreadable = {
      R"({"format":"tovi-store","version":2,"data":{"n":{"type":"int","value":41}}})",
      R"({"format":"tovi-store","version":1,"data":{"n":{"type":"int","value":41.0}}})",
  };
  for (std::size_t i = 0; i < unreadable.size(); ++i) {
    SCOPED_TRACE(unreadable[i]);
    runtime_.console().clear();
    start();
    spit(storeFile("count"), unreadable[i]);
    auto so = SharedObject::getLocal("count");
    EXPECT_TRUE(so->data().empty());
    const std::string aside = storeFile("count") + ".unreadable-" + std::to_string(i + 1);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_NE(reports()[0].find("starting empty"), std::string::npos) << reports()[0];
    EXPECT_NE(reports()[0].find("the unreadable file is kept as " + aside), std::string::npos)
        << reports()[0];
    so->data()["n"] = 1;
    ASSERT_TRUE(so->flush());
    EXPECT_EQ(slurp(aside), unreadable[i]);
  }
  // Each copy kept; the new record reads back.
  EXPECT_EQ(namesIn(storageDir.path()),
            (std::vector<std::string>{"count.store.json", "count.store.json.unreadable-1",
                                      "count.store.json.unreadable-2"}));
  runtime_.console().clear();
  start();
  EXPECT_EQ(SharedObject::getLocal("count")->getInt("n"), 1);
  EXPECT_TRUE(reports().empty());
}

// A counter kept as the text "41" is a value of the wrong type: reported like
// an unreadable record, once, with the stored file kept aside before the
// counter restarts.
TEST_F(SystemStoreTest, AValueOfTheWrongTypeIsReportedAndTheFileKeptAside) {
  const std::string stored =
      R"({"format":"tovi-store","version":1,"data":{"n":{"type":"text","value":"41"}}})";
  start();
  spit(storeFile("count"), stored);
  auto so = SharedObject::getLocal("count");
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(so->getInt("n", -1), -1);
  EXPECT_EQ(so->getInt("n", -1), -1);
  ASSERT_EQ(reports().size(), 1u);
  const std::string aside = storeFile("count") + ".unreadable-1";
  EXPECT_EQ(reports()[0],
            "store \"count\": key \"n\" holds a text, not a whole number; it reads "
            "as the default; the stored file is kept as " +
                aside);
  so->data()["n"] = so->getInt("n") + 1;
  ASSERT_TRUE(so->flush());
  EXPECT_EQ(slurp(aside), stored);
  // Reads of the other types say what they wanted.
  EXPECT_FALSE(so->getBool("n"));
  EXPECT_EQ(so->getText("n", "x"), "x");
  EXPECT_EQ(reports().size(), 1u);  // once per key
  so->data()["flag"] = true;
  EXPECT_EQ(so->getNumber("flag", 2), 2);
  ASSERT_EQ(reports().size(), 2u);
  EXPECT_NE(reports()[1].find("key \"flag\" holds a flag, not a number"), std::string::npos);
}

// A save killed between writing and renaming leaves its temporary file; the
// next run's store removes it, and nothing else.
TEST_F(SystemStoreTest, StaleTemporaryFilesAreRemovedWhenTheStoreOpens) {
  spit(storeFile("count") + ".tmp-a1B2c3", "half a rec");
  spit(storeFile("count"), platform::encodeStore({{"n", 4}}));
  spit(storeFile("count") + ".unreadable-1", "kept");
  spit(storageDir / "notes.txt.tmp-a1B2c3", "not ours");
  spit(storeFile("other") + ".tmp-toolong", "not a temporary name");
  start();
  EXPECT_EQ(namesIn(storageDir.path()),
            (std::vector<std::string>{"count.store.json", "count.store.json.unreadable-1",
                                      "notes.txt.tmp-a1B2c3", "other.store.json.tmp-toolong"}));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("removed " + storeFile("count") + ".tmp-a1B2c3"), std::string::npos)
      << lines[0];
  EXPECT_EQ(SharedObject::getLocal("count")->getInt("n"), 4);
}

TEST_F(SystemStoreTest, NamesCannotLeaveTheStorageFolder) {
  const std::string inner = storageDir / "inner";
  std::filesystem::create_directory(inner);
  engine::SystemSettings settings;
  settings.storageDir = inner;
  start(settings);
  const std::vector<std::string> names = {"../escape", "../../etc/passwd", "..", ".", "a/b",
                                          "/abs",      "..\\win",          "x.."};
  for (const auto& name : names) {
    auto so = SharedObject::getLocal(name);
    so->data()["k"] = std::string(name);
    ASSERT_TRUE(so->flush()) << name;
  }
  // Nothing was written outside the folder, and every name got its own file.
  EXPECT_EQ(namesIn(storageDir.path()), std::vector<std::string>{"inner"});
  EXPECT_EQ(namesIn(inner).size(), names.size());
  start(settings);
  for (const auto& name : names) EXPECT_EQ(SharedObject::getLocal(name)->getText("k"), name);
}

TEST_F(SystemStoreTest, UnstorableNamesWorkInMemoryButRefuseToFlush) {
  start();
  for (const std::string& name : {std::string(), std::string("a\0b", 3), std::string(300, 'x')}) {
    runtime_.console().clear();
    auto so = SharedObject::getLocal(name);
    EXPECT_EQ(reports().size(), 1u);
    so->data()["k"] = 1;
    EXPECT_EQ(so->getInt("k"), 1);
    EXPECT_FALSE(so->flush());
  }
  EXPECT_TRUE(namesIn(storageDir.path()).empty());
}

TEST_F(SystemStoreTest, FlushCreatesAMissingStorageFolder) {
  engine::SystemSettings settings;
  settings.storageDir = storageDir / "not/yet/there";
  start(settings);
  auto so = SharedObject::getLocal("s");
  so->data()["k"] = true;
  EXPECT_TRUE(so->flush());
  EXPECT_TRUE(std::filesystem::exists(storageDir / "not/yet/there/s.store.json"));
}

}  // namespace
