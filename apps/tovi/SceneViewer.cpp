/*
 * Puts one symbol on the stage out of a module file, extra library files, or both. The sources are
 * first gathered in a registrar, then installed as a child of the runtime's root domain, and the
 * symbol is looked up and created in that child domain. A step that fails fills the caller's error
 * list and returns null before anything is added to the stage.
 */
#include "SceneViewer.h"

#include <exception>

#include "engine/code/Domain.h"
#include "engine/code/ModuleApi.h"
#include "engine/code/ModuleLoader.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "engine/events/MouseEvent.h"
#include "engine/runtime/Runtime.h"
#include "platform/fs/FileSystem.h"

namespace tovi {

namespace {

// The module's classes and libraries and the library files, without its root
// class; false with the reasons in `errors` when something cannot be read.
bool gather(const SceneSource& source, engine::ModuleRegistrar& into,
            std::vector<std::string>& errors) {
  if (!source.moduleFile.empty()) {
    engine::ModuleRegistrar module;
    std::string why = engine::registerModuleFile(source.moduleFile, module);
    if (!why.empty()) {
      errors.push_back(source.moduleFile + ": " + why);
      return false;
    }
    // The module registers into a local registrar, and just its classes and libraries are copied
    // on, so a root class it registered does not reach `into`.
    for (const auto& c : module.classes()) into.registerClass(c.name, c.factory);
    for (const auto& l : module.libraries()) into.addLibrary(l.file, l.json);
  }
  for (const auto& file : source.libraryFiles) {
    auto bytes = platform::readFile(file);
    if (!bytes) {
      errors.push_back("tovi: --library: " + bytes.error());
      // An unreadable library does not end the loop, so one run reports each bad file; the final
      // test of `errors` still makes the gathering fail.
      continue;
    }
    into.addLibrary(file, platform::toText(*bytes));
  }
  return errors.empty();
}

std::string describe(const SceneSource& source) {
  // Names the source in messages: the module file when there is one, otherwise the last library
  // file.
  if (!source.libraryFiles.empty() && source.moduleFile.empty()) return source.libraryFiles.back();
  return source.moduleFile;
}

}  // namespace

std::unique_ptr<Scene> showScene(engine::Runtime& runtime, const SceneSource& source,
                                 const std::string& symbol, std::vector<std::string>& errors) {
  // gather() takes a non-empty list as failure, so messages left from an earlier call would make a
  // good source fail.
  errors.clear();
  engine::ModuleRegistrar registrar;
  if (!gather(source, registrar, errors)) return nullptr;
  engine::ModuleInstall installed =
      engine::installModule(registrar, engine::LoaderContext::childOf(runtime.rootDomain()));
  if (!installed.error.empty()) {
    // "bad library data:" and then one line per problem, each naming its file.
    const std::string& e = installed.error;
    // With "bad library data:\na\nb" the walk starts after the first line break and pushes "a" and
    // "b"; a text without a line break starts at 0 and is pushed whole.
    for (size_t from = e.find('\n') == std::string::npos ? 0 : e.find('\n') + 1; from < e.size();) {
      size_t to = e.find('\n', from);
      errors.push_back(e.substr(from, to == std::string::npos ? std::string::npos : to - from));
      from = to == std::string::npos ? e.size() : to + 1;
    }
    return nullptr;
  }
  const std::string where = describe(source);
  // The name may belong to a library symbol or to a registered class, so both are tried before it
  // counts as unknown.
  if (!installed.domain->findSymbol(symbol) && !installed.domain->findClass(symbol)) {
    errors.push_back(where + ": no symbol \"" + symbol + "\"");
    return nullptr;
  }

  auto scene = std::make_unique<Scene>();
  scene->domain = installed.domain;
  engine::Stage& stage = runtime.stage();
  try {
    scene->root = scene->domain->create<engine::DisplayObject>(symbol, &stage);
  } catch (const std::exception& e) {
    errors.push_back(where + ": cannot create \"" + symbol + "\": " + e.what());
    return nullptr;
  }
  if (!scene->root) {
    errors.push_back(where + ": \"" + symbol + "\" is not a display object");
    return nullptr;
  }
  // Named after its symbol, so script paths read Demo.title.
  scene->root->setName(symbol);
  stage.addChild(scene->root);

  // The listener sits on the root but prints the event's target, the object that was hit. It holds
  // the runtime by reference, so the runtime must outlive the root.
  scene->root->addEventListener(engine::MouseEvent::CLICK, [&runtime](engine::Event& e) {
    auto* target = dynamic_cast<engine::DisplayObject*>(e.target());
    if (target) runtime.console().print("click " + target->name());
  });
  return scene;
}

}  // namespace tovi
