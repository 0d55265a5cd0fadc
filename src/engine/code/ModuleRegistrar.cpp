/*
 * Collects a module's classes and library texts in the order they are registered, installing
 * nothing. Unusable class entries throw std::invalid_argument, which registerModuleBytes turns
 * into an error text.
 */
#include "engine/code/ModuleApi.h"

#include <stdexcept>

namespace engine {

void ModuleRegistrar::registerClass(const std::string& name, Factory factory) {
  if (name.empty()) throw std::invalid_argument("ModuleRegistrar: a class needs a name");
  if (!factory)
    throw std::invalid_argument("ModuleRegistrar: the class \"" + name + "\" has no factory");
  // A repeated name is appended as another entry, neither rejected nor replaced.
  classes_.push_back({name, std::move(factory)});
}

std::string ModuleRegistrar::ownName(const std::type_info& type) {
  std::string name = plainClassName(type);
  // plainClassName keeps template arguments, so an instance such as Box<int> still shows its '<'
  // here.
  if (name.find('<') != std::string::npos)
    throw std::invalid_argument("ModuleRegistrar: \"" + name +
                                "\" is a template instance; register it under a name");
  return name;
}

void ModuleRegistrar::addLibrary(std::string fileName, std::string jsonText) {
  libraries_.push_back({std::move(fileName), std::move(jsonText)});
}

void ModuleRegistrar::addLibraries(const std::vector<std::pair<std::string, std::string>>& files) {
  for (auto& [name, text] : files) addLibrary(name, text);
}

}  // namespace engine
