#pragma once

#include <string_view>

#include "engine/code/ModuleApi.h"

namespace whiskit::clips {

// The props of the baking, kebab and serving levels whose frames decide
// who receives a tap, registered under their symbol names.
void registerTapStateProps(engine::ModuleRegistrar& r);

// The kinds of the prop of that symbol name ("" when it is none).
std::string_view propKinds(std::string_view symbol);

}  // namespace whiskit::clips
