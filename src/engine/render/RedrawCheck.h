#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Canvas;
}

namespace engine {

class Renderer;
class Stage;

// Proof that drawing only what changed misses nothing: draws the stage
// incrementally after every tick, as the window does, and every `every`
// ticks compares that frame with a full redraw of the same state, pixel for
// pixel. Takes the stage's changes, so it stands in for the window's view.
class RedrawCheck {
 public:
  explicit RedrawCheck(Stage& stage, int every = 10);
  ~RedrawCheck();
  RedrawCheck(const RedrawCheck&) = delete;
  RedrawCheck& operator=(const RedrawCheck&) = delete;

  // Draws what changed; compares on every `every`-th call. False on a difference.
  bool afterTick();
  // Draws what changed and compares now. False on a difference.
  bool compareNow();

  int comparisons() const { return comparisons_; }
  int differences() const { return differences_; }
  // The first difference: the tick, how many pixels and the first one.
  const std::string& firstDifference() const { return first_; }

 private:
  Stage& stage_;
  int every_;
  int ticks_ = 0;
  int comparisons_ = 0;
  int differences_ = 0;
  std::string first_;
  std::unique_ptr<platform::Canvas> incremental_;
  std::unique_ptr<platform::Canvas> full_;
  std::unique_ptr<Renderer> incrementalRenderer_;
  std::unique_ptr<Renderer> fullRenderer_;
};

}  // namespace engine
