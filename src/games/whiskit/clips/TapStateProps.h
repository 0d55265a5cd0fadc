#pragma once

#include <string_view>

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace whiskit::clips {

// A prop of the baking, kebab and serving levels whose frames decide who
// receives a tap. One letter per frame from frame 1 on:
//   T  stops; tappable: the prop receives the tap under its own name, its
//      parts none
//   P  stops; pass-through: taps reach its parts, none the prop itself
//   C  stops; its parts take no taps (the prop's own setting is left)
//   p  pass-through, without stopping
//   s  stops; the tap state stays as it was
//   .  nothing
// A prop sent to the frame it was made on runs no action there, so it starts
// in the tap state of its first frame.
class TapStateProp : public engine::MovieClip {
 public:
  explicit TapStateProp(std::string_view kinds);

 private:
  void takeTaps(char kind);
};

// The props, registered under their symbol names.
void registerTapStateProps(engine::ModuleRegistrar& r);

// The kinds of the prop of that symbol name ("" when it is none).
std::string_view propKinds(std::string_view symbol);

}  // namespace whiskit::clips
