#include "engine/library/NestingCheck.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// Counts stop here: past the bound only "too many" matters.
constexpr std::uint64_t kObjectCap = kMaxObjectsPerInstance + 1;

std::uint64_t add(std::uint64_t a, std::uint64_t b) {
  return std::min(a + b, kObjectCap);
}

enum class State : std::uint8_t { New, Open, Done };

struct Node {
  State state = State::New;
  std::size_t stackPos = 0;            // where it is on the walk while open
  std::vector<std::size_t> cycle;      // children that lead back to an open symbol
  int depth = 1;                       // levels of symbols, itself included
  std::uint64_t objects = 1;           // display objects one instantiation makes
  const SymbolDef* deepest = nullptr;  // the child symbol on its deepest path
  bool over = false;                   // as written, it breaks a bound
};

struct Step {
  const SymbolDef* symbol;
  std::size_t next = 0;  // the next child to look at
};

// The symbol a child instantiates together with its children, or null: text,
// shapes and bitmaps only borrow a symbol's look.
const SymbolDef* childSymbol(const ChildDef& c, const SymbolFinder& find) {
  if (c.symbol.empty() || !find) return nullptr;
  switch (c.kind) {
    case ChildKind::Clip:
    case ChildKind::Sprite:
    case ChildKind::Button:
      return find(c.symbol);
    default:
      return nullptr;
  }
}

// "A -> B -> C" for the `count` symbols `at(0)`..., with the middle of a
// long chain left out, so a message stays short however long the chain is.
template <class At>
std::string chainText(std::size_t count, At&& at) {
  constexpr std::size_t kEnds = 3;
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    if (count > 3 * kEnds && i == kEnds) {
      out += " -> ...";
      i = count - kEnds - 1;
      continue;
    }
    if (!out.empty()) out += " -> ";
    out += at(i)->name;
  }
  return out;
}

std::string about(const SymbolDef& symbol) {
  return (symbol.file.empty() ? "" : symbol.file + ": ") + "symbol \"" + symbol.name + "\" ";
}

class Checker {
 public:
  explicit Checker(const SymbolFinder& find) : find_(find) {}

  void walkFrom(const SymbolDef* root) {
    if (nodes_[root].state != State::New) return;
    open(root);
    while (!stack_.empty()) {
      Step& step = stack_.back();
      const auto& children = step.symbol->children;
      if (step.next == children.size()) {
        close(step.symbol);
        stack_.pop_back();
        continue;
      }
      std::size_t index = step.next++;
      const SymbolDef* target = childSymbol(children[index], find_);
      if (!target) continue;
      Node& t = nodes_[target];
      if (t.state == State::Open)
        leadsBack(step.symbol, index, t.stackPos);
      else if (t.state == State::New)
        open(target);  // invalidates `step`
    }
  }

  NestingReport report;

 private:
  void open(const SymbolDef* symbol) {
    Node& n = nodes_[symbol];
    n.state = State::Open;
    n.stackPos = stack_.size();
    stack_.push_back({symbol});
  }

  // The holder's child reopens the symbol at `from` on the walk: a cycle.
  void leadsBack(const SymbolDef* holder, std::size_t index, std::size_t from) {
    std::size_t length = stack_.size() - from;
    auto at = [&](std::size_t i) { return stack_[from + i % length].symbol; };
    report.errors.push_back(about(*at(0)) + "contains itself: " + chainText(length + 1, at));
    report.leftOut.push_back({holder, index});
    nodes_[holder].cycle.push_back(index);
  }

  // Every child is counted: works out the symbol's own depth and objects.
  void close(const SymbolDef* symbol) {
    Node& n = nodes_[symbol];
    n.state = State::Done;
    bool childOver = false;
    std::vector<std::size_t> symbolChildren;
    const auto& children = symbol->children;
    auto nextCycle = n.cycle.begin();  // in increasing order, as the walk found them
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (nextCycle != n.cycle.end() && *nextCycle == i) {
        ++nextCycle;
        continue;
      }
      const SymbolDef* target = childSymbol(children[i], find_);
      if (!target) {
        n.objects = add(n.objects, 1);
        continue;
      }
      symbolChildren.push_back(i);
      const Node& t = nodes_[target];
      childOver = childOver || t.over;
      if (t.depth + 1 > n.depth) {
        n.depth = t.depth + 1;
        n.deepest = target;
      }
      // A button makes its symbol four times, once per state.
      n.objects =
          add(n.objects, children[i].kind == ChildKind::Button ? 4 * t.objects + 1 : t.objects);
    }
    // Reported where the bound is first crossed; every holder above breaks it too.
    if (!childOver && n.depth > kMaxSymbolNesting) {
      std::vector<const SymbolDef*> chain;
      for (const SymbolDef* s = symbol; s; s = nodes_[s].deepest) chain.push_back(s);
      report.errors.push_back(
          about(*symbol) + "nests symbols more than " + std::to_string(kMaxSymbolNesting) +
          " deep: " + chainText(chain.size(), [&](std::size_t i) { return chain[i]; }));
    } else if (!childOver && n.objects > kMaxObjectsPerInstance) {
      report.errors.push_back(about(*symbol) + "makes more than " +
                              std::to_string(kMaxObjectsPerInstance) +
                              " objects in one instantiation");
    } else if (!childOver) {
      return;
    }
    n.over = true;
    for (std::size_t i : symbolChildren) report.leftOut.push_back({symbol, i});
  }

  const SymbolFinder& find_;
  std::unordered_map<const SymbolDef*, Node> nodes_;
  std::vector<Step> stack_;
};

}  // namespace

NestingReport checkNesting(const std::vector<const SymbolDef*>& symbols, const SymbolFinder& find) {
  Checker checker(find);
  for (const SymbolDef* s : symbols)
    if (s) checker.walkFrom(s);
  return std::move(checker.report);
}

}  // namespace engine
