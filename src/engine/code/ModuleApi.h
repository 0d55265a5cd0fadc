#pragma once

#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/code/Domain.h"
#include "engine/core/Object.h"

namespace engine {

// What a module hands to its loader: its classes, its symbol libraries (JSON
// texts) and the name of its root (document) class. Nothing reaches a domain
// until the loader has checked the whole set.
class ModuleRegistrar {
 public:
  using Factory = Domain::Factory;
  struct ClassEntry {
    std::string name;
    Factory factory;
  };
  struct LibraryText {
    std::string file;
    std::string json;
  };

  void registerClass(const std::string& name, Factory factory);
  template <class T>
  void registerClass(const std::string& name) {
    registerClass(name, [] { return std::static_pointer_cast<Object>(std::make_shared<T>()); });
  }
  // Registers each class under its own C++ name without namespaces, the name
  // its objects report as className(). A class template's instance has no
  // such name and is refused: register it under its symbol's name.
  template <class... T>
  void registerClasses() {
    (registerClass<T>(ownName(typeid(T))), ...);
  }
  void addLibrary(std::string fileName, std::string jsonText);
  // (file name, contents) pairs, as tovi_embed_files makes them.
  void addLibraries(const std::vector<std::pair<std::string, std::string>>& files);
  // The class the loader creates as the module's content once it is registered.
  void setRootClass(std::string name) { rootClass_ = std::move(name); }

  const std::vector<ClassEntry>& classes() const { return classes_; }
  const std::vector<LibraryText>& libraries() const { return libraries_; }
  const std::string& rootClass() const { return rootClass_; }

 private:
  static std::string ownName(const std::type_info& type);

  std::vector<ClassEntry> classes_;
  std::vector<LibraryText> libraries_;
  std::string rootClass_;
};

// The one function every module exports.
using ModuleRegisterFunction = void (*)(ModuleRegistrar&);
inline constexpr const char* kModuleEntryPoint = "tovi_module_register";

}  // namespace engine

namespace tovi_module_data {
// The LIBRARIES given to tovi_add_module, compiled into the module.
std::vector<std::pair<std::string, std::string>> libraries();
}  // namespace tovi_module_data

// Defines a module's entry point. `fn` is a function `void fn(engine::ModuleRegistrar&)`
// that registers the module's classes and names its root class; the libraries
// embedded by tovi_add_module are added before it runs. Use once per module:
//   TOVI_MODULE(registerPannik);
#define TOVI_MODULE(fn)                                                        \
  extern "C" __attribute__((visibility("default"))) void tovi_module_register( \
      ::engine::ModuleRegistrar& registrar) {                                  \
    registrar.addLibraries(::tovi_module_data::libraries());                   \
    fn(registrar);                                                             \
  }                                                                            \
  static_assert(true)
