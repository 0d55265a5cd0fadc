#include "games/posyla/Posyla.h"

#include "engine/runtime/Runtime.h"

namespace posyla {

Posyla::Posyla() { engine::Runtime::current().console().print("Posyla started"); }

}  // namespace posyla
