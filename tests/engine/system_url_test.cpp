/*
 * Checks which addresses may leave the program and how they reach the desktop's opener. The cases
 * start with the bare policy function, go on through engine::navigateToURL to an opener that only
 * records, and end with SpawnUrlOpener starting a real child process. For the child, a small shell
 * script stands in for the opener program and leaves its arguments in argv.txt, which is read only
 * after waiting for the child to end.
 */
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/system/NavigateToURL.h"
#include "platform/device/UrlOpener.h"
#include "platform/device/UrlPolicy.h"
#include "system_fixture.h"

namespace {

TEST(SystemUrlPolicy, OnlyHttpAndHttpsWithoutControlCharacters) {
  // Pairs an address with whether it is accepted. The entry with \0 passes its length, 21: 20
  // characters of address plus the NUL. Built from the bare literal, the string would stop before
  // the NUL and be a good address.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"http://example.com/", true},
      {"https://example.com/path?q=1#top", true},
      {"HTTPS://Example.com", true},
      {"hTtP://example.com", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"JavaScript:alert(1)", false},
      {"ftp://example.com/file", false},
      {"mailto:a@b.c", false},
      {"example.com", false},
      {"", false},
      {"http:", false},
      {"http://", false},
      {"http:example.com", false},
      {" http://example.com", false},
      {"-http://example.com", false},
      {"https://example.com/\n--help", false},
      {"https://example.com/\r", false},
      {std::string("https://example.com/\0x", 21), false},
      {"https://example.com/\x7f", false},
      {"https://example.com/\t", false},
  };
  for (const auto& [url, ok] : cases) {
    EXPECT_EQ(!platform::urlRefusal(url).has_value(), ok) << '"' << url << '"';
  }
}

class SystemUrlTest : public SystemFixture {};

TEST_F(SystemUrlTest, HeadlessOpenerRecordsAcceptedAddressesOnly) {
  auto& services = start();
  auto* opener = services.headlessUrlOpener();
  ASSERT_NE(opener, nullptr);
  EXPECT_TRUE(engine::navigateToURL("https://example.com/a", "_blank"));
  EXPECT_EQ(opener->lastOpened(), "https://example.com/a");

  for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "ftp://x/y"}) {
    EXPECT_FALSE(engine::navigateToURL(bad)) << bad;
  }
  EXPECT_EQ(opener->lastOpened(), "https://example.com/a");
  // One console line per refusal, naming the address.
  const std::string text = console();
  EXPECT_NE(text.find("navigateToURL refused \"javascript:alert(1)\""), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
}

TEST_F(SystemUrlTest, RefusalLinesEscapeControlCharacters) {
  start();
  // Written raw, the line feed would let the address start a console line of its own; the expected
  // text holds a backslash, x, 0 and A in its place.
  EXPECT_FALSE(engine::navigateToURL("https://x/\n[fake] passed"));
  EXPECT_NE(console().find("https://x/\\x0A[fake] passed"), std::string::npos) << console();
}

// The fake opener writes its argument count and each argument in brackets.
std::string writeFakeOpener(const TempDir& dir) {
  const std::string path = dir / "fake-opener";
  // The script writes to argv.txt.tmp beside itself and renames it at the end, so argv.txt is
  // either absent or complete.
  spit(path,
       "#!/bin/sh\n"
       "out=\"$(dirname \"$0\")/argv.txt\"\n"
       "{ echo \"$#\"; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } > \"$out.tmp\"\n"
       "mv \"$out.tmp\" \"$out\"\n");
  ::chmod(path.c_str(), 0755);
  return path;
}

// Calls poll() until running() falls to zero or ten seconds pass. A failed ASSERT here returns
// only from this helper, so the caller still goes on to its own checks.
void waitForChildren(platform::SpawnUrlOpener& opener) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (opener.running() > 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    opener.poll();
  }
  ASSERT_EQ(opener.running(), 0u);
}

TEST(SystemUrlSpawn, AddressReachesTheProgramAsOneArgumentWithoutAShell) {
  TempDir dir;
  const std::string program = writeFakeOpener(dir);
  const std::string canary = dir / "pwned";
  // Holds quotes, separators, both forms of command substitution and a pipe: had a shell read this
  // text, a touch would have created the canary file.
  const std::string url = "https://example.com/a b?q=\"x\";touch " + canary + " 'y' $(touch " +
                          canary + ") `touch " + canary + "` && echo $HOME | cat";
  std::vector<std::string> lines;
  platform::SpawnUrlOpener opener([&](const std::string& l) { lines.push_back(l); }, program);
  ASSERT_TRUE(opener.open(url));
  waitForChildren(opener);
  EXPECT_EQ(slurp(dir / "argv.txt"), "1\n[" + url + "]\n");
  EXPECT_FALSE(std::filesystem::exists(canary));
  EXPECT_TRUE(lines.empty());
}

TEST(SystemUrlSpawn, RefusesBadAddressesAndReportsAMissingProgram) {
  TempDir dir;
  const std::string program = writeFakeOpener(dir);
  std::vector<std::string> lines;
  auto sink = [&](const std::string& l) { lines.push_back(l); };
  platform::SpawnUrlOpener opener(sink, program);
  EXPECT_FALSE(opener.open("file:///etc/passwd"));
  EXPECT_FALSE(opener.open("https://example.com/\n"));
  EXPECT_EQ(opener.running(), 0u);
  EXPECT_FALSE(std::filesystem::exists(dir / "argv.txt"));
  EXPECT_EQ(lines.size(), 2u);

  lines.clear();
  // Here the address is good and the start itself fails; open() reports that at once, by its
  // result and by one line naming the program.
  platform::SpawnUrlOpener missing(sink, dir / "no-such-program");
  EXPECT_FALSE(missing.open("https://example.com/"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("no-such-program"), std::string::npos) << lines[0];
}

TEST_F(SystemUrlTest, DesktopServicesStartTheConfiguredOpener) {
  const std::string program = writeFakeOpener(appDir);
  engine::SystemSettings settings;
  settings.appDir = appDir.path();
  settings.storageDir = storageDir.path();
  settings.urlOpenerProgram = program;
  auto services = engine::SystemServices::create(settings, [](const std::string&) {});
  engine::SystemServices::Installation installed(*services);
  ASSERT_EQ(services->headlessUrlOpener(), nullptr);
  ASSERT_TRUE(engine::navigateToURL("HTTP://example.com/$(id)"));
  // The cast to a reference throws if the services chose another opener; the concrete type is
  // needed for running() and poll().
  auto& opener = dynamic_cast<platform::SpawnUrlOpener&>(services->urlOpener());
  waitForChildren(opener);
  EXPECT_EQ(slurp(appDir / "argv.txt"), "1\n[HTTP://example.com/$(id)]\n");
}

}  // namespace
