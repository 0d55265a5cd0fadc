#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/BitmapData.h"
#include "engine/display/Sprite.h"

namespace services {

// One promoted app: cell k of the shared 256 x 256-cell atlas (4 to a row),
// shown as a 111 x 113 tile, which opens its link when tapped: a web page
// ("http://" or "https://") in the browser, any other link as an app-store id
// (only on iOS). Only the first kMaxCells entries of a run keep a cell copy:
// the window never shows more.
class PromotionEntryNative : public engine::Sprite {
 public:
  static constexpr int kCell = 256;
  static constexpr std::size_t kMaxCells = 16;

  // Makes an entry and files it in bitmaps(); the first entry of a run asks
  // for the atlas (cached by then) and cuts every entry's cell on the next tick.
  static std::shared_ptr<PromotionEntryNative> create(const std::string& textureURL,
                                                      const std::string& link, bool serverMerged);
  PromotionEntryNative(std::string link, bool serverMerged);

  const std::string& link() const { return link_; }
  bool serverMerged() const { return true; }
  // Whether a link opens as a web page.
  static bool isWebLink(const std::string& link);
  // The entries made in this run, in order, and whether the atlas was asked for.
  static std::vector<std::weak_ptr<PromotionEntryNative>>& bitmaps();
  static void reset();

 private:
  void onClick(engine::Event& e);
  void setIcon(std::shared_ptr<engine::BitmapData> cell);
  static void commit(const std::shared_ptr<engine::BitmapData>& atlas);

  std::string link_;
  static inline bool imageLoading_ = false;
};

}  // namespace services
