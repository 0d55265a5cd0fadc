#pragma once

#include <string_view>

#include "engine/code/ModuleApi.h"
#include "games/whiskit/clips/LetteredClip.h"

namespace whiskit::clips {

// Tovi's expression rig: one frame per expression or pose, moved only by its
// hosts. Each frame's entry action keeps her voice in step with the face: it
// stops every expression voice that is not the new frame's own. The kinds of
// the frames, one letter each from frame 1 on:
//   H  halts, all five voices stop      h  halts, no sound touched
//   -  all five voices stop             .  nothing
//   W T S C L  the other four voices stop (watch, tensed, sob, clap, laugh)
//   N R F  all five stop, and of the three answers (no, wrong, focus) the two
//          others stop
class ExpressionRig : public LetteredClip {
 public:
  explicit ExpressionRig(std::string_view kinds) : LetteredClip(kinds) {}

 private:
  void enter(char kind) override;
};

// The twelve rigs, registered under their symbol names.
void registerRigs(engine::ModuleRegistrar& r);

// The kinds of the rig of that symbol name ("" when it is none).
std::string_view rigKinds(std::string_view symbol);

}  // namespace whiskit::clips
