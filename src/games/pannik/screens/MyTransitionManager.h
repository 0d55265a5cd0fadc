#pragma once

#include "engine/display/BitmapData.h"
#include "engine/display/MovieClip.h"
#include "engine/events/Event.h"

namespace pannik {

// A transition overlay: a still picture revealed through its circle
// `mainCircle`, which grows every tick until it is 1000 pixels wide. Then the
// circle is put out of sight and, when the overlay lies on the document
// class, the document class ends transition n (removeTransition). Nothing in
// the game builds one.
class MyTransitionManager : public engine::MovieClip {
 public:
  // The ticks played by every overlay.
  static inline int counter = 0;

  // The picture, copied into a transparent bitmap of 700 x 550 and seen only
  // through the circle; `n` is the transition it ends.
  void init(const engine::BitmapData& picture, int n);
  // The circle starts growing.
  void run();

 private:
  void onTick(engine::Event& e);

  int n_ = 0;
};

}  // namespace pannik
