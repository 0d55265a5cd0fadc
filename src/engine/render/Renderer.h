#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"

namespace platform {
class Canvas;
}

namespace engine {

class DisplayObject;
class Stage;

// Draws a display tree into a canvas, back to front: each visible object's
// placeholder box, vector drawing, text, bitmap or button state, then its
// children; with concatenated alpha, scroll rectangles and masks as clips
// (axis-aligned in canvas space) and glow filters as halos.
class Renderer {
 public:
  explicit Renderer(platform::Canvas& canvas);

  // Smooths every bitmap, whatever its own setting.
  void setSmoothing(bool v) { smoothing_ = v; }

  // Clears the canvas to black and draws the stage on `background` through
  // the stage's stage-to-window transform (letterboxed as it scales).
  void renderStage(const Stage& stage, std::uint32_t background = 0xFFFFFF);
  // Draws `root` and its subtree with root's own space mapped by `toCanvas`
  // (root's own position, scale, rotation and alpha ignored).
  void render(const DisplayObject& root, const Matrix& toCanvas);

  // Objects drawn by the last render.
  int objectsDrawn() const { return drawn_; }

 private:
  void collectMasks(const DisplayObject& o);
  bool isMask(const DisplayObject& o) const;
  void drawObject(const DisplayObject& o, const Matrix& base, double alpha, bool isRoot);
  void drawOwn(const DisplayObject& o, const Matrix& m, double alpha);
  Rectangle subtreeBounds(const DisplayObject& o, const Matrix& m) const;
  Matrix toCanvasOf(const DisplayObject& o) const;

  platform::Canvas& canvas_;
  bool smoothing_ = false;
  const DisplayObject* root_ = nullptr;
  Matrix rootToCanvas_;
  std::vector<const DisplayObject*> masks_;
  int drawn_ = 0;
};

}  // namespace engine
