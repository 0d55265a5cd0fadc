#pragma once

#include <initializer_list>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/code/ModuleApi.h"
#include "engine/core/Object.h"

namespace common::frame {

// One registration step of a module: a level's classes, the screens, the sound.
using ModulePart = void (*)(engine::ModuleRegistrar&);

// Registers a game's module: its symbol libraries, its own classes under their
// C++ names, then each part in order. The first class, the document class, is
// the module's root.
template <class Document, class... Classes>
void registerGameModule(engine::ModuleRegistrar& r,
                        const std::vector<std::pair<std::string, std::string>>& libraries,
                        std::initializer_list<ModulePart> parts) {
  r.addLibraries(libraries);
  r.registerClasses<Document, Classes...>();
  for (ModulePart part : parts) part(r);
  r.setRootClass(engine::plainClassName(typeid(Document)));
}

}  // namespace common::frame
