/*
 * Measures the stage once and derives from it the design size, the two ports and the scale
 * factors. initialize reads the stage under each scale mode, settles on the unscaled or
 * full-screen size, then refits one side of the design to that shape. The results are class-wide,
 * so initialize has to run before fitBackground, whose target area is zero while n2aScaleFactor is
 * still 0.
 */
#include "foundation/platform/Screen.h"

#include <algorithm>

#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"

namespace shell {
namespace {

// Fits `inner` into `outer` keeping its shape, centred: the smaller factor
// shows all of it, the larger fills all of `outer`.
engine::Rectangle fitInto(double innerW, double innerH, double outerW, double outerH, bool fill) {
  // 480 x 800 into 1080 x 1920 gives the factors 2.25 and 2.4. Showing all takes 2.25: 1080 x 1800
  // at y 60. Filling takes 2.4: 1152 x 1920 at x -36. Both inner sides must be non-zero.
  double fx = outerW / innerW;
  double fy = outerH / innerH;
  double f = fill ? std::max(fx, fy) : std::min(fx, fy);
  double w = innerW * f;
  double h = innerH * f;
  return engine::Rectangle{(outerW - w) / 2, (outerH - h) / 2, w, h};
}

}  // namespace

int Screen::designW = kDesignWidth;
int Screen::designH = kDesignHeight;
int Screen::STAGE_WIDTH = 1;
int Screen::STAGE_HEIGHT = 1;
int Screen::exactWidth = 1;
int Screen::exactHeight = 1;
int Screen::nbWidth = 1;
int Screen::nbHeight = 1;
int Screen::saWidth = 1;
int Screen::saHeight = 1;
int Screen::H_QUOTA = 0;
std::optional<engine::Rectangle> Screen::showAllPort;
std::optional<engine::Rectangle> Screen::noBorderPort;
double Screen::n2aScaleFactor = 0;
double Screen::a2nScaleFactor = 0;
double Screen::aspectRatio = 0.5625;
bool Screen::fitLarge = true;
bool Screen::initialized = false;

void Screen::initialize(engine::Stage& stage, bool fullscreen, bool large) {
  if (initialized) return;
  initialized = true;
  fitLarge = large;

  // The size reported depends on the scale mode, so each pair is read right after its mode is set.
  stage.setScaleMode(engine::Stage::EXACT_FIT);
  exactWidth = stage.stageWidth();
  exactHeight = stage.stageHeight();
  stage.setScaleMode(engine::Stage::NO_BORDER);
  nbWidth = stage.stageWidth();
  nbHeight = stage.stageHeight();
  stage.setScaleMode(engine::Stage::SHOW_ALL);
  saWidth = stage.stageWidth();
  saHeight = stage.stageHeight();

  stage.setScaleMode(engine::Stage::NO_SCALE);
  stage.setAlign("TL");
  STAGE_WIDTH = stage.stageWidth();
  STAGE_HEIGHT = stage.stageHeight();
  if (fullscreen) {
    STAGE_WIDTH = stage.fullScreenWidth();
    STAGE_HEIGHT = stage.fullScreenHeight();
  }

  // A screen of no size would divide by zero below; it keeps the design
  // size and gets no ports.
  if (STAGE_WIDTH <= 0 || STAGE_HEIGHT <= 0) {
    H_QUOTA = designH;
    return;
  }

  double screenRatio = static_cast<double>(STAGE_WIDTH) / STAGE_HEIGHT;
  double designRatio = static_cast<double>(designW) / designH;
  bool wider = screenRatio > designRatio;
  // Without fitLarge one side grows: 1080 x 1920 is narrower than 480 x 800, so the height becomes
  // 853. With fitLarge the other side shrinks instead, here the width to 450.
  if (wider != fitLarge) {
    designW = static_cast<int>(static_cast<double>(designH) * STAGE_WIDTH / STAGE_HEIGHT);
  } else {
    designH = static_cast<int>(static_cast<double>(designW) * STAGE_HEIGHT / STAGE_WIDTH);
  }
  H_QUOTA = designH;

  showAllPort = fitInto(designW, designH, STAGE_WIDTH, STAGE_HEIGHT, false);
  noBorderPort = fitInto(designW, designH, STAGE_WIDTH, STAGE_HEIGHT, true);
  // Never below 1, and close to it, because the design already has the screen's shape except for
  // the fraction cut off above.
  n2aScaleFactor = noBorderPort->width / showAllPort->width;
  a2nScaleFactor = 1 / n2aScaleFactor;

  if (stage.fullScreenHeight() > 0) {
    aspectRatio = static_cast<double>(stage.fullScreenWidth()) / stage.fullScreenHeight();
  }
}

void Screen::fitBackground(engine::DisplayObject& object, double scaleFactor, double rootX,
                           double rootY, bool isScroll) {
  engine::Rectangle bounds = object.getBounds(&object);
  if (bounds.width <= 0 || bounds.height <= 0 || scaleFactor == 0) return;
  double areaW = STAGE_WIDTH / scaleFactor * n2aScaleFactor;
  double areaH = STAGE_HEIGHT / scaleFactor * n2aScaleFactor;
  engine::Rectangle fitted = fitInto(bounds.width, bounds.height, areaW, areaH, true);
  object.setX(-rootX * n2aScaleFactor);
  object.setY(-rootY * n2aScaleFactor);
  object.setWidth(fitted.width);
  object.setHeight(fitted.height);
  // 0.6 is 480 / 800, written out because initialize has refitted designW and designH. This
  // replaces the y set from rootY.
  if (!isScroll && static_cast<double>(STAGE_WIDTH) / STAGE_HEIGHT > 0.6) object.setY(-80);
}

// initialize refits the design from its current values, so these must be 480 x 800 again before it
// can measure afresh.
void Screen::reset() {
  designW = kDesignWidth;
  designH = kDesignHeight;
  STAGE_WIDTH = STAGE_HEIGHT = 1;
  exactWidth = exactHeight = nbWidth = nbHeight = saWidth = saHeight = 1;
  H_QUOTA = 0;
  showAllPort.reset();
  noBorderPort.reset();
  n2aScaleFactor = a2nScaleFactor = 0;
  aspectRatio = 0.5625;
  fitLarge = true;
  initialized = false;
}

}  // namespace shell
