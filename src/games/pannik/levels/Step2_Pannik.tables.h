#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "games/pannik/sound/SoundController_Pannik.h"

// The cooking level's fixed tables: cues, drop rules, fly-back points and
// hover tips.
namespace pannik::step2 {

struct Cue {
  std::string_view name;
  int sound;
  bool play;  // false: the cue stops the effect
};

inline constexpr std::array<Cue, 14> kCues{{
    {"watch", SoundController_Pannik::SOUND_WATCH, true},
    {"tense", SoundController_Pannik::SOUND_TENSED, true},
    {"sob", SoundController_Pannik::SOUND_SOB, true},
    {"stopSob", SoundController_Pannik::SOUND_SOB, false},
    {"cry", SoundController_Pannik::SOUND_CRY, true},
    {"stopCry", SoundController_Pannik::SOUND_CRY, false},
    {"click", SoundController_Pannik::SOUND_CLICK, true},
    {"drop", SoundController_Pannik::SOUND_DROP, true},
    {"laugh", SoundController_Pannik::SOUND_LAUGH, true},
    {"stopLaugh", SoundController_Pannik::SOUND_LAUGH, false},
    {"clap", SoundController_Pannik::SOUND_CLAP, true},
    {"boil", SoundController_Pannik::SOUND_BOIL, true},
    {"mix", SoundController_Pannik::SOUND_MIX, true},
    {"grind", SoundController_Pannik::SOUND_GRIND, true},
}};

inline const Cue* findCue(std::string_view name) {
  for (const Cue& cue : kCues)
    if (cue.name == name) return &cue;
  return nullptr;
}

// The four things of the pick stage: scene children of the level itself.
inline bool isLevelThing(std::string_view name) {
  return name == "blender" || name == "bowl1" || name == "apple" || name == "juice";
}

// Every name a tap may pick up.
inline bool isPickable(std::string_view name) {
  for (std::string_view n :
       {"blender", "bowl1", "apple", "juice", "Rblender", "Rapple", "Rjuice", "Rpuree1", "Rpuree2",
        "potato", "carrot", "pumpkin", "milk", "butter", "pepper", "salt", "spatula"})
    if (n == name) return true;
  return false;
}

// The kinds that a bubble opening on their request accepts while already carried.
inline bool isPropKind(std::string_view kind) {
  for (std::string_view n : {"apple", "juice", "blender", "spatula", "potato", "carrot", "pumpkin",
                             "milk", "butter", "salt", "pepper"})
    if (n == kind) return true;
  return false;
}

enum class DropKind { Placement, Recipe, FruitPuree, VegetablePuree };

// One correct drop: the copy carried, the request, the cooking clip's label
// (one of two), the object whose alpha must be below 1 (or none), and the
// target the pointer must lie within.
struct DropRule {
  std::string_view copy;
  std::string_view request;
  std::string_view label;
  std::string_view otherLabel;
  std::string_view ghost;
  std::string_view target;
  DropKind kind;
  std::string_view thing;  // placements: the thing placed
};

inline constexpr std::array<DropRule, 17> kDropRules{{
    {"Dblender", "fr_blender", "pick", "", "cookMc.Rblender", "hitBlender", DropKind::Placement,
     "blender"},
    {"Dbowl1", "fr_bowl1", "pick", "", "cookMc.Rbowl1", "hitBowl1", DropKind::Placement, "bowl1"},
    {"Dapple", "fr_apple", "pick", "", "cookMc.Rapple", "hitApple", DropKind::Placement, "apple"},
    {"Djuice", "fr_juice", "pick", "", "cookMc.Rjuice", "hitJuice", DropKind::Placement, "juice"},
    {"Dapple", "fr_apple", "drop1", "", "", "cookMc.hitBowl", DropKind::Recipe, ""},
    {"Djuice", "fr_juice", "drop2", "", "", "cookMc.hitBowl", DropKind::Recipe, ""},
    {"Dblender", "fr_blender", "drop3", "drop9", "", "cookMc.hitBowl", DropKind::Recipe, ""},
    {"DRpuree1", "fr_puree1", "drop4", "", "bowl1", "bowl1", DropKind::FruitPuree, ""},
    {"Dpotato", "fr_potato", "drop5", "", "", "cookMc.hitBowl", DropKind::Recipe, ""},
    {"Dcarrot", "fr_carrot", "drop6", "", "", "cookMc.hitBowl", DropKind::Recipe, ""},
    {"Dpumpkin", "fr_pumpkin", "drop7", "", "", "cookMc.hitBowl", DropKind::Recipe, ""},
    {"Dmilk", "fr_milk", "drop8", "", "", "cookMc.hitBowl", DropKind::Recipe, ""},
    {"Dbutter", "fr_butter", "drop10", "", "", "cookMc.hitBowl", DropKind::Recipe, ""},
    {"Dpepper", "fr_pepper", "drop11", "", "", "cookMc.hitBowl", DropKind::Recipe, ""},
    {"Dsalt", "fr_salt", "drop12", "", "", "cookMc.hitBowl", DropKind::Recipe, ""},
    {"Dspatula", "fr_spatula", "drop13", "drop14", "", "cookMc.hitBowl", DropKind::Recipe, ""},
    {"DRpuree2", "fr_puree2", "drop15", "", "bowl2", "bowl2", DropKind::VegetablePuree, ""},
}};

// Where the copy of a picked object flies back to after a wrong drop; the
// four things of the pick stage fly back to their own places instead.
struct FlyBack {
  std::string_view object;
  double x;
  double y;
};

inline constexpr std::array<FlyBack, 13> kFlyBacks{{
    {"Rblender", 230, 353},
    {"Rapple", 258, 430},
    {"Rjuice", 544, 430},
    {"Rpuree1", 402, 366},
    {"Rpuree2", 532, 360},
    {"potato", 570, 436},
    {"carrot", 536, 355},
    {"pumpkin", 230, 438},
    {"milk", 578, 327},
    {"salt", 205, 450},
    {"pepper", 238, 380},
    {"spatula", 238, 380},
    {"butter", 558, 440},
}};

inline std::optional<engine::Point> flyBackPoint(std::string_view object) {
  for (const FlyBack& f : kFlyBacks)
    if (f.object == object) return engine::Point{f.x, f.y};
  return std::nullopt;
}

// Hover tips: the object, the cooking clip's label it needs ("" for any),
// the tip's label and where `tool` stands.
struct Tip {
  std::string_view object;
  std::string_view whileLabel;
  std::string_view label;
  double x;
  double y;
};

inline constexpr std::array<Tip, 11> kTips{{
    {"apple", "", "chopApple", 300, 150},
    {"juice", "", "juice", 220, 150},
    {"Rpuree1", "fr_puree1", "puree1", 403, 295},
    {"Rpuree2", "fr_puree2", "puree2", 538, 296},
    {"potato", "fr_potato", "chopPotato", 560, 380},
    {"carrot", "fr_carrot", "chopCarrot", 540, 290},
    {"pumpkin", "fr_pumpkin", "chopPumpkin", 245, 370},
    {"milk", "fr_milk", "milk", 545, 240},
    {"butter", "fr_butter", "butter", 555, 374},
    {"pepper", "fr_pepper", "pepper", 270, 404},
    {"salt", "fr_salt", "salt", 200, 410},
}};

}  // namespace pannik::step2
