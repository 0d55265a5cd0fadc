#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"

namespace engine {

class Runtime;

// A timeline clip. Frames count from 1. A go-to runs at once: children are
// updated and the target frame's action runs before the call returns; a go-to
// to the frame already shown only applies play or stop.
class MovieClip : public Sprite {
 public:
  MovieClip();
  ~MovieClip() override;

  int currentFrame() const { return currentFrame_; }
  int totalFrames() const { return totalFrames_; }
  // Label of the current frame or of the nearest labelled frame before it ("" if none).
  std::string currentLabel() const;
  // Label of exactly the current frame ("" if none).
  std::string currentFrameLabel() const;
  std::vector<FrameLabel> currentLabels() const;
  bool isPlaying() const { return playing_; }

  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  // One frame on or back, then stopped; neither wraps.
  void nextFrame();
  void prevFrame();

  // Sets the action of a frame (from 1); an empty function removes it.
  // Frames that the library marks as stops keep their stop as well.
  void addFrameScript(int frame, std::function<void()> action);

  MovieClip* asMovieClip() override { return this; }

  // --- used by the runtime's tick ---
  // Step 1: the frame a playing clip moves on to (wrapping), 0 when it stays.
  int frameAfterStep() const {
    if (!playing_ || fresh_) return 0;
    int next = currentFrame_ < totalFrames_ ? currentFrame_ + 1 : 1;
    return next == currentFrame_ ? 0 : next;  // a one-frame clip stays where it is
  }
  // Whether stepping on to `frame` (from frameAfterStep) adds or removes
  // children, and so runs their constructors and event listeners.
  bool stepChangesChildren(int frame) const {
    return frameFlags_ && (frameFlags_[frame] & TimelineState::kStepChangesChildren);
  }
  // Step 1 of tick `tick`: moves to `frame` (from frameAfterStep) and lists
  // the clip with `rt` when that frame has an action for step 3.
  void stepTo(int frame, std::uint64_t tick, Runtime& rt);
  // Step 3 of tick `tick`: a new clip runs its frame-1 action; another runs the
  // action of the frame it entered in this tick's step 1, if it still shows it.
  // An action from an earlier tick (the clip was off the display list in that
  // tick's step 3) is dropped.
  void runWaitingAction(std::uint64_t tick);
  bool hasWaitingAction(std::uint64_t tick) const {
    return fresh_ || (pending_ && pendingTick_ == tick);
  }
  bool isFresh() const { return fresh_; }
  // Where the runtime lists this clip for its next frame-action step (as a
  // new clip, as one whose entered frame has an action); npos when not listed.
  struct TickSlots {
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::size_t fresh = npos;
    std::size_t waiting = npos;
  };
  TickSlots& tickSlots() { return tickSlots_; }
  // Drops any waiting action; used when the timeline removes the clip.
  void retire() {
    pending_.reset();
    fresh_ = false;
  }

 private:
  void gotoFrame(int frame, bool play);
  int resolveLabel(const std::string& label) const;  // 0 when missing
  void moveTo(int frame);                            // updates children
  void runFrameAction(int frame);
  bool hasFrameAction(int frame) const;
  void runCreatedChildrenActions();

  // What step 1 reads first, together.
  int currentFrame_ = 1;
  int totalFrames_ = 1;
  bool playing_ = true;
  bool fresh_ = true;                         // created, and no frame-action step has run yet
  const std::uint8_t* frameFlags_ = nullptr;  // the timeline's, by frame
  std::optional<int> pending_;                // frame whose action waits for step 3
  std::uint64_t pendingTick_ = 0;             // the tick whose step 1 entered that frame
  TickSlots tickSlots_;
  std::map<int, std::function<void()>> scripts_;
};

}  // namespace engine
