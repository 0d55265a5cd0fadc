// The console keeps a bounded tail of what was written, says what it dropped,
// and a script's checks on it never pass or fail on text it no longer has.
#include <gtest/gtest.h>

#include <string>

#include "engine/events/Event.h"
#include "engine/runtime/Console.h"
#include "script_fixture.h"

namespace {

using engine::Console;

std::string numbered(int i) {
  std::string line = "line " + std::to_string(i) + " ";
  line.resize(200, '.');
  return line;
}

TEST(Console, KeepsABoundedTailAndSaysWhatItDropped) {
  Console console;
  console.setEcho(false);
  console.print("the first line");
  // Ten times the bound, in lines of 200 bytes.
  const int lines = static_cast<int>(10 * Console::kMaxKept / 201);
  std::size_t largest = 0;
  for (int i = 0; i < lines; ++i) {
    console.print(numbered(i));
    largest = std::max(largest, console.text().size());
  }
  const std::string& text = console.text();
  EXPECT_LE(largest, Console::kMaxKept + 200) << "the kept text stays within the bound";
  EXPECT_GE(text.size(), Console::kMaxKept / 2) << "and keeps a good part of it";
  EXPECT_EQ(text.find("the first line"), std::string::npos);
  // The first line says what went; whole lines follow, up to the last one written.
  const std::string note = text.substr(0, text.find('\n'));
  EXPECT_EQ(note.rfind("(console: the first ", 0), 0u) << note;
  EXPECT_NE(note.find("were dropped; the last 4 MiB are kept)"), std::string::npos) << note;
  const std::string second = text.substr(note.size() + 1, 200);
  EXPECT_EQ(second.rfind("line ", 0), 0u) << second;
  const int firstKept = std::stoi(second.substr(5));
  EXPECT_NE(note.find("the first " + std::to_string(firstKept + 1) + " lines, " +
                      std::to_string(15 + 201ull * firstKept) + " bytes,"),
            std::string::npos)
      << note;
  EXPECT_EQ(text.substr(text.size() - 201), numbered(lines - 1) + "\n");
  // What was written after a mark is all there until the bound is passed again.
  const auto mark = console.written();
  EXPECT_EQ(console.droppedSince(0), 15 + 201ull * firstKept);
  EXPECT_EQ(console.droppedSince(mark), 0u);
  for (int i = 0; i < 2 * static_cast<int>(Console::kMaxKept / 201); ++i)
    console.print(numbered(i));
  EXPECT_GT(console.droppedSince(mark), 0u);
  // Cleared, it starts afresh; what was written before is gone.
  console.clear();
  console.print("after");
  EXPECT_EQ(console.text(), "after\n");
  EXPECT_GT(console.droppedSince(mark), 0u);
  EXPECT_EQ(console.droppedSince(console.written() - 6), 0u);
}

// A check on the console holds only on what it has: once part of what was
// written since the script began is dropped, text found was written, but a
// check that finds nothing (or compares the whole) cannot be told and fails.
TEST_F(ScriptFixture, ConsoleChecksNeverPassOnDroppedText) {
  runtime->console().setEcho(false);
  int tick = 0;
  // Each tick writes 64 KiB: 100 ticks write far more than the console keeps.
  runtime->stage().addEventListener(engine::Event::ENTER_FRAME, [&](engine::Event&) {
    ++tick;
    for (int i = 0; i < 8; ++i)
      runtime->console().print("tick " + std::to_string(tick) + " " + std::string(8000, '-'));
  });
  auto r =
      run("print \"first words\"\n"
          "expect console contains \"first words\"\n"
          "expect not console contains \"never written\"\n"
          "tick 100\n"
          "expect console contains \"tick 100 ---\"\n"
          "expect not console contains \"tick 99 ---\"\n"
          "expect console contains \"first words\"\n"
          "expect not console contains \"never written\"\n"
          "expect console contains \"dropped; the last 4 MiB are kept\"\n");
  EXPECT_EQ(r.passed, 4);
  ASSERT_EQ(r.failed, 3);
  // Found in what is kept: told, whatever was dropped.
  EXPECT_EQ(r.lines[0].rfind("line 6: expect not console contains \"tick 99 ---\": got ", 0), 0u)
      << r.lines[0].substr(0, 200);
  for (int line : {7, 8}) {
    const std::string& l = r.lines[line - 6];
    EXPECT_EQ(l.rfind("line " + std::to_string(line) + ": ", 0), 0u) << l;
    EXPECT_NE(l.find(": cannot tell: the console dropped "), std::string::npos) << l;
    EXPECT_NE(l.find(" bytes written since the script began (it keeps its last 4 MiB)"),
              std::string::npos)
        << l;
  }
  // A script begun after the drop sees all it wrote.
  auto again =
      run("print \"later\"\nexpect console contains \"later\"\n"
          "expect not console contains \"never written\"\n");
  EXPECT_TRUE(again.ok()) << again.lines.front();
}

}  // namespace
