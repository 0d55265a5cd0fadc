#pragma once

#include "engine/code/ModuleApi.h"

namespace haybell {

// Registers the screens and the link clips under their symbol names.
void registerScreenClasses(engine::ModuleRegistrar& r);

}  // namespace haybell
