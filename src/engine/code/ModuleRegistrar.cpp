#include "engine/code/ModuleApi.h"

#include <stdexcept>

namespace engine {

void ModuleRegistrar::registerClass(const std::string& name, Factory factory) {
  if (name.empty()) throw std::invalid_argument("ModuleRegistrar: a class needs a name");
  if (!factory)
    throw std::invalid_argument("ModuleRegistrar: the class \"" + name + "\" has no factory");
  classes_.push_back({name, std::move(factory)});
}

void ModuleRegistrar::addLibrary(std::string fileName, std::string jsonText) {
  libraries_.push_back({std::move(fileName), std::move(jsonText)});
}

void ModuleRegistrar::addLibraries(const std::vector<std::pair<std::string, std::string>>& files) {
  for (auto& [name, text] : files) addLibrary(name, text);
}

}  // namespace engine
