#include "SceneViewer.h"

#include <exception>

#include "engine/code/Domain.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "engine/events/MouseEvent.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"

namespace tovi {

std::unique_ptr<Scene> showScene(engine::Runtime& runtime, std::string_view libraryText,
                                 const std::string& fileName, const std::string& symbol,
                                 std::vector<std::string>& errors) {
  engine::LibraryLoad load = engine::SymbolLibrary::fromJson(libraryText, fileName);
  errors = load.errors;
  for (auto& e : load.library->validate()) errors.push_back(e);
  if (!errors.empty()) return nullptr;
  if (!load.library->contains(symbol)) {
    errors.push_back(fileName + ": no symbol \"" + symbol + "\"");
    return nullptr;
  }

  auto scene = std::make_unique<Scene>();
  scene->domain = std::make_shared<engine::Domain>(runtime.rootDomain());
  scene->domain->addLibrary(load.library);
  engine::Stage& stage = runtime.stage();
  try {
    scene->root = scene->domain->create<engine::DisplayObject>(symbol, &stage);
  } catch (const std::exception& e) {
    errors.push_back(fileName + ": cannot create \"" + symbol + "\": " + e.what());
    return nullptr;
  }
  if (!scene->root) {
    errors.push_back(fileName + ": \"" + symbol + "\" is not a display object");
    return nullptr;
  }
  // Named after its symbol, so script paths read Demo.title.
  scene->root->setName(symbol);
  stage.addChild(scene->root);

  scene->root->addEventListener(engine::MouseEvent::CLICK, [&runtime](engine::Event& e) {
    auto* target = dynamic_cast<engine::DisplayObject*>(e.target());
    if (target) runtime.console().print("click " + target->name());
  });
  return scene;
}

}  // namespace tovi
