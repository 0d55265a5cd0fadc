#pragma once

#include "engine/display/MovieClip.h"

namespace crumpla {

// The document class: the module's root.
class Crumpla : public engine::MovieClip {
 public:
  Crumpla();
};

}  // namespace crumpla
