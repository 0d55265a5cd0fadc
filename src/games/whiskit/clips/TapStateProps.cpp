#include "games/whiskit/clips/TapStateProps.h"

#include "games/whiskit/clips/LetteredClip.h"

namespace whiskit::clips {

namespace {

// clang-format off
constexpr LetteredSymbol kProps[] = {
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

// A prop of the baking, kebab and serving levels whose frames decide who
// receives a tap. One letter per frame from frame 1 on:
//   T  stops; tappable: the prop receives the tap under its own name, its
//      parts none
//   P  stops; pass-through: taps reach its parts, none the prop itself
//   C  stops; its parts take no taps (the prop's own setting is left)
//   p  pass-through, without stopping
//   s  stops; the tap state stays as it was
//   .  nothing
// A prop sent to the frame it was made on runs no action there, so it starts
// in the tap state of its first frame.
class TapStateProp : public LetteredClip {
 public:
  explicit TapStateProp(std::string_view kinds) : LetteredClip(kinds) {
    if (!kinds.empty()) takeTaps(kinds.front());
  }

 private:
  void enter(char kind) override {
    if (kind != 'p') stop();
    takeTaps(kind);
  }
  void takeTaps(char kind);
};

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

}  // namespace

std::string_view propKinds(std::string_view symbol) {
  return lettersOf(kProps, symbol);
}

void registerTapStateProps(engine::ModuleRegistrar& r) {
  registerLettered<TapStateProp>(r, kProps);
}

}  // namespace whiskit::clips
