#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/library/Symbol.h"

namespace engine {

class DisplayObject;
class DisplayObjectContainer;
class SymbolLibrary;

// A code space: a registry of classes by name and of symbol libraries, with a
// parent. Lookups try this domain's own definitions first, then its parent's,
// so a game's names are never shadowed by the host's.
class Domain : public EventDispatcher {
 public:
  using Factory = std::function<std::shared_ptr<Object>()>;

  explicit Domain(std::shared_ptr<Domain> parent = nullptr);
  ~Domain() override;

  Domain* parentDomain() const { return parent_.get(); }
  std::shared_ptr<Domain> parentShared() const { return parent_; }

  void registerClass(const std::string& name, Factory factory);
  template <class T>
  void registerClass(const std::string& name) {
    registerClass(name, [] { return std::static_pointer_cast<Object>(std::make_shared<T>()); });
  }
  // A class that loaded content may draw: a symbol of the same name in a
  // child domain gives its objects their look and timeline while this class
  // still makes them (any other class is hidden by a nearer symbol).
  void registerSharedClass(const std::string& name, Factory factory);
  template <class T>
  void registerSharedClass(const std::string& name) {
    registerSharedClass(name,
                        [] { return std::static_pointer_cast<Object>(std::make_shared<T>()); });
  }
  void addLibrary(std::shared_ptr<const SymbolLibrary> library);
  // This domain's own libraries, in the order they were added.
  const std::vector<std::shared_ptr<const SymbolLibrary>>& libraries() const { return libraries_; }
  // Checks this domain's own libraries as a set: every child's symbol must be
  // defined here or in a parent, and no symbol may be defined by two of them.
  std::vector<std::string> validateLibraries() const;

  bool hasDefinition(const std::string& name) const;  // a class or a symbol
  // A class or symbol defined by this domain itself, parents not asked.
  bool hasOwnDefinition(const std::string& name) const;
  // The class of the nearest domain defining `name`: a symbol of that name in a
  // nearer domain hides the parents' classes (it is then a plain clip), shared
  // classes excepted.
  const Factory* findClass(const std::string& name) const;
  std::shared_ptr<const SymbolDef> findSymbol(const std::string& name) const;

  // Creates the class registered under `name` (else a plain clip of the symbol
  // of that name). While it is constructed, the object sees its symbol, this
  // domain and `futureParent`. Throws std::invalid_argument for an unknown name.
  std::shared_ptr<Object> create(const std::string& name,
                                 DisplayObjectContainer* futureParent = nullptr);
  template <class T>
  std::shared_ptr<T> create(const std::string& name,
                            DisplayObjectContainer* futureParent = nullptr) {
    return std::dynamic_pointer_cast<T>(create(name, futureParent));
  }

  // Makes the display object a library child describes (its symbol, text,
  // box, button...), with its name, transform and mouse flags applied.
  // Returns null, after a line on the console, when the child names a symbol
  // that does not exist or a class that is not a display object.
  std::shared_ptr<DisplayObject> instantiateChild(const ChildDef& def,
                                                  DisplayObjectContainer* holder);

  // Where uncaught errors of code from this domain are reported first.
  EventDispatcher& uncaughtErrorEvents() { return *this; }

 private:
  std::shared_ptr<Domain> self();
  std::shared_ptr<DisplayObject> makeButton(const ChildDef& def);
  std::shared_ptr<DisplayObject> makeSprite(const ChildDef& def, DisplayObjectContainer* holder);

  std::shared_ptr<Domain> parent_;
  std::map<std::string, Factory> classes_;
  std::set<std::string> shared_;
  std::vector<std::shared_ptr<const SymbolLibrary>> libraries_;
};

}  // namespace engine
