/*
 * Keeps a stack of open contexts on the current runtime, pushed and popped by scope lifetime,
 * whose top can be claimed once.
 */
#include "engine/runtime/Construction.h"

#include "engine/runtime/Runtime.h"

namespace engine {

ConstructionScope::ConstructionScope(ConstructionContext& context) {
  Runtime::current().constructionStack().push_back(&context);
}

ConstructionScope::~ConstructionScope() {
  // current() would throw here without a runtime, and a throwing destructor terminates the
  // program.
  if (Runtime* rt = Runtime::currentOrNull()) rt->constructionStack().pop_back();
}

ConstructionContext* claimConstructionContext() {
  Runtime* rt = Runtime::currentOrNull();
  if (!rt || rt->constructionStack().empty()) return nullptr;
  ConstructionContext* top = rt->constructionStack().back();
  // A claimed top hides unclaimed contexts beneath it, so objects built inside the claimer's
  // constructor get null.
  if (top->claimed) return nullptr;
  top->claimed = true;
  return top;
}

}  // namespace engine
