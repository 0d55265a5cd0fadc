#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/runtime/Runtime.h"
#include "engine/script/ScriptValue.h"

namespace common::frame {

// One class-wide field of a game that scripts read as "<Game>.<name>", with
// the value a reset gives it back.
struct StateField {
  using Ref = std::variant<bool*, int*, double*, std::string*>;
  using Value = std::variant<bool, int, double, std::string>;
  std::string name;
  Ref field;
  Value initial;
};
using StateFields = std::vector<StateField>;

// Adds the fields "<stem>1", "<stem>2", ... (one per level), each starting at 0.
inline void addNumbered(StateFields& into, const char* stem,
                        std::initializer_list<double*> fields) {
  std::size_t n = 0;
  for (double* f : fields) into.push_back({stem + std::to_string(++n), f, 0.0});
}

inline void resetFields(const StateFields& fields) {
  for (const StateField& f : fields) {
    std::visit(
        [&f](auto* field) {
          using T = std::remove_pointer_t<decltype(field)>;
          *field = std::get<T>(f.initial);
        },
        f.field);
  }
}

// Registers a getter for every field under "<game>.".
inline void exposeFields(const char* game, const StateFields& fields) {
  engine::Runtime* rt = engine::Runtime::currentOrNull();
  if (!rt) return;
  for (const StateField& f : fields) {
    std::visit(
        [&](auto* field) {
          rt->state().set(std::string(game) + "." + f.name,
                          [field]() -> std::optional<engine::ScriptValue> {
                            return engine::ScriptValue(*field);
                          });
        },
        f.field);
  }
}

// The class-wide game state every game's document class holds, under the
// names its screens, levels and scripts use. `Game` keys it, so each game (and
// each loaded copy of its module) has its own; `SC` is the game's sound
// controller.
//
// The game adds its own fields with
//   static common::frame::StateFields ownFields();
// (level scores, flags of its levels): one table that both the reset and the
// names for scripts are made from.
template <class Game, class SC>
struct FrameState {
  static inline std::shared_ptr<SC> soundController;
  static inline int currentLevel = 1;
  static inline bool Paused = false;
  static inline double star = 0;
  static inline int starCount = 0;
  static inline bool musicOff = false;
  static inline bool soundOff = false;
  static inline bool isLevelUp = false;
  static inline std::shared_ptr<engine::MovieClip> mcExt;
  static inline double totalScore = 0, levelScore = 0, bonusScore = 0;

  // The shared fields followed by the game's own.
  static StateFields allFields() {
    StateFields fields{
        {"currentLevel", &currentLevel, 1},
        {"Paused", &Paused, false},
        {"star", &star, 0.0},
        {"starCount", &starCount, 0},
        {"musicOff", &musicOff, false},
        {"soundOff", &soundOff, false},
        {"isLevelUp", &isLevelUp, false},
        {"totalScore", &totalScore, 0.0},
        {"levelScore", &levelScore, 0.0},
        {"bonusScore", &bonusScore, 0.0},
    };
    for (StateField& f : Game::ownFields()) fields.push_back(std::move(f));
    return fields;
  }

  // Puts every class-wide field back to its initial value (the sound
  // controller is dropped). For tests and a fresh run in the same process.
  static void resetState() {
    soundController.reset();
    mcExt.reset();
    resetFields(allFields());
  }

  // A new run from level 1: not paused, not closing, both switches on, the
  // music stopped. `Game` holds the object field goingToClose.
  void resetAll() {
    currentLevel = 1;
    Paused = false;
    isLevelUp = false;
    static_cast<Game&>(*this).goingToClose = false;
    musicOff = false;
    soundOff = false;
    if (soundController) soundController->stopMusic();
  }

  // Makes the class-wide fields readable by scripts as "<Game>.<field>";
  // "mcExt" and "soundController" read whether they are set.
  static void registerState() {
    exposeFields(Game::kGameName, allFields());
    engine::Runtime* rt = engine::Runtime::currentOrNull();
    if (!rt) return;
    rt->state().set(std::string(Game::kGameName) + ".mcExt",
                    []() -> std::optional<engine::ScriptValue> {
                      return engine::ScriptValue(mcExt != nullptr);
                    });
    rt->state().set(std::string(Game::kGameName) + ".soundController",
                    []() -> std::optional<engine::ScriptValue> {
                      return engine::ScriptValue(soundController != nullptr);
                    });
  }
};

}  // namespace common::frame
