#include "games/whiskit/Whiskit.h"

#include "engine/runtime/Runtime.h"

namespace whiskit {

Whiskit::Whiskit() { engine::Runtime::current().console().print("Whiskit started"); }

}  // namespace whiskit
