#include "games/zorbo/Zorbo.h"

#include "engine/runtime/Runtime.h"

namespace zorbo {

Zorbo::Zorbo() { engine::Runtime::current().console().print("Zorbo started"); }

}  // namespace zorbo
