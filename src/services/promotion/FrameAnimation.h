#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"

namespace services {

// The GPU framework's frame animation on the desktop: one texture after the
// other at a frame rate of its own, timed by the runtime's clock rather than
// the stage's ticks, wrapping from the last frame to the first. It advances
// while it plays, on the stage or not.
class FrameAnimation : public engine::Sprite {
 public:
  FrameAnimation(std::vector<std::shared_ptr<engine::BitmapData>> textures, double fps);

  void play();
  // The frame shown, counted from 0.
  int currentFrame() const { return frame_; }
  int numFrames() const { return static_cast<int>(textures_.size()); }

 private:
  void onEnterFrame(engine::Event& e);
  void show(int frame);

  std::vector<std::shared_ptr<engine::BitmapData>> textures_;
  double fps_;
  std::shared_ptr<engine::Bitmap> picture_;
  bool playing_ = false;
  int frame_ = 0;
  std::int64_t startMs_ = 0;
  int startFrame_ = 0;
};

}  // namespace services
