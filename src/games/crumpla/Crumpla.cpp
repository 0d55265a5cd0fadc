#include "games/crumpla/Crumpla.h"

#include "engine/runtime/Runtime.h"

namespace crumpla {

Crumpla::Crumpla() { engine::Runtime::current().console().print("Crumpla started"); }

}  // namespace crumpla
