#pragma once

#include <memory>
#include <string>

#include "engine/library/Symbol.h"

namespace engine {

class Domain;
class DisplayObjectContainer;

// What an object being created by name needs during its constructor: its
// symbol, its code space and its future parent. The outermost display object
// constructed while the context is open claims it.
struct ConstructionContext {
  std::shared_ptr<const SymbolDef> symbol;
  std::shared_ptr<Domain> domain;
  DisplayObjectContainer* futureParent = nullptr;
  std::string className;
  bool claimed = false;
};

// Opens a construction context on the current runtime for the scope's life.
class ConstructionScope {
 public:
  explicit ConstructionScope(ConstructionContext& context);
  ~ConstructionScope();
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;
};

// The innermost open context that no object has claimed yet, or null.
ConstructionContext* claimConstructionContext();

}  // namespace engine
