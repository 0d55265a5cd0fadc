#include "games/pannik/Pannik.h"

#include "engine/runtime/Runtime.h"

namespace pannik {

Pannik::Pannik() { engine::Runtime::current().console().print("Pannik started"); }

}  // namespace pannik
