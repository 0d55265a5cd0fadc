#pragma once

#include "engine/display/MovieClip.h"

namespace pannik {

// The document class: the module's root.
class Pannik : public engine::MovieClip {
 public:
  Pannik();
};

}  // namespace pannik
