#pragma once

#include "engine/display/MovieClip.h"

namespace posyla {

// The document class: the module's root.
class Posyla : public engine::MovieClip {
 public:
  Posyla();
};

}  // namespace posyla
