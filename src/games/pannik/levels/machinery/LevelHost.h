#pragma once

#include <string>

namespace pannik::machinery {

class LevelMachinery;

// What a timeline clip placed in a kitchen level may ask of the level that
// holds it: cues by name, a callback by the name of the level's operation,
// and the level's shared fields (counters such as waitingTime).
class LevelHost {
 public:
  virtual ~LevelHost() = default;

  // Plays or stops an effect by its cue text.
  virtual void playEffects(const std::string& mySound) = 0;
  // Runs the level operation of that name ("showOrder", "moveRack", ...).
  // Returns false, doing nothing, when the level has no such operation.
  virtual bool callLevel(const std::string& method) = 0;
  // The level's clock, score, bar, bubble and ladder state.
  virtual LevelMachinery& machinery() = 0;

 protected:
  LevelHost() = default;
  LevelHost(const LevelHost&) = default;
  LevelHost& operator=(const LevelHost&) = default;
};

}  // namespace pannik::machinery
