#pragma once

#include "engine/code/ModuleApi.h"

namespace crumpla::standalone {

// Registers the standalone build: the shared classes and this build's
// document class. The host creates the document class itself (inside its own
// clip), so the registration names no root class.
void registerModule(engine::ModuleRegistrar& registrar);

}  // namespace crumpla::standalone
