#pragma once

#include "engine/display/MovieClip.h"

namespace whiskit {

// The document class: the module's root.
class Whiskit : public engine::MovieClip {
 public:
  Whiskit();
};

}  // namespace whiskit
