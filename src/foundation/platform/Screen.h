#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace engine {
class DisplayObject;
class Stage;
}  // namespace engine

namespace shell {

// The stage measured once at start-up under each scale mode and at full-screen
// size, and a 480 x 800 design rectangle fitted to the screen's shape.
// Class-wide values, read directly.
class Screen {
 public:
  Screen() = delete;

  static constexpr int kDesignWidth = 480;
  static constexpr int kDesignHeight = 800;

  static inline int designW = kDesignWidth;
  static inline int designH = kDesignHeight;
  static inline int STAGE_WIDTH = 1;
  static inline int STAGE_HEIGHT = 1;
  static inline int exactWidth = 1;
  static inline int exactHeight = 1;
  static inline int nbWidth = 1;
  static inline int nbHeight = 1;
  static inline int saWidth = 1;
  static inline int saHeight = 1;
  static inline int H_QUOTA = 0;
  static inline std::optional<engine::Rectangle> showAllPort;
  static inline std::optional<engine::Rectangle> noBorderPort;
  static inline double n2aScaleFactor = 0;
  static inline double a2nScaleFactor = 0;
  static inline double aspectRatio = 0.5625;
  static inline bool fitLarge = true;
  static inline bool initialized = false;

  // Measures the stage and fits the design; only the first call does
  // anything. Leaves the stage in "noScale", aligned top left.
  static void initialize(engine::Stage& stage, bool fullscreen = true, bool fitLarge = false);

  // Fits the object's bounds, filling it, into the stage size divided by
  // scaleFactor and scaled by n2aScaleFactor, and moves it to the negated,
  // scaled root offset; unless isScroll, puts it at y -80 on screens wider
  // than the design's shape.
  static void fitBackground(engine::DisplayObject& object, double scaleFactor, double rootX,
                            double rootY, bool isScroll);

  // Puts every value back to its default (for tests).
  static void reset();
};

}  // namespace shell
