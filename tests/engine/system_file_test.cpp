/*
 * Checks file access below the application and storage folders: resolving paths, reading, writing,
 * listing and reading line by line. Tests that ask File for its standard folders call start first,
 * since those folders come from the installed services; the others build a File from a path.
 * Operations report failure through their return value, so most results are asserted before they
 * are used. Helpers such as spit, slurp and namesIn look at the disk without going through the
 * code under test.
 */
#include "engine/system/File.h"
#include "engine/system/FileLineReader.h"
#include "platform/fs/FileSystem.h"
#include "system_fixture.h"

namespace {

using engine::File;

class SystemFileTest : public SystemFixture {};

TEST_F(SystemFileTest, DirectoriesComeFromTheServices) {
  start();
  EXPECT_EQ(File::applicationDirectory().nativePath(), appDir.path());
  EXPECT_EQ(File::applicationStorageDirectory().nativePath(), storageDir.path());
}

TEST_F(SystemFileTest, ResolvePathStaysInsideItsFolder) {
  File base("/data/app");
  // A ".." is fine while the path stays below the base: "sub/../d" resolves, but "a/b/../../../x"
  // goes two down and three up and is refused. "../app/x" is refused although it would end up
  // inside again, and so is an absolute path. "..hidden" is an ordinary name.
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"a.txt", "/data/app/a.txt"},
      {"sub/b.txt", "/data/app/sub/b.txt"},
      {"./sub//c", "/data/app/sub/c"},
      {"sub/../d", "/data/app/d"},
      {"", "/data/app"},
      {"..", std::nullopt},
      {"../app/x", std::nullopt},
      {"sub/../../x", std::nullopt},
      {"a/b/../../../x", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {std::string("a\0/../../x", 10), std::nullopt},
      {"..hidden", "/data/app/..hidden"},
  };
  for (const auto& [relative, expected] : cases) {
    auto resolved = base.resolvePath(relative);
    // Asserted rather than expected, because the comparison below dereferences the result.
    ASSERT_EQ(resolved.has_value(), expected.has_value()) << relative;
    if (expected) {
      EXPECT_EQ(resolved->nativePath(), *expected) << relative;
    }
  }
  EXPECT_NE(console().find("File.resolvePath: refused"), std::string::npos);
}

TEST_F(SystemFileTest, WriteAppendReadAndList) {
  start();
  File dir = *File::applicationStorageDirectory().resolvePath("saves/day1");
  // Creates both levels, since "saves" does not exist yet either.
  ASSERT_TRUE(dir.createDirectory());
  File f = *dir.resolvePath("notes.txt");
  EXPECT_FALSE(f.exists());
  ASSERT_TRUE(f.writeText("one\n"));
  ASSERT_TRUE(f.appendText("two\n"));
  EXPECT_EQ(*f.readText(), "one\ntwo\n");
  // Replaces the eight bytes of text written before instead of adding to them; 0 and 255 must come
  // back unchanged.
  ASSERT_TRUE(f.writeBytes({0, 1, 255}, platform::WriteMode::Direct));
  EXPECT_EQ(*f.readBytes(), (platform::Bytes{0, 1, 255}));
  ASSERT_TRUE(dir.resolvePath("inner")->createDirectory());

  auto listing = dir.getDirectoryListing();
  ASSERT_TRUE(listing);
  ASSERT_EQ(listing->size(), 2u);
  // "inner" was created after notes.txt but is listed first, so the order is not that of creation.
  EXPECT_EQ((*listing)[0].name(), "inner");
  EXPECT_TRUE((*listing)[0].isDirectory());
  EXPECT_EQ((*listing)[1].name(), "notes.txt");
  EXPECT_FALSE((*listing)[1].isDirectory());
}

TEST_F(SystemFileTest, FailuresComeBackWithTheirReason) {
  start();
  // The folder "nope" does not exist, and writing or appending does not create it.
  File missing = *File::applicationStorageDirectory().resolvePath("nope/x.txt");
  auto read = missing.readText();
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find("nope/x.txt"), std::string::npos) << read.error();
  EXPECT_FALSE(missing.writeText("x"));
  EXPECT_FALSE(missing.appendText("x"));
  EXPECT_FALSE(missing.getDirectoryListing());
  EXPECT_FALSE(File::applicationStorageDirectory().readBytes());  // a folder
  // A File without a path.
  EXPECT_FALSE(File().writeText("x"));
  // A file in the way of a folder.
  spit(storageDir / "plain", "x");
  EXPECT_FALSE(File(storageDir / "plain/sub").createDirectory());
  EXPECT_FALSE(engine::FileLineReader::open(missing));
}

TEST_F(SystemFileTest, AtomicWriteReplacesWithoutLeavingTemporaryFiles) {
  const std::string path = storageDir / "a.txt";
  spit(path, "old contents");
  ASSERT_TRUE(platform::writeFile(path, platform::toBytes("new"), platform::WriteMode::Atomic));
  EXPECT_EQ(slurp(path), "new");
  // The exact list shows that no temporary file stayed next to the target.
  EXPECT_EQ(namesIn(storageDir.path()), std::vector<std::string>{"a.txt"});
  // A failed atomic write leaves the old file alone.
  std::filesystem::create_directory(storageDir / "dir");
  // The target is a folder, so it cannot be replaced by a file; the listing below shows that this
  // failure leaves nothing behind either.
  EXPECT_FALSE(
      platform::writeFile(storageDir / "dir", platform::toBytes("x"), platform::WriteMode::Atomic));
  EXPECT_EQ(namesIn(storageDir.path()), (std::vector<std::string>{"a.txt", "dir"}));
}

TEST_F(SystemFileTest, LineReaderSplitsLinesOfEveryEnding) {
  // A line break ends a line and does not open another, so "a\nb\n" has two lines and an empty
  // file none. Text after the last break still counts as a line. The explicit length 11 keeps the
  // characters after the zero byte.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"\n\nlast", {"", "", "last"}},
      {"", {}},
      {std::string("nul\0inside\n", 11), {std::string("nul\0inside", 10)}},
  };
  for (const auto& [text, expected] : cases) {
    spit(storageDir / "lines.txt", text);
    auto reader = engine::FileLineReader::open(File(storageDir / "lines.txt"));
    ASSERT_TRUE(reader);
    std::vector<std::string> got;
    while (auto line = reader->readLine()) got.push_back(*line);
    EXPECT_EQ(got, expected) << text;
    // An empty error tells the end of the file from a failed read, as both give no line.
    EXPECT_TRUE(reader->error().empty());
    EXPECT_FALSE(reader->readLine());  // stays at the end
  }
}

}  // namespace
