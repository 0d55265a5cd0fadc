#pragma once

#include <memory>
#include <string>

#include "engine/display/BitmapData.h"
#include "engine/events/Event.h"

namespace services {

// The SDK's picture sharing: one current snapshot, watermarked when a
// watermark was set up, saved to the photo album (only the phone platforms
// have one: "album/photo-N.png" in the storage directory) or through the save
// dialog, and shared as a copy reduced to 0.6: on "zh-cn" devices written to
// "temp.png" in the storage directory, elsewhere posted to Facebook through
// SharekoExample.
class ShareUtil {
 public:
  // The watermarks (the second, double size, for stages wider than 769), the
  // album saver and, except on "zh-cn" devices, the Facebook side.
  static void initialize(std::shared_ptr<engine::BitmapData> watermark,
                         std::shared_ptr<engine::BitmapData> watermark2x);
  // Takes the picture as the current snapshot and stamps the watermark on it.
  static void snap(std::shared_ptr<engine::BitmapData> bitmapData);
  // Saves the current snapshot; false when there is none. The album's notice
  // shows at once, whatever becomes of the write (a failure is a console line).
  static bool saveLocal();
  // Draws the snapshot at 0.6 over the canvas the first share made (cleared
  // first only when the copy does not cover it) and shares the canvas.
  static void share();
  static void clear();
  // The social extension's dialog and login events, by role: a cancelled or
  // failed one forgets the snapshot, a completed login shares again. Nothing
  // in the application registers it.
  static void onFacebookEvent(engine::Event& event);

  static const std::shared_ptr<engine::BitmapData>& bitmapToShare() { return state().snapshot; }
  static const std::shared_ptr<engine::BitmapData>& canvas() { return state().content; }
  static bool facebookInitialized() { return state().fbInitialized; }
  static void reset() { state() = State{}; }

 private:
  // The photo-album saver: pictures land in "album/photo-N.png".
  struct PhotoAlbum {
    void add(const engine::BitmapData& photo);
  };
  struct State {
    std::shared_ptr<engine::BitmapData> watermark;
    std::shared_ptr<engine::BitmapData> snapshot;
    std::unique_ptr<PhotoAlbum> cr;
    std::shared_ptr<engine::BitmapData> content;
    bool fbInitialized = false;
  };
  static State& state();
};

}  // namespace services
