#include "engine/render/RedrawCheck.h"

#include <algorithm>
#include <cstdio>

#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "platform/render/Canvas.h"

namespace engine {

namespace {
// A canvas of w x h (made anew when the size changed) with its renderer.
void fit(std::unique_ptr<platform::Canvas>& canvas, std::unique_ptr<Renderer>& renderer, int w,
         int h, std::shared_ptr<platform::FontLibrary> fonts = nullptr) {
  if (canvas && canvas->width() == w && canvas->height() == h) return;
  renderer.reset();
  canvas = std::make_unique<platform::Canvas>(w, h, std::move(fonts));
  renderer = std::make_unique<Renderer>(*canvas);
}
}  // namespace

RedrawCheck::RedrawCheck(Stage& stage, int every) : stage_(stage), every_(std::max(1, every)) {}

RedrawCheck::~RedrawCheck() = default;

bool RedrawCheck::afterTick() {
  ++ticks_;
  if (ticks_ % every_ == 0) return compareNow();
  fit(incremental_, incrementalRenderer_, stage_.windowWidth(), stage_.windowHeight());
  incrementalRenderer_->renderStageChanges(stage_);
  return true;
}

bool RedrawCheck::compareNow() {
  const int w = stage_.windowWidth(), h = stage_.windowHeight();
  fit(incremental_, incrementalRenderer_, w, h);
  fit(full_, fullRenderer_, w, h, incremental_->sharedFonts());
  incrementalRenderer_->renderStageChanges(stage_);
  fullRenderer_->renderStage(stage_);
  ++comparisons_;
  auto a = incremental_->readPixels(), b = full_->readPixels();
  std::size_t count = 0, firstAt = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    if (count++ == 0) firstAt = i;
  }
  if (count == 0) return true;
  if (differences_++ == 0) {
    char line[200];
    std::snprintf(line, sizeof line,
                  "tick %d: %zu pixels differ from a full redraw, first at (%zu, %zu): "
                  "%08X instead of %08X",
                  ticks_, count, firstAt % static_cast<std::size_t>(w),
                  firstAt / static_cast<std::size_t>(w), a[firstAt], b[firstAt]);
    first_ = line;
  }
  return false;
}

}  // namespace engine
