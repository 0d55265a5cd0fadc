#pragma once

#include "engine/display/MovieClip.h"

// The small clips of the cooking level. Each calls the level only when its
// holder is the level; in any other holder it only stops.
namespace pannik::clips {

// The hint bubble: closed and stopped on frame 1; played from frame 2 it
// opens and stops on frame 4 ("canAct"), where it asks the level to accept
// a requested thing that is already carried (actProp). Its `hint` shows
// only while the bubble is open.
class hintanimation2_331 : public engine::MovieClip {
 public:
  static constexpr int kOpenFrame = 4;
  hintanimation2_331();

 private:
  void showHint(bool shown);
};

// A serving bowl: frame 1 empty, frame 2 with puree; it takes taps as one
// object, so that the tapped name is the bowl's own.
class Mc_emptybowl3copy6_302 : public engine::MovieClip {
 public:
  Mc_emptybowl3copy6_302();
};

// The head-shake body inside the face clip: at its end it sends the face
// back to "normal".
class bodyBabysayingno_327 : public engine::MovieClip {
 public:
  static constexpr int kEndFrame = 9;
  bodyBabysayingno_327();
};

// A second bubble clip holding a `hint`: stopped on frame 1, where it asks
// the level to accept a requested thing that is already carried.
class demo_446 : public engine::MovieClip {
 public:
  demo_446();
};

}  // namespace pannik::clips
