#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/code/Domain.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"
#include "library_support.h"
#include "support/Headless.h"

using namespace engine;
using library_support::joined;

namespace {

// Symbols prefix0 .. prefix{count-1}; each holds `child(i)` (a JSON list of
// children), where the last holds nothing.
std::string generated(const std::string& prefix, int count,
                      const std::function<std::string(const std::string& next)>& children) {
  std::string json = R"({"symbols": [)";
  for (int i = 0; i < count; ++i) {
    if (i) json += ",";
    json += R"({"name": ")" + prefix + std::to_string(i) + R"(", "children": [)";
    if (i + 1 < count) json += children(prefix + std::to_string(i + 1));
    json += "]}";
  }
  return json + "]}";
}

std::string chainOf(const std::string& prefix, int count) {
  return generated(prefix, count,
                   [](const std::string& next) { return R"({"symbol": ")" + next + "\"}"; });
}

// Levels of display objects from `o` down, `o` included.
int treeDepth(const DisplayObject& o) {
  int deepest = 0;
  if (auto* c = o.asContainer())
    for (auto& child : c->children()) deepest = std::max(deepest, treeDepth(*child));
  return deepest + 1;
}

struct SymbolLibraryNesting : ::testing::Test {
  Runtime rt{support::quietOptions()};

  // Creates `symbol` from what the library holds, as a scene would.
  std::shared_ptr<DisplayObject> instantiate(const LibraryLoad& load, const std::string& symbol) {
    auto domain = std::make_shared<Domain>(rt.rootDomain());
    domain->addLibrary(load.library);
    return domain->create<DisplayObject>(symbol);
  }
};

struct CycleCase {
  const char* what;
  const char* json;
  std::string message;
};

}  // namespace

// A symbol that contains itself, however the chain runs, is reported with
// the chain, and what the library keeps can be instantiated.
TEST_F(SymbolLibraryNesting, ASymbolThatContainsItselfIsReportedWithItsChain) {
  std::vector<CycleCase> cases = {
      {"directly", R"({"symbols": [{"name": "H", "children": [{"name": "h", "symbol": "H"}]}]})",
       R"(lib.json: symbol "H" contains itself: H -> H)"},
      {"through another",
       R"({"symbols": [{"name": "A", "children": [{"symbol": "B"}]},
                       {"name": "B", "children": [{"symbol": "A"}]}]})",
       R"(lib.json: symbol "A" contains itself: A -> B -> A)"},
      {"through a button's symbol",
       R"({"symbols": [{"name": "A", "children": [{"symbol": "B", "kind": "button"}]},
                       {"name": "B", "frames": 4, "children": [{"symbol": "A", "from": 3}]}]})",
       R"(lib.json: symbol "A" contains itself: A -> B -> A)"},
      {"through a sprite's symbol",
       R"({"symbols": [{"name": "A", "children": [{"symbol": "B", "kind": "sprite"}]},
                       {"name": "B", "children": [{"symbol": "C"}]},
                       {"name": "C", "children": [{"symbol": "A"}]}]})",
       R"(lib.json: symbol "A" contains itself: A -> B -> C -> A)"},
      {"on a later frame only",
       R"({"symbols": [{"name": "A", "frames": 3, "children": [{"symbol": "A", "from": 3}]}]})",
       R"(lib.json: symbol "A" contains itself: A -> A)"},
      {"below a symbol outside the cycle",
       R"({"symbols": [{"name": "Top", "children": [{"symbol": "A"}]},
                       {"name": "A", "children": [{"symbol": "B"}]},
                       {"name": "B", "children": [{"symbol": "A"}]}]})",
       R"(lib.json: symbol "A" contains itself: A -> B -> A)"},
  };
  for (auto& c : cases) {
    LibraryLoad load = SymbolLibrary::fromJson(c.json, "lib.json");
    ASSERT_EQ(load.errors, std::vector<std::string>{c.message}) << c.what;
    EXPECT_TRUE(load.library->validate().empty()) << c.what;
    for (auto& symbol : load.library->symbols()) {
      auto domain = std::make_shared<Domain>(rt.rootDomain());
      domain->addLibrary(load.library);
      auto object = library_support::createOnEveryFrame(*domain, symbol->name);
      ASSERT_TRUE(object) << c.what;
      EXPECT_LE(treeDepth(*object), 8) << c.what << ": " << symbol->name;
    }
  }
  // Shapes and bitmaps only borrow a symbol's look: no cycle.
  LibraryLoad looks = SymbolLibrary::fromJson(
      R"({"symbols": [{"name": "A", "box": [0, 0, 5, 5], "children": [
            {"symbol": "A", "kind": "shape"}, {"symbol": "A", "kind": "bitmap"}]}]})",
      "lib.json");
  EXPECT_TRUE(looks.ok()) << joined(looks.errors);
}

// Chains and expansions far past any real scene are load errors naming the
// symbol, found from the library's counts without building anything; what
// is kept stays within the bounds.
TEST_F(SymbolLibraryNesting, NestingAndExpansionPastTheBoundsAreLoadErrors) {
  struct Case {
    const char* what;
    std::string json;
    std::vector<std::string> errors;
    std::string deepestKept;  // a symbol still instantiated whole
    int keptDepth;
  };
  auto four = [](const std::string& next) {
    std::string c;
    for (int i = 0; i < 4; ++i) c += std::string(i ? "," : "") + R"({"symbol": ")" + next + "\"}";
    return c;
  };
  auto button = [](const std::string& next) {
    return R"({"symbol": ")" + next + R"(", "kind": "button"})";
  };
  std::vector<Case> cases = {
      {"a chain 64 deep", chainOf("S", 64), {}, "S0", 64},
      {"a chain 65 deep",
       chainOf("S", 65),
       {R"(deep.json: symbol "S0" nests symbols more than 64 deep: S0 -> S1 -> S2 -> ... -> S62 -> S63 -> S64)"},
       "S1",
       64},
      {"a chain 10000 deep",
       chainOf("S", 10000),
       {R"(deep.json: symbol "S9935" nests symbols more than 64 deep: S9935 -> S9936 -> S9937 -> ... -> S9997 -> S9998 -> S9999)"},
       "S9936",
       64},
      {"four children of the next, twenty deep",
       generated("L", 20, four),
       {R"(deep.json: symbol "L9" makes more than 1000000 objects in one instantiation)"},
       "L15",
       5},
      {"a button of the next, twenty deep",
       generated("L", 20, button),
       {R"(deep.json: symbol "L9" makes more than 1000000 objects in one instantiation)"},
       "L17",
       2},  // the clip and its button: a button's states are not its children
  };
  for (auto& c : cases) {
    LibraryLoad load = SymbolLibrary::fromJson(c.json, "deep.json");
    EXPECT_EQ(load.errors, c.errors) << c.what;
    auto kept = instantiate(load, c.deepestKept);
    ASSERT_TRUE(kept) << c.what;
    EXPECT_EQ(treeDepth(*kept), c.keptDepth) << c.what;
    // Every holder above the symbol that breaks a bound breaks it too, and
    // keeps none of the children that did.
    auto top = instantiate(load, load.library->symbols().front()->name);
    ASSERT_TRUE(top) << c.what;
    EXPECT_LE(treeDepth(*top), 64) << c.what;
  }
  EXPECT_EQ(rt.console().text(), "");
}

// Chains through several libraries are checked when a code space validates
// its libraries together; creating one anyway stops at the bound with an
// error, never a crash.
TEST_F(SymbolLibraryNesting, ChainsThroughSeveralLibrariesAreFoundByTheDomain) {
  auto domain = std::make_shared<Domain>(rt.rootDomain());
  auto add = [&](const char* json, const char* file) {
    LibraryLoad load = SymbolLibrary::fromJson(json, file);
    ASSERT_TRUE(load.ok()) << joined(load.errors);
    domain->addLibrary(load.library);
  };
  add(R"({"symbols": [{"name": "A", "children": [{"symbol": "B"}]}]})", "a.json");
  add(R"({"symbols": [{"name": "B", "children": [{"symbol": "A", "kind": "sprite"}]}]})", "b.json");
  EXPECT_EQ(domain->validateLibraries(),
            std::vector<std::string>{R"(a.json: symbol "A" contains itself: A -> B -> A)"});

  std::shared_ptr<DisplayObject> a;
  ASSERT_NO_THROW(a = domain->create<DisplayObject>("A"));
  ASSERT_TRUE(a);
  EXPECT_EQ(treeDepth(*a), 64);
  EXPECT_NE(rt.console().text().find(R"(creating "A" nests objects more than 64 deep)"),
            std::string::npos)
      << rt.console().text();

  // Two chains of 40, each fine alone, are 80 deep together.
  auto deep = std::make_shared<Domain>(rt.rootDomain());
  LibraryLoad upper =
      SymbolLibrary::fromJson(chainOf("U", 40).replace(chainOf("U", 40).rfind("\"children\": []"),
                                                       14, R"("children": [{"symbol": "D0"}])"),
                              "upper.json");
  LibraryLoad lower = SymbolLibrary::fromJson(chainOf("D", 40), "lower.json");
  ASSERT_TRUE(upper.ok() && lower.ok()) << joined(upper.errors) << joined(lower.errors);
  deep->addLibrary(upper.library);
  deep->addLibrary(lower.library);
  auto errors = deep->validateLibraries();
  ASSERT_EQ(errors.size(), 1u) << joined(errors);
  EXPECT_EQ(
      errors[0].rfind(R"(upper.json: symbol "U15" nests symbols more than 64 deep: U15 ->)", 0), 0u)
      << errors[0];
}
