// A game's clips as a person reads them from its rules: every clip the game
// names, with whether it is a class of the module or a timeline alone, and
// where it stands in the real scenes (a holder and the label or frame at
// which the holder shows it), or why it stands nowhere.

#pragma once

#include <string>
#include <vector>

#include "engine/code/ModuleApi.h"

namespace clip_inventory {

enum class Kind {
  Class,     // the module registers a class under the symbol's name (frame actions)
  Timeline,  // the symbol alone: geometry and timeline, no frame actions of its own
};

struct Where {
  // A dotted path that starts at a symbol and goes down instance names:
  // "Step2_Haybell.baby6" is the instance baby6 of the symbol Step2_Haybell.
  std::string holder;
  // The holder's label or frame number at which the clip stands in it; empty
  // for its first frame.
  std::string at = {};
  // The instance name under which the holder shows the clip there; empty
  // when any name (or none) will do.
  std::string instance = {};
};

struct ClipRow {
  std::string symbol;
  Kind kind;
  // Where the clip stands; at least one place, or a reason in `none`.
  std::vector<Where> where = {};
  // Why nothing places it, in a few words (nothing places or sends it, a
  // level makes it by its class, ...).
  std::string none = {};
  // Another name the rules give to the clip `sameAs`: the row then checks
  // that `sameAs` is a symbol and that no second symbol or class of this
  // name stands beside it, with `none` saying whose name it is.
  std::string sameAs = {};
};

// Checks every row against the module `registerModule` builds (its classes
// and libraries): the symbol is defined once, its kind is right, and each
// place holds it (or the row says why none does). Failures name the row.
void expectClips(void (*registerModule)(engine::ModuleRegistrar&),
                 const std::vector<ClipRow>& rows);

}  // namespace clip_inventory
