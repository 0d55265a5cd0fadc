#pragma once

#include <memory>
#include <string>

#include "engine/display/ChangeTracker.h"
#include "engine/display/DisplayObjectContainer.h"

namespace engine {

// The root of the display list. Under the scaling modes the stage keeps its
// authored size and is fitted into the window; under "noScale" its size is
// the window's.
class Stage : public DisplayObjectContainer {
 public:
  static constexpr const char* EXACT_FIT = "exactFit";
  static constexpr const char* NO_BORDER = "noBorder";
  static constexpr const char* SHOW_ALL = "showAll";
  static constexpr const char* NO_SCALE = "noScale";

  Stage(int authoredWidth = 800, int authoredHeight = 480);

  int stageWidth() const;
  int stageHeight() const;
  const std::string& scaleMode() const { return scaleMode_; }
  // Unknown modes are refused with std::invalid_argument.
  void setScaleMode(const std::string& mode);
  // "", "T", "B", "L", "R", "TL", "TR", "BL", "BR".
  const std::string& align() const { return align_; }
  void setAlign(std::string align) { align_ = std::move(align); }

  int windowWidth() const { return windowWidth_; }
  int windowHeight() const { return windowHeight_; }
  // Window rows under the stage kept out of its fitting, for what the
  // platform shows beside the app (the desktop's advert banner): the stage is
  // fitted into the rows above, and the strip shows the stage space just under
  // its bottom edge (a window that size or smaller keeps no strip). Setting
  // it makes the window that many rows taller, so the fitting stays the same.
  int stripBelow() const { return windowHeight_ > stripBelow_ ? stripBelow_ : 0; }
  void setStripBelow(int rows);
  // Raises "resize" when the stage size changes as a result.
  void setWindowSize(int w, int h);
  int fullScreenWidth() const { return fullScreenWidth_; }
  int fullScreenHeight() const { return fullScreenHeight_; }
  void setFullScreenSize(int w, int h) { fullScreenWidth_ = w, fullScreenHeight_ = h; }

  double frameRate() const { return frameRate_; }
  void setFrameRate(double fps);

  InteractiveObject* focus() const;
  void setFocus(InteractiveObject* object);

  // Stage space to window pixels under the current scale mode and alignment.
  Matrix stageToWindow() const;
  Point windowToStage(Point windowPoint) const;

  std::string describe() const override { return "Stage"; }

  // What changed in the drawing of the display list since an incremental
  // render last took the changes.
  ChangeTracker& changes() { return changes_; }

 protected:
  ChangeTracker* rootTracker() override { return &changes_; }

 private:
  ChangeTracker changes_;
  int authoredWidth_;
  int authoredHeight_;
  int windowWidth_;
  int windowHeight_;
  int stripBelow_ = 0;
  int fullScreenWidth_;
  int fullScreenHeight_;
  std::string scaleMode_ = SHOW_ALL;
  std::string align_;
  double frameRate_ = 60;
  std::weak_ptr<DisplayObject> focus_;
};

}  // namespace engine
