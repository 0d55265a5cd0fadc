/*
 * Pins down the exact rules of the text and naming helpers: templates, line reading, key-value
 * files, tab-separated tables and display object paths. Inputs are mainly short texts held in
 * memory, with results compared in full so that stray characters or extra fields show up. Tests
 * that read files create a TempDir, and Services are installed over it where paths are relative to
 * the application directory. A Runtime is created where the stage or the console is needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "foundation/util/NameUtil.h"
#include "foundation/util/Properties.h"
#include "foundation/util/Reader.h"
#include "foundation/util/StringUtil.h"
#include "foundation/util/TabTxtPaser.h"
#include "shell_test_support.h"

namespace {

using shell::Properties;
using shell::Reader;
using shell::StringUtil;
using shell::TabTxtPaser;

// The braces pick the iterator range constructor, since string iterators do not convert to bytes.
// Bytes above 0x7F pass through unchanged, which the Latin-1 test needs.
std::vector<std::uint8_t> bytes(const std::string& s) {
  return {s.begin(), s.end()};
}

// Takes the reader by reference so that the caller can go on to check its exhausted state.
std::vector<std::string> allLines(Reader& r) {
  std::vector<std::string> out;
  while (r.hasNextline()) out.push_back(r.readLine());
  return out;
}

TEST(StringUtil, SubstituteTrimAndTrimEachElement) {
  EXPECT_EQ(StringUtil::substitute("/ad?i={0}&o={1}&l={2}&i={0}", "12", "Linux", "zh-CN"),
            "/ad?i=12&o=Linux&l=zh-CN&i=12");
  // Placeholders without an argument, and braces that are not placeholders, stay.
  EXPECT_EQ(StringUtil::substitute("{0}{1}{x}{}", "a"), "a{1}{x}{}");
  EXPECT_EQ(StringUtil::trim(" \t\r\n a b \r\n"), "a b");
  EXPECT_EQ(StringUtil::trim(" \r\n"), "");
  // Pieces are trimmed one by one but empty ones are kept, so ",," survives.
  EXPECT_EQ(StringUtil::trimArrayElements(" a , b,c ,, d ", ","), "a,b,c,,d");
}

// A carriage return ends a line by itself, so "a\r\nb" gives "a\r" and then a line holding just
// "\n". The final piece counts as a line even without an ending.
TEST(Reader, LineEndsStayInTheLine) {
  Reader r(bytes("a\r\nb\nc\rlast"));
  EXPECT_EQ(allLines(r), (std::vector<std::string>{"a\r", "\n", "b\n", "c\r", "last"}));
  // An exhausted input gives the empty text.
  EXPECT_FALSE(r.hasNextline());
  EXPECT_EQ(r.readLine(), "");
}

TEST(Reader, DecodesLatin1AndRefusesUnknownCharacterSets) {
  Reader latin(bytes("caf\xE9\n"), "ISO-8859-1");
  // The single Latin-1 byte E9 comes out as two bytes of UTF-8, C3 A9.
  EXPECT_EQ(latin.readLine(), "caf\xC3\xA9\n");
  EXPECT_THROW(Reader(bytes("x"), "ebcdic"), std::invalid_argument);
}

TEST(Reader, OpenGivesNothingForAMissingFileAndClosesFileInput) {
  shell_test::TempDir dir;
  EXPECT_EQ(Reader::open(engine::File((dir / "missing.txt").string())), nullptr);
  shell_test::writeWhole(dir / "ip.txt", "one\ntwo");
  auto r = Reader::open(engine::File((dir / "ip.txt").string()));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->readLine(), "one\n");
  r->close();
  // "two" was still unread, so it is close that ends the input here, not its exhaustion.
  EXPECT_FALSE(r->hasNextline());
}

Properties props(const std::string& text, const std::string& sep = "=") {
  return Properties::readFile(bytes(text), sep);
}

TEST(Properties, ReadsKeyValueLines) {
  struct Case {
    const char* text;
    std::map<std::string, std::string> fields;
  };
  // Each text is parsed by itself and compared as a whole map, so an unexpected key fails just
  // like a missing one. In the long continuation case the blank before "two" is trimmed and the
  // three parts join with nothing between them.
  const Case cases[] = {
      {"a=1\r\nb = two words \n", {{"a", "1"}, {"b", "two words"}}},
      // Comments and blank lines are skipped; a later key replaces an earlier one.
      {"# c=3\n\n  \na=1\na=2", {{"a", "2"}}},
      // Further pieces join with a blank, not the separator.
      {"a=b=c\nx= y =z", {{"a", "b c"}, {"x", "y z"}}},
      // No separator: the whole line is the key, with no value, and is not stored.
      {"lonely\nk=", {}},
      {"=v", {}},
      // Continuations pass over blank and comment lines.
      {"a=one\\\n# note\n\n two\\\nthree", {{"a", "onetwothree"}}},
      // A backslash on the last line stays.
      {"a=b\\", {{"a", "b\\"}}},
      {"a=b\\\n\n", {{"a", "b\\"}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(props(c.text).fields(), c.fields) << c.text;
  }
  // The default separator is a blank.
  EXPECT_EQ(Properties::readFile(bytes("key some value")).fields(),
            (std::map<std::string, std::string>{{"key", "some value"}}));
}

TEST(Properties, ToStringAndOutputRecord) {
  Properties p = props("a=1\nb=2");
  EXPECT_EQ(p.toString(), "a=1\nb=2\n");

  // An output record takes values only for keys it already holds: a is replaced, z is left alone
  // and b is not added.
  Properties output;
  output.set("a", "old");
  output.set("z", "kept");
  Properties::readFile(bytes("a=new\nb=2"), "=", "utf-8", &output);
  EXPECT_EQ(output.fields(), (std::map<std::string, std::string>{{"a", "new"}, {"z", "kept"}}));
}

TEST(Properties, ReadsFilesUnderTheApplicationDirectory) {
  // Declared before services, hence destroyed after them, so the folder exists for as long as they
  // are installed.
  shell_test::TempDir dir;
  engine::SystemSettings s;
  s.appDir = dir.str();
  s.storageDir = (dir / "storage").string();
  shell_test::Services services(s);
  shell_test::writeWhole(dir / "conf" / "game.txt", "a=1");

  EXPECT_EQ(Properties::readFile("conf/game.txt", "=").get("a"), "1");
  EXPECT_TRUE(Properties::readFile("conf/none.txt", "=").empty());
  // Paths that leave the application directory read nothing.
  EXPECT_TRUE(Properties::readFile("../outside.txt", "=").empty());
  // This file exists and lies inside the application directory, yet its absolute path is refused
  // as well.
  EXPECT_TRUE(Properties::readFile((dir / "conf" / "game.txt").string(), "=").empty());
}

// The cell must be present. std::get throws if it holds the other type, so num and text also check
// how the parser typed the cell.
double num(const shell::TabRow& row, const std::string& col) {
  return std::get<double>(*row.get(col));
}
std::string text(const shell::TabRow& row, const std::string& col) {
  return std::get<std::string>(*row.get(col));
}

TEST(TabTxtPaser, ParsesRowsCellsAndNumbers) {
  // parse writes the header's column names to the console, which is read back through this
  // runtime.
  engine::Runtime rt;
  std::string table =
      "\"Zh-CN\"\tEN\t*Note\tN\r\n"
      "退出\tQuit\tignored\t0012\r\n"
      "\r\n"
      "\n"
      "短\r\n"
      "x\t\"y\"\tz\t0x1F\textra\r\n"
      "unterminated\tlast\r";
  // "lower" turns the header names to lower case; the quotes around a cell are dropped.
  auto rows = TabTxtPaser::parse(table, "lower");
  EXPECT_NE(rt.console().text().find("zh-cn,en,*note,n"), std::string::npos);
  // Six lines follow the header but four rows come out: the lone line feed makes none, nor does
  // the last line, which ends in a bare carriage return.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(text(rows[0], "zh-cn"), "退出");
  EXPECT_EQ(text(rows[0], "en"), "Quit");
  EXPECT_FALSE(rows[0].has("*note"));
  EXPECT_EQ(num(rows[0], "n"), 12);  // leading zeros are not octal
  // A line of one empty cell is a row whose cell reads as 0.
  EXPECT_EQ(num(rows[1], "zh-cn"), 0);
  // A short row stores only the cells it has.
  EXPECT_EQ(rows[2].fields().size(), 1u);
  EXPECT_EQ(text(rows[3], "en"), "y");
  EXPECT_EQ(num(rows[3], "n"), 31);
  // Of five cells three are kept: the column marked with a star is skipped, and "extra" has no
  // column to go to.
  EXPECT_EQ(rows[3].fields().size(), 3u);
}

TEST(TabTxtPaser, LineFeedAloneLeavesTheLastCellOpen) {
  // A tab or carriage return closes a cell, while a line feed closes just the row. At the line
  // feed after x the first row is stored with a = 1 alone; x stays open, and y is added to it.
  auto rows = TabTxtPaser::parse("a\tb\r\n1\tx\ny\t2\r\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(std::get<double>(*rows[0].get("a")), 1);
  EXPECT_FALSE(rows[0].has("b"));
  // The open cell runs on into the first cell of the next row.
  EXPECT_EQ(std::get<std::string>(*rows[1].get("a")), "xy");
  EXPECT_EQ(std::get<double>(*rows[1].get("b")), 2);
}

// The whole cell has to be a number, so "12abc" gives nothing instead of 12. Blank cells give 0,
// in line with the empty cell in the table test above.
TEST(TabTxtPaser, ToNumber) {
  struct Case {
    const char* cell;
    std::optional<double> value;
  };
  const Case cases[] = {{"42", 42},
                        {" -1.5e2 ", -150},
                        {"+.5", 0.5},
                        {"3.", 3},
                        {"0x10", 16},
                        {"", 0},
                        {"  ", 0},
                        {"1e", std::nullopt},
                        {"0x", std::nullopt},
                        {"12abc", std::nullopt},
                        {"-", std::nullopt},
                        {"1 2", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(TabTxtPaser::toNumber(c.cell), c.value) << c.cell;
}

// The stage's direct child is left out of the path: b under a under root1 reads "a.b", and root1
// itself has no path at all.
TEST(NameUtil, NamesThePathBelowTheStagesChild) {
  engine::Runtime rt;
  auto root = engine::make<engine::Sprite>();
  root->setName("root1");
  auto a = engine::make<engine::Sprite>();
  a->setName("a");
  auto b = engine::make<engine::Sprite>();
  b->setName("b");
  rt.stage().addChild(root);
  root->addChild(a);
  a->addChild(b);

  EXPECT_EQ(shell::NameUtil::displayObjectToString(b.get()), "a.b");
  EXPECT_EQ(shell::NameUtil::displayObjectToString(a.get()), "a");
  EXPECT_EQ(shell::NameUtil::displayObjectToString(root.get()), std::nullopt);
  EXPECT_EQ(shell::NameUtil::displayObjectToString(nullptr), std::nullopt);
  EXPECT_EQ(shell::NameUtil::displayObjectToString(&rt.stage()), std::nullopt);

  // Off the display list: up to the top of its own chain.
  auto loose = engine::make<engine::Sprite>();
  // With no stage above it there is no child of the stage to leave out, so the top's own name
  // starts the path.
  loose->setName("loose");
  auto x = engine::make<engine::Sprite>();
  x->setName("x");
  loose->addChild(x);
  EXPECT_EQ(shell::NameUtil::displayObjectToString(x.get()), "loose.x");
}

// Gets its id from a separate base, HasId. With ident left empty the same type also serves to test
// the fallback to the name.
struct IdSprite : engine::Sprite, shell::HasId {
  std::string ident;
  std::string id() const override { return ident; }
};

TEST(NameUtil, NonEmptyIdStandsForTheName) {
  auto top = engine::make<IdSprite>();
  top->setName("top");
  top->ident = "panel";
  auto child = engine::make<IdSprite>();
  child->setName("child");
  top->addChild(child);
  // top shows its id, panel, instead of its name; child has an empty id and so keeps its name.
  EXPECT_EQ(shell::NameUtil::displayObjectToString(child.get()), "panel.child");
}

}  // namespace
