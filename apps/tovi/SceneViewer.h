#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Runtime;
class Domain;
class DisplayObject;
}  // namespace engine

namespace tovi {

// One symbol shown on the stage, in a code space of its own.
struct Scene {
  std::shared_ptr<engine::Domain> domain;
  std::shared_ptr<engine::DisplayObject> root;
};

// What the scene's code space holds: a module file's classes and libraries
// (none when `moduleFile` is empty) and library files added on top, in order.
struct SceneSource {
  std::string moduleFile;
  std::vector<std::string> libraryFiles;
};

// Loads what `source` names into a child of the runtime's root domain (the
// module's root class is not created, so no game starts), creates `symbol`
// and adds it to the stage under the symbol's name. Every problem found goes
// to `errors`; the scene is shown only when there is none. Clicks on the scene
// are reported on the console ("click boxRed") so a viewer shows what a tap reached.
std::unique_ptr<Scene> showScene(engine::Runtime& runtime, const SceneSource& source,
                                 const std::string& symbol, std::vector<std::string>& errors);

}  // namespace tovi
