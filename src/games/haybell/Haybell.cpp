#include "games/haybell/Haybell.h"

#include "engine/runtime/Runtime.h"

namespace haybell {

Haybell::Haybell() { engine::Runtime::current().console().print("Haybell started"); }

}  // namespace haybell
