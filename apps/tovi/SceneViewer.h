#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Runtime;
class Domain;
class DisplayObject;
}  // namespace engine

namespace tovi {

// One symbol of a library shown on the stage, in a code space of its own.
struct Scene {
  std::shared_ptr<engine::Domain> domain;
  std::shared_ptr<engine::DisplayObject> root;
};

// Loads the library text, creates `symbol` in a child of the runtime's root
// domain and adds it to the stage under the symbol's name. Every problem found goes to `errors`;
// the scene is shown only when there is none. Clicks on the scene are reported on the console
// ("click boxRed") so a viewer shows what a tap reached.
std::unique_ptr<Scene> showScene(engine::Runtime& runtime, std::string_view libraryText,
                                 const std::string& fileName, const std::string& symbol,
                                 std::vector<std::string>& errors);

}  // namespace tovi
