#include <cmath>

#include "engine/system/SharedObject.h"
#include "platform/store/KeyValueStore.h"
#include "system_fixture.h"

namespace {

using engine::SharedObject;

class SystemStoreTest : public SystemFixture {};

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
  // Typed reads of a missing key or another type give the fallback.
  EXPECT_EQ(so->getInt("name", -1), -1);
  EXPECT_EQ(so->getText("missing", "x"), "x");
  EXPECT_TRUE(lines.empty());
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
    lines.clear();
    start();
    spit(storageDir / "game.store.json", text);
    auto so = SharedObject::getLocal("game");
    EXPECT_TRUE(so->data().empty());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("game"), std::string::npos) << lines[0];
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
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_FALSE(so->flush());
  EXPECT_NE(console().find("SharedObject.flush(\"game\") failed"), std::string::npos);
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
    lines.clear();
    auto so = SharedObject::getLocal(name);
    EXPECT_EQ(lines.size(), 1u);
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
