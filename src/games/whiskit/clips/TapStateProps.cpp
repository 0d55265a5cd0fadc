#include "games/whiskit/clips/TapStateProps.h"

#include <string>
#include <utility>

namespace whiskit::clips {

namespace {

// clang-format off
constexpr std::pair<std::string_view, std::string_view> kProps[] = {
  // The baking level: the panel of things to pick, the baking sheet, the
  // bowl, the minis, the table, and the gloves and the spoon where they lie
  // (taken, they show nothing).
  {"Allobjectpanel_816",          "TPTPTPTPTTTPPTPTPTPTPTP"},
  {"bakingsheetcopy_801",         "sTP"},
  {"Mc_bowl_735",                 "TP........CT"},
  {"Miniquinces_808",             "s...TP"},
  {"tble_734",                    "p"},
  {"Gloves_Whiskit3",             "TP"},
  {"Spoon_Whiskit3",              "TP"},
  // The kebab level: the cutter, the plate of fruit, the fruit on the board.
  {"Mc_Heartshapecuttercopy_821", "TP"},
  {"fuirtplatecopy_888",          "sTPs"},
  {"starshapefruit_899",          "TPTPTPTPTssss"},
  // The kebab level's other things to pick: a fruit on the plate (whole,
  // taken, cut), the board, tray and stick in the cupboards, the small
  // plate, the chilli in the fridge, the water jug (jug, pouring, filled
  // glass, glass taken) and the cupboard shelves.
  {"Apple4_Whiskit",              "TPs"},
  {"Kiwi4_Whiskit",               "TPs"},
  {"Watermelon4_Whiskit",         "TPs"},
  {"Rockmelon4_Whiskit",          "TPs"},
  {"CuttingBoard4_Whiskit",       "TP"},
  {"Tray4_Whiskit",               "TP"},
  {"Stick4_Whiskit",              "TP"},
  {"Plate4_Whiskit",              "TP"},
  {"Chilli4_Whiskit",             "TP"},
  {"Water4_Whiskit",              "TsTs"},
  {"Shelf4_Whiskit",              "TT"},
  // The serving level: the minis, the basket, the chilli bowl, the kebab.
  {"Miniquincesste4_238",         "TTTP"},
  {"basket_265",                  "TTTTP"},
  {"chillybowl_241",              "TPTTP"},
  {"Kabab5_Whiskit",              "TP"},
};
// clang-format on

}  // namespace

std::string_view propKinds(std::string_view symbol) {
  for (const auto& [name, kinds] : kProps)
    if (name == symbol) return kinds;
  return {};
}

TapStateProp::TapStateProp(std::string_view kinds) {
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const char kind = kinds[i];
    if (kind == '.') continue;
    addFrameScript(static_cast<int>(i) + 1, [this, kind] {
      if (kind != 'p') stop();
      takeTaps(kind);
    });
  }
  if (!kinds.empty()) takeTaps(kinds.front());
}

void TapStateProp::takeTaps(char kind) {
  if (kind == 'T') {
    setMouseEnabled(true);
    setMouseChildren(false);
  } else if (kind == 'P' || kind == 'p') {
    setMouseEnabled(false);
    setMouseChildren(true);
  } else if (kind == 'C') {
    setMouseChildren(false);
  }
}

void registerTapStateProps(engine::ModuleRegistrar& r) {
  for (const auto& [name, kinds] : kProps)
    r.registerClass(std::string(name), [kinds = kinds] {
      return std::static_pointer_cast<engine::Object>(std::make_shared<TapStateProp>(kinds));
    });
}

}  // namespace whiskit::clips
