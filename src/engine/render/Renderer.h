#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/DrawKinds.h"
#include "platform/render/Coverage.h"
#include "platform/render/Types.h"

namespace platform {
class Canvas;
}

namespace engine {

class DisplayObject;
class Stage;

// Draws a display tree into a canvas, back to front: each visible object's
// placeholder box, vector drawing, text, bitmap or button state, then its
// children; with concatenated alpha, scroll rectangles as clips (axis-aligned
// in canvas space), masks by the shapes they fill and glow filters as halos.
class Renderer {
 public:
  explicit Renderer(platform::Canvas& canvas);

  // Smooths every bitmap, whatever its own setting.
  void setSmoothing(bool v) { smoothing_ = v; }

  // Clears the canvas to black and draws the stage on `background` through
  // the stage's stage-to-window transform (letterboxed as it scales).
  void renderStage(const Stage& stage, std::uint32_t background = 0xFFFFFF);
  // Brings a canvas that holds the frame this call drew last up to date with
  // the stage: each area that changed since (taken from the stage's change
  // tracker) is cleared and everything over it drawn again, in order, so the
  // result is what renderStage would draw. The first frame, and one after the
  // canvas size, the stage-to-window transform or the background changed, is
  // drawn whole. Returns the canvas rectangles repainted: none when nothing
  // changed. One renderer per stage draws this way, as it takes the changes.
  const std::vector<platform::PixelRect>& renderStageChanges(Stage& stage,
                                                             std::uint32_t background = 0xFFFFFF);
  // Draws `root` and its subtree with root's own space mapped by `toCanvas`
  // (root's own position, scale, rotation and alpha ignored).
  void render(const DisplayObject& root, const Matrix& toCanvas);

  // Objects drawn by the last render.
  int objectsDrawn() const { return drawn_; }

 private:
  // `listed`: findCovered has run for this stage and transform already.
  void paintStage(const Stage& stage, std::uint32_t background, const Matrix& toWindow,
                  bool listed = false);
  // Finds the objects whose own drawing an opaque box drawn later covers
  // whole, and the boxes themselves; then drawing skips the covered ones.
  void findCovered(const DisplayObject& root, const Matrix& toCanvas);
  // `shaped`: under a mask, whose shape may hide any part of a box.
  void listDrawing(const DisplayObject& o, const Matrix& parent, double parentAlpha, bool isRoot,
                   std::optional<platform::PixelRect> clip, bool shaped);
  bool covered(const platform::PixelRect& r) const;
  void forgetCovers();
  // The covers in front of an object's own drawing that hide part of it.
  std::span<const platform::PixelRect> holesIn(const DisplayObject& o) const;
  // Draws what findCovered listed; `keepListing` keeps that for another area.
  void drawTree(const DisplayObject& root, const Matrix& toCanvas, bool keepListing);
  void collectMasks(const DisplayObject& o);
  bool isMask(const DisplayObject& o) const;
  // An object's transform to the canvas, its alpha, its own clip there (its
  // scroll rectangle and its mask's bounds) and its mask (which whoever
  // holds it keeps alive while the tree is drawn).
  struct Placed {
    Matrix m;
    double alpha = 1;
    std::optional<Rectangle> clip;
    const DisplayObject* mask = nullptr;
  };
  Placed place(const DisplayObject& o, const Matrix& parent, double parentAlpha, bool isRoot) const;
  void drawObject(const DisplayObject& o, const Matrix& base, double alpha, bool isRoot);
  using Kind = DrawKinds::Kind;
  void drawOwn(const DisplayObject& o, Kind kind, const Matrix& m, double alpha);
  bool mayTouchClip(const DisplayObject& o, Kind kind, const Matrix& m) const;
  Rectangle subtreeBounds(const DisplayObject& o, const Matrix& m) const;
  Matrix toCanvasOf(const DisplayObject& o) const;

  platform::Canvas& canvas_;
  bool smoothing_ = false;
  const DisplayObject* root_ = nullptr;
  Matrix rootToCanvas_;
  std::vector<const DisplayObject*> masks_;
  platform::Coverage maskCoverage_{{}};
  DrawKinds kinds_;
  // The drawing in order: what may be skipped when covered (its own drawing's
  // canvas extent) and the opaque boxes that cover, each with its place.
  struct Drawing {
    const DisplayObject* object;
    platform::PixelRect extent;
    std::size_t place;
  };
  struct Cover {
    platform::PixelRect rect;
    std::size_t place;
  };
  std::vector<Drawing> coverable_;
  std::vector<Cover> covers_;
  std::size_t places_ = 0;
  std::vector<const DisplayObject*> covered_;  // sorted
  std::vector<Cover> frontCovers_;             // the largest covers in front of a place
  struct Holes {
    const DisplayObject* object;
    std::size_t first, count;  // in holeRects_
  };
  std::vector<Holes> holes_;  // sorted by object
  std::vector<platform::PixelRect> holeRects_;
  int drawn_ = 0;
  // What renderStageChanges drew last.
  struct LastFrame {
    int width = 0, height = 0;
    Matrix toWindow;
    std::uint32_t background = 0;
  };
  std::optional<LastFrame> last_;
  std::vector<platform::PixelRect> repainted_;
};

}  // namespace engine
