/*
 * Feeds faulty symbol libraries to the loader and checks both the messages it gives and what it
 * keeps. Many inputs come from holderWith, which wraps snippets of JSON in one symbol "H", so a
 * test shows just the part that is wrong. Faults inside a library appear in the load result's
 * errors, while a child naming a symbol nobody defines is found by a later validate call. The last
 * test throws wrong types and random damage at the loader, and builds the symbols left over from
 * the child-field and damaged inputs in a runtime.
 */
#include <gtest/gtest.h>
#include <filesystem>

#include <random>
#include <string>
#include <vector>

#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"
#include "library_support.h"
#include "support/Headless.h"

using namespace engine;
using library_support::joined;

namespace {

// A library of one symbol "H" (10 frames, label "walk" at 5) with the given children.
std::string holderWith(const std::string& children, const std::string& extra = "") {
  // The extra text follows the labels directly, so it must begin with a comma. It may repeat
  // "labels", and the later list then replaces the first: a case below passes walk at 12 and
  // expects an error about that frame alone.
  return R"({"symbols": [{"name": "H", "frames": 10, "labels": {"walk": 5})" + extra +
         R"(, "children": [)" + children + "]}]}";
}

// Loads and validates a library, then creates each symbol it holds and shows
// every frame of it: whatever the loader kept must be safe to instantiate.
void loadValidateAndInstantiate(Runtime& rt, const std::string& json) {
  // Load errors and the result of validate are ignored here, because callers only ask whether
  // something throws.
  LibraryLoad load = SymbolLibrary::fromJson(json, "t.json");
  load.library->validate();
  // Each call gets a domain of its own, since nearly every input defines a symbol of the same name
  // "H".
  auto domain = std::make_shared<Domain>(rt.rootDomain());
  domain->addLibrary(load.library);
  for (auto& symbol : load.library->symbols())
    library_support::createOnEveryFrame(*domain, symbol->name);
}

// One faulty library and the single message it must produce; "what" is printed on failure to tell
// which case broke.
struct ErrorCase {
  const char* what;
  std::string json;
  std::string message;  // the exact error line
};

}  // namespace

// Each input holds exactly one fault, so a second message for the same fault also fails the test.
TEST(SymbolLibraryErrors, EachProblemIsReportedWithFileSymbolAndWhatIsWrong) {
  // H has 10 frames and spans include both ends: 1-4 and 4-6 clash because they share frame 4. A
  // missing "from" means frame 1. Children and symbols without a name are reported by position
  // counted from 1, as in "child #1". Several numbers sit just past a limit, such as 100001
  // against 100000, to pin the limit itself.
  std::vector<ErrorCase> cases = {
      {"span past the last frame", holderWith(R"({"name": "arm", "from": 1, "to": 12})"),
       R"(lib.json: symbol "H": child "arm": span 1-12 outside frames 1-10)"},
      {"span before frame 1", holderWith(R"({"name": "arm", "from": 0, "to": 3})"),
       R"(lib.json: symbol "H": child "arm": span 0-3 outside frames 1-10)"},
      {"span backwards", holderWith(R"({"name": "arm", "from": 6, "to": 3})"),
       R"(lib.json: symbol "H": child "arm": span 6-3 runs backwards)"},
      {"overlapping spans of one name",
       holderWith(R"({"name": "a", "to": 4}, {"name": "a", "from": 4, "to": 6})"),
       R"(lib.json: symbol "H": child "a": span 4-6 overlaps span 1-4 of the same name)"},
      {"unknown label", holderWith(R"({"name": "a", "label": "run"})"),
       R"(lib.json: symbol "H": child "a": unknown label "run")"},
      {"label past the last frame", holderWith("", R"(, "labels": {"walk": 12})"),
       R"(lib.json: symbol "H": label "walk" at frame 12 past last frame 10)"},
      {"stop past the last frame", holderWith("", R"(, "stops": [2, 11])"),
       R"(lib.json: symbol "H": stop at frame 11 past last frame 10)"},
      {"duplicate symbol", R"({"symbols": [{"name": "H"}, {"name": "H"}]})",
       R"(lib.json: duplicate symbol "H")"},
      {"missing name", R"({"symbols": [{"name": "H"}, {"frames": 2}]})",
       R"(lib.json: symbol #2: missing name)"},
      {"frames below 1", R"({"symbols": [{"name": "H", "frames": 0}]})",
       R"(lib.json: symbol "H": frames 0 must be at least 1)"},
      {"absurd frame count", R"({"symbols": [{"name": "H", "frames": 2000000000}]})",
       R"(lib.json: symbol "H": frames 2000000000 is more than 100000)"},
      {"unknown kind", holderWith(R"({"name": "a", "kind": "movie"})"),
       R"(lib.json: symbol "H": child "a": unknown kind "movie" (clip, sprite, text, button, shape or bitmap))"},
      {"wrong type", holderWith(R"({"name": "a", "x": "ten"})"),
       R"(lib.json: symbol "H": child "a": "x" must be a number)"},
      {"bad colour", holderWith(R"({"name": "a", "color": "blue"})"),
       R"(lib.json: symbol "H": child "a": "color" must be a colour "#rrggbb")"},
      {"unnamed child", holderWith(R"({"box": [0, 0, 1]})"),
       R"(lib.json: symbol "H": child #1: "box" must be [x, y, width, height])"},
      {"no symbols list", R"({"symbol": []})",
       R"(lib.json: the top level must be an object with a "symbols" list)"},
      {"misspelt symbol key", holderWith("", R"(, "stop": [1])"),
       R"(lib.json: symbol "H": unknown key "stop")"},
      {"unknown child key", holderWith(R"({"name": "a", "colour": "#ffffff"})"),
       R"(lib.json: symbol "H": child "a": unknown key "colour")"},
      {"text option on a box", holderWith(R"({"name": "a", "box": [0, 0, 1, 1], "size": 20})"),
       R"(lib.json: symbol "H": child "a": "size" applies only to text)"},
      {"unknown top-level key", R"({"symbols": [], "version": 2})",
       R"(lib.json: unknown key "version")"},
      {"box of negative width", holderWith(R"({"name": "a", "box": [0, 0, -500, 10]})"),
       R"(lib.json: symbol "H": child "a": "box" width must be from 0 to 100000, not -500)"},
      {"symbol box just too tall", holderWith("", R"(, "box": [0, 0, 10, 100001])"),
       R"(lib.json: symbol "H": "box" height must be from 0 to 100000, not 100001)"},
      {"alpha below 0", holderWith(R"({"name": "a", "alpha": -1e308})"),
       R"(lib.json: symbol "H": child "a": "alpha" must be from 0 to 1, not -1e+308)"},
      {"alpha just over 1", holderWith(R"({"name": "a", "alpha": 1.01})"),
       R"(lib.json: symbol "H": child "a": "alpha" must be from 0 to 1, not 1.01)"},
      {"rotation of no angle", holderWith(R"({"name": "a", "rotation": 1e300})"),
       R"(lib.json: symbol "H": child "a": "rotation" must be from -36000 to 36000, not 1e+300)"},
      {"position far off", holderWith(R"({"name": "a", "x": 1000001})"),
       R"(lib.json: symbol "H": child "a": "x" must be from -1000000 to 1000000, not 1000001)"},
      {"scale of a billion", holderWith(R"({"name": "a", "scaleY": -1e9})"),
       R"(lib.json: symbol "H": child "a": "scaleY" must be from -1000 to 1000, not -1000000000)"},
      {"text size just over the bound", holderWith(R"({"name": "a", "text": "t", "size": 1001})"),
       R"(lib.json: symbol "H": child "a": "size" must be from 1 to 1000, not 1001)"},
      {"text of negative width", holderWith(R"({"name": "a", "text": "t", "w": -1})"),
       R"(lib.json: symbol "H": child "a": "w" must be from 0 to 100000, not -1)"},
  };
  for (auto& c : cases) {
    LibraryLoad load = SymbolLibrary::fromJson(c.json, "lib.json");
    // A library object is expected even when loading reports errors.
    ASSERT_TRUE(load.library) << c.what;
    // This must stop the test on failure, since the next line indexes the first error and would
    // read past an empty list.
    ASSERT_EQ(load.errors.size(), 1u) << c.what << ":\n" << joined(load.errors);
    EXPECT_EQ(load.errors[0], c.message) << c.what;
  }
}

TEST(SymbolLibraryErrors, MalformedJsonGivesTheParserMessage) {
  LibraryLoad load =
      SymbolLibrary::fromJson("{\"symbols\": [\n  {\"name\": \"H\",}\n]}", "bad.json");
  ASSERT_EQ(load.errors.size(), 1u);
  // Finding the prefix at position 0 means the message starts with it. The wording after it
  // belongs to the parser, so only the line number is looked for there.
  EXPECT_EQ(load.errors[0].rfind("bad.json: malformed JSON: ", 0), 0u) << load.errors[0];
  EXPECT_NE(load.errors[0].find("line 2"), std::string::npos) << load.errors[0];
  // Text that cannot be parsed still gives a library to call, one with no symbols.
  EXPECT_TRUE(load.library->symbols().empty());
}

// Four parts are wrong: "bad" ends at 99 of 10 frames, the second "a" (3-5) overlaps the first
// (1-4), label "late" is at 40 and a stop is at 50.
TEST(SymbolLibraryErrors, BadPartsAreLeftOutAndTheRestIsKept) {
  LibraryLoad load = SymbolLibrary::fromJson(
      holderWith(R"({"name": "ok"}, {"name": "bad", "to": 99}, {"name": "a", "to": 4},
                    {"name": "a", "from": 3, "to": 5}, {"name": "a", "from": 5})",
                 R"(, "labels": {"walk": 5, "late": 40}, "stops": [1, 50])"),
      "lib.json");
  EXPECT_EQ(load.errors.size(), 4u) << joined(load.errors);
  auto h = load.library->find("H");
  ASSERT_TRUE(h);
  std::vector<std::string> kept;
  for (auto& c : h->children) kept.push_back(c.name + ":" + std::to_string(c.from));
  // The third "a" runs from 5 to the last frame and is kept. It would clash with 3-5 at frame 5,
  // so this also shows that a rejected span does not count against later ones.
  EXPECT_EQ(kept, (std::vector<std::string>{"ok:1", "a:1", "a:5"}));
  // Frames count from 1, so 0 is the answer for a label that does not exist.
  EXPECT_EQ(h->labelFrame("late"), 0);
  // The good stop in the list survives although 50 beside it was refused.
  EXPECT_TRUE(h->stopsAt(1));
}

// A symbol of 100,000 named children loads whole (the overlap check of
// same-named spans once compared every pair, half a minute for this many),
// and an overlap among many spans of one name is found against the right span.
TEST(SymbolLibraryErrors, ManyNamedChildrenLoadAndOverlapsAmongThemAreFound) {
  constexpr int kChildren = 100000;
  std::string children;
  // These children give no span, so each covers frames 1-10. They may overlap freely because the
  // check concerns equal names only.
  for (int i = 0; i < kChildren; ++i) children += R"({"name": "c)" + std::to_string(i) + R"("},)";
  // Ten spans of one name, then one that meets the seventh.
  for (int f = 1; f <= 10; ++f)
    children +=
        R"({"name": "a", "from": )" + std::to_string(f) + R"(, "to": )" + std::to_string(f) + "},";
  // The last child has no comma after it, as a trailing one would make the JSON malformed.
  children += R"({"name": "a", "from": 7, "to": 7})";
  LibraryLoad load = SymbolLibrary::fromJson(holderWith(children), "lib.json");
  ASSERT_EQ(load.errors.size(), 1u) << joined(load.errors);
  EXPECT_EQ(load.errors[0],
            R"(lib.json: symbol "H": child "a": span 7-7 overlaps span 7-7 of the same name)");
  // The ten single-frame spans of "a" are kept and the eleventh is dropped, giving 100,010
  // children.
  EXPECT_EQ(load.library->find("H")->children.size(), kChildren + 10u);
}

TEST(SymbolLibraryErrors, UnknownChildSymbolsAreFoundByValidate) {
  LibraryLoad load = SymbolLibrary::fromJson(
      R"({"symbols": [{"name": "H", "children": [{"name": "arm", "symbol": "Arm"},
                                                  {"symbol": "Leg"}, {"symbol": "H2"}]},
                      {"name": "H2"}]})",
      "lib.json");
  // Loading succeeds with unknown child symbols, because a name may be defined outside this
  // library; only validate reports them.
  ASSERT_TRUE(load.ok());
  // "Leg" belongs to an unnamed child and is reported as the second one. "H2" gives no message
  // although it is defined after H, so order in the file does not matter.
  EXPECT_EQ(load.library->validate(),
            (std::vector<std::string>{R"(lib.json: symbol "H": child "arm": unknown symbol "Arm")",
                                      R"(lib.json: symbol "H": child #2: unknown symbol "Leg")"}));
  // Names known elsewhere (another library, a registered class) are fine.
  auto known = [](const std::string& n) { return n == "Arm" || n == "Leg"; };
  EXPECT_TRUE(load.library->validate(known).empty());
}

// These messages begin with the path as it was passed in and name no symbol, since there was no
// content to read.
TEST(SymbolLibraryErrors, UnreadablePathIsAnError) {
  LibraryLoad missing = SymbolLibrary::fromFile("/nonexistent/lib.json");
  ASSERT_EQ(missing.errors.size(), 1u);
  EXPECT_EQ(missing.errors[0], "/nonexistent/lib.json: cannot read the file");
  // A folder opens as a stream on Linux and reads as nothing; it must not be
  // reported as bad JSON.
  std::string dir = std::filesystem::temp_directory_path().string();
  LibraryLoad folder = SymbolLibrary::fromFile(dir);
  ASSERT_EQ(folder.errors.size(), 1u);
  EXPECT_EQ(folder.errors[0], dir + ": cannot read the file: it is a folder");
}

// Any value of the wrong type in any field, and random damage to a whole
// library, give messages and never an exception, and what is kept can be
// instantiated.
TEST(SymbolLibraryErrors, NoInputThrows) {
  Runtime rt{support::quietOptions()};
  // Each entry is valid JSON by itself, so it gets past the parser and reaches the checks on
  // single fields. The long integers are the ends of the 64-bit ranges and 1e308 is close to the
  // largest double, which a careless conversion to int would not survive.
  const std::vector<std::string> values = {"null",      "[]",
                                           "{}",        "\"x\"",
                                           "-1",        "0",
                                           "1e308",     "3.5",
                                           "true",      "18446744073709551615",
                                           "[1, 2]",    "-9223372036854775808",
                                           "{\"a\": 1}"};
  const std::vector<std::string> symbolKeys = {"name", "frames", "labels",  "stops",
                                               "box",  "color",  "caption", "children"};
  const std::vector<std::string> childKeys = {
      "name",  "symbol",  "text",   "box",   "kind",    "from",         "to",
      "label", "x",       "scaleX", "alpha", "visible", "mouseEnabled", "mouseChildren",
      "color", "caption", "w",      "size",  "bold",    "align",        "autoSize"};
  // Nesting this deep can exhaust the stack of a recursive parser, which would end the whole test
  // program instead of throwing. It is tried both unclosed and properly closed.
  std::string deep(200000, '[');
  EXPECT_NO_THROW(SymbolLibrary::fromJson(R"({"symbols": )" + deep, "t.json"));
  EXPECT_NO_THROW(
      SymbolLibrary::fromJson(R"({"symbols": )" + deep + std::string(200000, ']') + "}", "t.json"));
  for (auto& v : values) {
    for (auto& k : symbolKeys) {
      // Where the key is "name" or "frames", the object holds it twice, which the loader must also
      // accept without throwing.
      std::string json = R"({"symbols": [{"name": "H", "frames": 3, ")" + k + "\": " + v + "}]}";
      EXPECT_NO_THROW(SymbolLibrary::fromJson(json, "t.json")) << json;
    }
    for (auto& k : childKeys) {
      std::string json = holderWith(R"({"name": "c", ")" + k + "\": " + v + "}");
      EXPECT_NO_THROW(loadValidateAndInstantiate(rt, json)) << json;
    }
    // The value stands first as the whole document, then as the only entry of the symbols list.
    EXPECT_NO_THROW(SymbolLibrary::fromJson(v, "t.json"));
    EXPECT_NO_THROW(SymbolLibrary::fromJson(R"({"symbols": [)" + v + "]}", "t.json"));
  }

  // H contains itself directly and also through G. Building such a symbol would not end if the
  // loop were left in, and many damaged copies below still hold these loops.
  std::string text = R"({"symbols": [{"name": "H", "frames": 4, "labels": {"a": 2},
    "stops": [1], "box": [0, 0, 5, 5], "children": [{"name": "x", "label": "a", "text": "t"},
    {"name": "x", "from": 1, "to": 1, "symbol": "H"}, {"symbol": "G", "kind": "button"}]},
    {"name": "G", "frames": 4, "children": [{"symbol": "H", "from": 3, "kind": "sprite"}]}]})";
  // The two children named "x" give no overlap error: label "a" starts at 2, so one covers 2-4 and
  // the other only frame 1.
  EXPECT_EQ(SymbolLibrary::fromJson(text, "t.json").errors,
            (std::vector<std::string>{R"(t.json: symbol "H" contains itself: H -> H)",
                                      R"(t.json: symbol "H" contains itself: H -> G -> H)"}));
  // A fixed seed gives the same sequence on each run, so a failure can be repeated. Using
  // remainders instead of the standard distributions keeps it the same across standard libraries
  // too.
  std::mt19937 random(7);
  // Mostly characters that mean something in JSON, numbers, keys or comments, so an edit often
  // changes the structure.
  const std::string alphabet = "{}[]\",:0123456789-.eEabcdefghijklmnopqrstuvwxyz /*#\\";
  for (int i = 0; i < 3000; ++i) {
    std::string damaged = text;
    int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) {
      // The text cannot become empty here, as at most four characters are removed from several
      // hundred.
      std::size_t at = random() % damaged.size();
      char c = alphabet[random() % alphabet.size()];
      // About one edit in three deletes a character and the others overwrite one, so the text does
      // not grow.
      if (random() % 3 == 0)
        damaged.erase(at, 1);
      else
        damaged[at] = c;
    }
    EXPECT_NO_THROW(loadValidateAndInstantiate(rt, damaged)) << damaged;
  }
}
