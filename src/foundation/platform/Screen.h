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

  // Defined once in the library (not inline), so module files that read
  // them directly see the values the shell measured, not copies of their own.
  static int designW;
  static int designH;
  static int STAGE_WIDTH;
  static int STAGE_HEIGHT;
  static int exactWidth;
  static int exactHeight;
  static int nbWidth;
  static int nbHeight;
  static int saWidth;
  static int saHeight;
  static int H_QUOTA;
  static std::optional<engine::Rectangle> showAllPort;
  static std::optional<engine::Rectangle> noBorderPort;
  static double n2aScaleFactor;
  static double a2nScaleFactor;
  static double aspectRatio;
  static bool fitLarge;
  static bool initialized;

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
