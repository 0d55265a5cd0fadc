#pragma once

#include "engine/display/MovieClip.h"

namespace haybell {

// The document class: the module's root.
class Haybell : public engine::MovieClip {
 public:
  Haybell();
};

}  // namespace haybell
