#pragma once

#include <memory>
#include <string>

#include "engine/display/BitmapData.h"
#include "engine/events/EventDispatcher.h"
#include "services/promotion/FrameAnimation.h"
#include "services/promotion/TextureAtlas.h"

namespace services {

// A promoted app for the GPU framework, whose textures on the desktop are the
// renderer's own bitmaps. Entries share one texture atlas of 16 cells of
// 256 x 256, four to a row, named "0" to "15"; an entry shows the cell of its
// index.
//
// With serverMerged, the first entry loads the atlas the server made at its
// url and every entry takes the next index. Without it, each entry loads its
// own image, which is drawn into cell (count mod 4, count / 4) of a shared
// opaque 1024 x 1024 atlas as it arrives, giving the entry the next index in
// arrival order; the entry whose image arrives last makes the atlas and
// raises "complete".
class PromotionEntry : public engine::EventDispatcher {
 public:
  static constexpr int kCell = 256;
  static constexpr int kAtlasSize = 1024;
  static constexpr double kGiftBoxFps = 24;

  PromotionEntry(std::string url, std::string link, bool serverMerged = false);

  // Names the 16 cells of the shared atlas.
  void commit();
  // The entry's cell; null while there is no atlas.
  std::shared_ptr<engine::BitmapData> getTexture() const;
  // A named texture of the gift-box atlas; null for an unknown name.
  static std::shared_ptr<engine::BitmapData> getMask(const std::string& name);
  // A started animation of the gift-box atlas's "giftbox" frames at 24 fps.
  static std::shared_ptr<FrameAnimation> createGiftBox();

  const std::string& url() const { return url_; }
  const std::string& link() const { return link_; }
  int currentIndex() const { return currentIndex_; }

  // The picture the cells are cut from (the server's atlas, or the shared
  // 1024 x 1024 one), null before it is made; and the entries that load
  // their own image.
  static std::shared_ptr<engine::BitmapData> atlasPicture();
  static int total() { return state().total; }
  // The shared state back to its start (for tests).
  static void reset() { state() = State{}; }

 private:
  struct State {
    std::shared_ptr<engine::BitmapData> bitmap;  // the per-image atlas
    std::shared_ptr<engine::BitmapData> picture;
    std::shared_ptr<TextureAtlas> altasT;
    int count = 0;
    int total = 0;
    bool imageLoading = false;
    std::shared_ptr<TextureAtlas> maskAltas;
  };
  static State& state();
  static void commitAtlas();
  static TextureAtlas& maskAltas();
  void loadMerged();
  void loadOwn();
  void onOwnImage(const std::shared_ptr<engine::BitmapData>& image);

  std::string url_;
  std::string link_;
  int currentIndex_ = -1;
};

}  // namespace services
