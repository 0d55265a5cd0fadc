/*
 * Answers questions about shelf items from constant tables: which kind an instance name stands
 * for, whether a section wants that kind, what a close-up needs and where an item flies back to.
 * Callers turn an instance name into a kind with kindOf() before asking isWanted(), while
 * homePlace() takes the full name because its digit can choose the place. No state is kept, and
 * the views and pointers returned refer to the static tables.
 */
#include "games/whiskit/levels/shopping/ShelfItems.h"

#include <array>
#include <iterator>

namespace whiskit::shopping {

namespace {

// Kinds whose items are numbered: the word and one digit.
constexpr std::string_view kNumberedKinds[] = {
    "cheddar",    "ham",       "milk",       "butter",    "spoon",      "knife",
    "whiteplate", "blueplate", "whisk",      "corn",      "bread",      "egg",
    "apple",      "banana",    "kiwi",       "rockmelon", "watermelon", "strawberry",
    "dogfood",    "fishfood",  "rabbitfood", "birdfood",
};

// Kinds whose single item carries the kind's own name.
constexpr std::string_view kWholeKinds[] = {
    "sheet",  "pan",      "potato", "tomato",  "onion",
    "chilli", "brindgal", "carrot", "pumpkin", "grapes",
};

constexpr std::array<std::string_view, 2> kUtensils = {"pan", "whisk"};
constexpr std::array<std::string_view, 3> kDairy = {"cheddar", "ham", "butter"};
constexpr std::array<std::string_view, 3> kFood = {"corn", "bread", "egg"};
constexpr std::array<std::string_view, 6> kFruit = {"apple", "watermelon", "rockmelon",
                                                    "kiwi",  "carrot",     "chilli"};

// In each row `needed` equals the number of kinds listed, so change the two together. The spans
// point at the arrays above, which must keep static storage. Dairy and food share Counter::Dairy,
// so that counter alone does not tell which of the two sections a drop belongs to.
constexpr Goods kGoods[] = {
    {"utensilsec", "utensil", kUtensils, Counter::Utensil, 2},
    {"dairysec", "dairy", kDairy, Counter::Dairy, 3},
    {"foodsec", "food", kFood, Counter::Dairy, 3},
    {"fruitsec", "fruit", kFruit, Counter::Fruit, 6},
};

// How a home row matches a name: the word and a digit in [from, to], every
// name that begins with the word, or exactly the word.
enum class Match { Digits, Prefix, Exact };

// `from` and `to` are read for Match::Digits alone; the other rows leave them at 0.
struct HomeRow {
  std::string_view word;
  Match match;
  int from, to;
  double x, y;
};

// Tried in order. Near values differ on purpose: bread 4 and 5 sit higher
// than bread 1 to 3, whisk 4 to 6 lower and further left than whisk 1 to 3.
constexpr HomeRow kHomes[] = {
    {"cheddar", Match::Digits, 1, 3, 315, 175},    {"cheddar", Match::Digits, 4, 6, 420, 175},
    {"ham", Match::Digits, 1, 3, 310, 255},        {"ham", Match::Digits, 4, 5, 425, 255},
    {"butter", Match::Digits, 1, 1, 315, 315},     {"butter", Match::Digits, 2, 2, 415, 315},
    {"milk", Match::Digits, 1, 3, 315, 400},       {"milk", Match::Digits, 4, 6, 415, 400},
    {"spoon", Match::Prefix, 0, 0, 322, 170},      {"knife", Match::Prefix, 0, 0, 415, 174},
    {"whiteplate", Match::Prefix, 0, 0, 335, 225}, {"blueplate", Match::Prefix, 0, 0, 420, 225},
    {"whisk", Match::Digits, 1, 3, 325, 335},      {"whisk", Match::Digits, 4, 6, 410, 330},
    {"sheet", Match::Exact, 0, 0, 320, 400},       {"pan", Match::Exact, 0, 0, 415, 415},
    {"corn", Match::Digits, 1, 3, 325, 175},       {"corn", Match::Digits, 4, 6, 415, 175},
    {"bread", Match::Digits, 1, 3, 335, 235},      {"bread", Match::Digits, 4, 5, 425, 225},
    {"egg", Match::Digits, 1, 1, 320, 400},        {"egg", Match::Digits, 2, 2, 400, 400},
    {"apple", Match::Digits, 1, 1, 250, 335},      {"apple", Match::Digits, 2, 2, 240, 390},
    {"banana", Match::Digits, 1, 1, 315, 335},     {"banana", Match::Digits, 2, 2, 315, 390},
    {"strawberry", Match::Prefix, 0, 0, 380, 340}, {"rockmelon", Match::Prefix, 0, 0, 385, 385},
    {"watermelon", Match::Prefix, 0, 0, 455, 335}, {"kiwi", Match::Prefix, 0, 0, 465, 385},
    {"brindgal", Match::Exact, 0, 0, 265, 265},    {"pumpkin", Match::Exact, 0, 0, 375, 265},
    {"grapes", Match::Exact, 0, 0, 435, 265},      {"carrot", Match::Exact, 0, 0, 315, 260},
    {"chilli", Match::Exact, 0, 0, 320, 195},
};

// Digits takes exactly one character after the word: "cheddar4" fits the row 4 to 6, while
// "cheddar" and "cheddar12" fit neither cheddar row. Prefix is looser, so "spoon", "spoon2" and
// "spoon12" share one place.
bool matches(const HomeRow& row, std::string_view name) {
  switch (row.match) {
    case Match::Exact:
      return name == row.word;
    case Match::Prefix:
      return name.starts_with(row.word);
    case Match::Digits: {
      if (name.size() != row.word.size() + 1 || !name.starts_with(row.word)) return false;
      // A last character that is no digit gives a value outside the row's range, so it needs no
      // test of its own.
      const int digit = name.back() - '0';
      return digit >= row.from && digit <= row.to;
    }
  }
  return false;
}

}  // namespace

// The result is the table's own word, not a part of `name`, so it stays valid after the name is
// gone.
std::optional<std::string_view> kindOf(std::string_view name) {
  for (std::string_view kind : kWholeKinds)
    if (name == kind) return kind;
  // The empty test must come first, because back() on an empty view is undefined.
  if (name.empty() || name.back() < '0' || name.back() > '9') return std::nullopt;
  // Only one digit is cut off: "egg2" becomes "egg" and is found, while "egg12" becomes "egg1" and
  // is no kind.
  const std::string_view word = name.substr(0, name.size() - 1);
  for (std::string_view kind : kNumberedKinds)
    if (word == kind) return kind;
  return std::nullopt;
}

std::vector<std::string_view> allKinds() {
  std::vector<std::string_view> kinds(std::begin(kNumberedKinds), std::end(kNumberedKinds));
  kinds.insert(kinds.end(), std::begin(kWholeKinds), std::end(kWholeKinds));
  return kinds;
}

// Expects a kind, not an instance name: "egg" is wanted, but "egg1" matches nothing and gives
// false.
bool isWanted(std::string_view kind) {
  for (const Goods& g : kGoods)
    for (std::string_view k : g.kinds)
      if (k == kind) return true;
  return false;
}

// The label is the one without the "h_" of the bubble keys: "dairysec" is found, "h_dairysec" is
// not.
const Goods* goodsOf(std::string_view zoomLabel) {
  for (const Goods& g : kGoods)
    if (g.zoomLabel == zoomLabel) return &g;
  return nullptr;
}

// The first matching row wins. A valid kind may still have no place: "potato" has no row, and
// "cheddar7" lies outside both cheddar ranges.
std::optional<engine::Point> homePlace(std::string_view name) {
  for (const HomeRow& row : kHomes)
    if (matches(row, name)) return engine::Point{row.x, row.y};
  return std::nullopt;
}

}  // namespace whiskit::shopping
