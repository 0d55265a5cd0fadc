/*
 * Keeps getters sorted by key and calls them afresh on each read, so no value is stored here.
 */
#include "engine/script/StateRegistry.h"

namespace engine {

void StateRegistry::set(const std::string& key, Getter getter) {
  // Calling an empty std::function throws, so an empty getter removes its key instead of being
  // kept.
  if (!getter) {
    getters_.erase(key);
    return;
  }
  getters_[key] = std::move(getter);
}

void StateRegistry::remove(const std::string& key) {
  getters_.erase(key);
}

void StateRegistry::removeGroup(const std::string& prefix) {
  // The dot keeps "Pannik2.level" when "Pannik" is removed; matching keys are adjacent in the
  // sorted map.
  const std::string start = prefix + ".";
  auto it = getters_.lower_bound(start);
  while (it != getters_.end() && it->first.compare(0, start.size(), start) == 0)
    it = getters_.erase(it);
}

std::optional<ScriptValue> StateRegistry::get(const std::string& key) const {
  auto it = getters_.find(key);
  if (it == getters_.end()) return std::nullopt;
  return it->second();
}

std::vector<std::string> StateRegistry::keys() const {
  std::vector<std::string> out;
  out.reserve(getters_.size());
  for (auto& [k, g] : getters_) out.push_back(k);
  return out;
}

}  // namespace engine
