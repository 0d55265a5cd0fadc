#pragma once

#include <memory>
#include <string>

#include "engine/display/BitmapData.h"

namespace services {

// The SDK's picture sharing: one current snapshot, watermarked when a
// watermark was set up, saved to the photo album (only the phone platforms
// have one: "album/photo-N.png" in the storage directory) or through the save
// dialog, and shared as a copy reduced to 0.6: on "zh-cn" devices written to
// "temp.png" in the storage directory, elsewhere posted to Facebook.
class ShareUtil {
 public:
  // The watermarks: the second (double size) for stages wider than 769.
  static void initialize(std::shared_ptr<engine::BitmapData> watermark,
                         std::shared_ptr<engine::BitmapData> watermark2x);
  // Takes the picture as the current snapshot and stamps the watermark on it.
  static void snap(std::shared_ptr<engine::BitmapData> bitmapData);
  // Saves the current snapshot; false when there is none. The album's notice
  // shows once the picture is written; a failed write is a console line.
  static bool saveLocal();
  static void share();
  static void clear();

  static const std::shared_ptr<engine::BitmapData>& bitmapToShare() { return state().snapshot; }
  static const std::shared_ptr<engine::BitmapData>& canvas() { return state().content; }
  static void reset() { state() = State{}; }

 private:
  struct State {
    std::shared_ptr<engine::BitmapData> watermark;
    std::shared_ptr<engine::BitmapData> snapshot;
    std::shared_ptr<engine::BitmapData> content;
    bool fbInitialized = false;
  };
  static State& state();
};

}  // namespace services
