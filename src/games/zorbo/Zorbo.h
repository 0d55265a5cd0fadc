#pragma once

#include "engine/display/MovieClip.h"

namespace zorbo {

// The document class: the module's root.
class Zorbo : public engine::MovieClip {
 public:
  Zorbo();
};

}  // namespace zorbo
