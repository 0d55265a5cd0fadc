/*
 * Checks a hand-written list of clips against what a game module registers. The module fills a
 * registrar, its library texts are parsed into an index by symbol name, and its class names go
 * into a set; each row is then compared with both. Places are resolved on the library definitions
 * alone, by walking instance names down from a symbol and asking which children a frame shows, so
 * no clip is created or played. A mismatch is recorded as a test failure and the checking goes on,
 * so one run reports the faults of many rows.
 */
#include "clip_inventory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "engine/library/SymbolLibrary.h"

namespace clip_inventory {

namespace {

// The symbols of a module's libraries by name, each with the files defining it.
struct Symbols {
  std::map<std::string, std::shared_ptr<const engine::SymbolDef>> byName;
  // One entry per definition, so a name defined twice has two entries here, while `byName` holds a
  // single symbol for it.
  std::map<std::string, std::vector<std::string>> files;
  // Holds the loaded libraries for as long as the index lives.
  std::vector<std::shared_ptr<engine::SymbolLibrary>> keep;

  const engine::SymbolDef* find(const std::string& name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second.get();
  }
};

Symbols readLibraries(const engine::ModuleRegistrar& r) {
  Symbols out;
  for (const auto& text : r.libraries()) {
    engine::LibraryLoad load = engine::SymbolLibrary::fromJson(text.json, text.file);
    for (const auto& e : load.errors) ADD_FAILURE() << e;
    for (const auto& symbol : load.library->symbols()) {
      // emplace leaves an existing entry alone: with a repeated name the first definition is the
      // one looked up, and the repeat shows only in `files`.
      out.byName.emplace(symbol->name, symbol);
      out.files[symbol->name].push_back(text.file);
    }
    out.keep.push_back(load.library);
  }
  return out;
}

// Digits only: "12" is a frame number, while "", "-1" and "2b" are not and would be looked up as
// labels. The unsigned char parameter matters because isdigit is undefined for negative char
// values.
bool isNumber(const std::string& s) {
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The symbols the instance `name` of `holder` may be (an instance name can
// stand on several spans of frames, with a symbol on each).
std::vector<const engine::SymbolDef*> instances(const Symbols& symbols,
                                                const engine::SymbolDef& holder,
                                                const std::string& name) {
  std::vector<const engine::SymbolDef*> out;
  for (const auto& child : holder.children)
    if (child.name == name)
      if (const auto* s = symbols.find(child.symbol)) out.push_back(s);
  return out;
}

// Whether some holder the dotted `path` can name shows `clip` at `at`; when
// not, `why` says how far the path got.
bool stands(const Symbols& symbols, const std::string& clip, const Where& where, std::string& why) {
  std::stringstream parts(where.holder);
  std::string part;
  std::getline(parts, part, '.');
  const engine::SymbolDef* root = symbols.find(part);
  if (!root) {
    why = "no symbol " + part;
    return false;
  }
  // The walk keeps a set of candidates, since one instance name can lead to several symbols. For
  // "Step2_Haybell.baby6" it starts with Step2_Haybell alone and then holds the symbol of each
  // child named baby6.
  std::vector<const engine::SymbolDef*> holders{root};
  std::string reached = part;
  while (std::getline(parts, part, '.')) {
    std::vector<const engine::SymbolDef*> next;
    for (const auto* h : holders)
      for (const auto* s : instances(symbols, *h, part)) next.push_back(s);
    if (next.empty()) {
      why = reached + " has no instance " + part;
      return false;
    }
    holders = std::move(next);
    reached += "." + part;
  }
  bool labelled = false;
  for (const auto* h : holders) {
    // An empty `at` gives frame 1, "12" gives frame 12, and other text is looked up as a label in
    // this holder, so the same label may mean different frames in different candidates.
    const int frame = where.at.empty()     ? 1
                      : isNumber(where.at) ? std::stoi(where.at)
                                           : h->labelFrame(where.at);
    // Frame 0 stands for a label this holder lacks; another candidate may still have it.
    if (frame == 0) continue;
    labelled = true;
    for (const auto& child : h->children)
      if (child.symbol == clip && child.onFrame(frame) &&
          (where.instance.empty() || child.name == where.instance))
        return true;
  }
  // If at least one candidate had the frame, the clip is what was missing; otherwise the label
  // was.
  why = labelled ? reached + " does not show it at " + (where.at.empty() ? "1" : where.at) +
                       (where.instance.empty() ? "" : " as " + where.instance)
                 : reached + " has no label " + where.at;
  return false;
}

}  // namespace

void expectClips(void (*registerModule)(engine::ModuleRegistrar&),
                 const std::vector<ClipRow>& rows) {
  engine::ModuleRegistrar registrar;
  registerModule(registrar);
  const Symbols symbols = readLibraries(registrar);
  std::set<std::string> classes;
  for (const auto& c : registrar.classes()) classes.insert(c.name);

  std::set<std::string> listed;
  for (const ClipRow& row : rows) {
    SCOPED_TRACE(row.symbol);
    EXPECT_TRUE(listed.insert(row.symbol).second) << "listed twice";
    // An alias row ends here: it has no symbol of its own, so the checks on definition, kind and
    // place below would not fit it.
    if (!row.sameAs.empty()) {
      EXPECT_NE(symbols.find(row.sameAs), nullptr) << row.sameAs << " is no symbol";
      EXPECT_EQ(symbols.find(row.symbol), nullptr)
          << row.symbol << " is a symbol beside " << row.sameAs;
      EXPECT_EQ(classes.count(row.symbol), 0u) << row.symbol << " is a class beside " << row.sameAs;
      EXPECT_FALSE(row.none.empty()) << row.symbol << ": the row says not whose name it is";
      continue;
    }
    const auto files = symbols.files.find(row.symbol);
    if (files == symbols.files.end()) {
      ADD_FAILURE() << row.symbol << " is no symbol of the game's libraries";
    } else if (files->second.size() > 1) {
      ADD_FAILURE() << row.symbol << " is defined " << files->second.size() << " times";
    }
    const bool hasClass = classes.count(row.symbol) != 0;
    if (row.kind == Kind::Class)
      EXPECT_TRUE(hasClass) << row.symbol << ": the module registers no class of that name";
    else
      EXPECT_FALSE(hasClass) << row.symbol << ": the module registers a class of that name";
    if (row.where.empty()) {
      EXPECT_FALSE(row.none.empty()) << row.symbol << " stands nowhere and the row says not why";
      continue;
    }
    EXPECT_TRUE(row.none.empty()) << row.symbol << " stands somewhere, yet the row says none";
    // Each listed place must hold; one good place does not make up for a wrong one.
    for (const Where& w : row.where) {
      std::string why;
      EXPECT_TRUE(stands(symbols, row.symbol, w, why))
          << row.symbol << " at " << w.holder << (w.at.empty() ? "" : " " + w.at) << ": " << why;
    }
  }
}

}  // namespace clip_inventory
