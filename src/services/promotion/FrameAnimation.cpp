/*
 * Plays a list of textures in one bitmap child. play() records the time and the current frame, and
 * each ENTER_FRAME works out from these which texture is due.
 */
#include "services/promotion/FrameAnimation.h"

#include "engine/runtime/Runtime.h"

namespace services {

// A rate of zero or below becomes 1 frame per second, so time never runs backwards through the
// list.
FrameAnimation::FrameAnimation(std::vector<std::shared_ptr<engine::BitmapData>> textures,
                               double fps)
    : textures_(std::move(textures)), fps_(fps > 0 ? fps : 1) {
  picture_ = engine::make<engine::Bitmap>();
  addChild(picture_);
  show(0);
  addEventListener(engine::Event::ENTER_FRAME, this, &FrameAnimation::onEnterFrame);
}

void FrameAnimation::play() {
  if (playing_) return;
  playing_ = true;
  startMs_ = engine::Runtime::current().getTimer();
  startFrame_ = frame_;
}

void FrameAnimation::show(int frame) {
  frame_ = frame;
  picture_->setBitmapData(textures_.empty() ? nullptr : textures_[static_cast<std::size_t>(frame)]);
}

void FrameAnimation::onEnterFrame(engine::Event&) {
  // Also keeps the modulo below from dividing by zero when there are no textures.
  if (!playing_ || textures_.size() < 2) return;
  // Counted from where play() started, so no rounding adds up over time.
  auto passed = static_cast<std::int64_t>(
      static_cast<double>(engine::Runtime::current().getTimer() - startMs_) * fps_ / 1000.0);
  // At 10 fps with 4 textures, 750 ms after starting on frame 1, passed is 7 and the frame is 8 %
  // 4 = 0.
  int next = static_cast<int>((startFrame_ + passed) % static_cast<std::int64_t>(textures_.size()));
  if (next != frame_) show(next);
}

}  // namespace services
