#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/script/ScriptValue.h"

namespace engine {

// Named values that scripts can read: a game registers getters for its shared
// state ("Pannik.level") or its sounds ("Pannik.SND_DOOR.playing"). A getter
// returns nullopt when it cannot answer (its owner is gone, say).
class StateRegistry {
 public:
  using Getter = std::function<std::optional<ScriptValue>()>;

  // Registers or replaces the getter of `key`.
  void set(const std::string& key, Getter getter);
  void remove(const std::string& key);
  // Removes every key under `prefix.`, e.g. all of one game's fields.
  void removeGroup(const std::string& prefix);

  bool has(const std::string& key) const { return getters_.count(key) != 0; }
  // The getter's value, or nullopt when there is no such key or it cannot answer.
  std::optional<ScriptValue> get(const std::string& key) const;
  std::vector<std::string> keys() const;

 private:
  std::map<std::string, Getter> getters_;
};

}  // namespace engine
