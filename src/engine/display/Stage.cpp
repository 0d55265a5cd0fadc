/*
 * Keeps the stage size and the window size apart and maps points between them. stageWidth() and
 * stageHeight() derive the stage size from the scale mode, so the setters compare it before and
 * after their change and raise a resize event only when it differs. stageToWindow() builds the
 * mapping afresh on each call from mode, alignment and sizes, and windowToStage() inverts it.
 */
#include "engine/display/Stage.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Stage::Stage(int authoredWidth, int authoredHeight)
    : authoredWidth_(authoredWidth),
      authoredHeight_(authoredHeight),
      windowWidth_(authoredWidth),
      windowHeight_(authoredHeight),
      fullScreenWidth_(authoredWidth),
      fullScreenHeight_(authoredHeight) {}

int Stage::stageWidth() const {
  return scaleMode_ == NO_SCALE ? windowWidth_ : authoredWidth_;
}

int Stage::stageHeight() const {
  return scaleMode_ == NO_SCALE ? windowHeight_ - stripBelow() : authoredHeight_;
}

void Stage::setStripBelow(int rows) {
  // Taken before any field changes, for the comparison below.
  int sw = stageWidth(), sh = stageHeight();
  rows = std::max(0, rows);
  // The old strip comes off as the new one goes on: a 480-row window given a 50-row strip becomes
  // 530, and changing the strip to 20 makes it 500, leaving 480 for the stage each time.
  windowHeight_ = std::max(1, windowHeight_ + rows - stripBelow_);
  stripBelow_ = rows;
  if (sw != stageWidth() || sh != stageHeight()) {
    Event e(Event::RESIZE);
    dispatchAtTarget(e);
  }
}

void Stage::setScaleMode(const std::string& mode) {
  // Checked before anything is stored, so a refused mode leaves the stage as it was.
  if (mode != EXACT_FIT && mode != NO_BORDER && mode != SHOW_ALL && mode != NO_SCALE)
    throw std::invalid_argument("ArgumentError: unknown scale mode \"" + mode + "\"");
  int w = stageWidth(), h = stageHeight();
  scaleMode_ = mode;
  if (w != stageWidth() || h != stageHeight()) {
    Event e(Event::RESIZE);
    dispatchAtTarget(e);
  }
}

void Stage::setWindowSize(int w, int h) {
  int sw = stageWidth(), sh = stageHeight();
  // At least one pixel each way, which keeps the window size from reaching zero.
  windowWidth_ = std::max(1, w);
  windowHeight_ = std::max(1, h);
  if (sw != stageWidth() || sh != stageHeight()) {
    Event e(Event::RESIZE);
    dispatchAtTarget(e);
  }
}

void Stage::setFrameRate(double fps) {
  frameRate_ = std::clamp(fps, 0.01, 1000.0);
}

InteractiveObject* Stage::focus() const {
  // The weak reference does not keep the focused object alive; once it is gone, focus reads as
  // null.
  auto f = focus_.lock();
  return f ? f->asInteractive() : nullptr;
}

void Stage::setFocus(InteractiveObject* object) {
  if (!object) {
    focus_.reset();
    return;
  }
  focus_ = object->strongAs<DisplayObject>();
}

Matrix Stage::stageToWindow() const {
  double sw = stageWidth(), sh = stageHeight();
  double ww = windowWidth_, wh = windowHeight_ - stripBelow();
  double sx = 1, sy = 1;
  if (scaleMode_ == EXACT_FIT) {
    sx = ww / sw;
    sy = wh / sh;
  } else if (scaleMode_ == SHOW_ALL) {
    // The smaller ratio fits the whole stage: 800x480 in a 1000x480 window gives min(1.25, 1) = 1
    // and leaves 200 spare columns, 100 on each side when centred.
    sx = sy = std::min(ww / sw, wh / sh);
  } else if (scaleMode_ == NO_BORDER) {
    // The larger ratio covers the window: in the same window it is 1.25, the stage becomes 600
    // rows high and extraY is -120, so centring cuts 60 rows from top and bottom.
    sx = sy = std::max(ww / sw, wh / sh);
  }
  // Alignment places the scaled stage within the window; centred by default.
  double extraX = ww - sw * sx, extraY = wh - sh * sy;
  double ox = extraX / 2, oy = extraY / 2;
  if (align_.find('L') != std::string::npos) ox = 0;
  if (align_.find('R') != std::string::npos) ox = extraX;
  if (align_.find('T') != std::string::npos) oy = 0;
  if (align_.find('B') != std::string::npos) oy = extraY;
  if (scaleMode_ == NO_SCALE) ox = oy = 0;  // the stage is the window
  return {sx, 0, 0, sy, ox, oy};
}

Point Stage::windowToStage(Point windowPoint) const {
  return stageToWindow().inverted().apply(windowPoint);
}

}  // namespace engine
