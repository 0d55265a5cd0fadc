/*
 * Shows promoted apps as tappable tiles cut from one shared atlas image. Entries are listed by
 * weak pointer as they are made, and the first one starts the load for the whole run. Once the
 * image is there, a deferred pass gives the entry at position k the atlas cell k, so the order of
 * creation decides each picture. A tap then acts by the form of the link.
 */
#include "services/promotion/PromotionEntryNative.h"

#include "engine/display/Bitmap.h"
#include "engine/events/MouseEvent.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/NavigateToURL.h"
#include "foundation/platform/SystemUtil.h"
#include "foundation/res/ImageRes.h"
#include "foundation/res/ResManager.h"
#include "foundation/util/CallLater.h"

namespace services {

std::vector<std::weak_ptr<PromotionEntryNative>>& PromotionEntryNative::bitmaps() {
  static std::vector<std::weak_ptr<PromotionEntryNative>> list;
  return list;
}

// Clearing the flag along with the list lets the next create() load an atlas again and count cells
// from 0.
void PromotionEntryNative::reset() {
  bitmaps().clear();
  imageLoading_ = false;
}

bool PromotionEntryNative::isWebLink(const std::string& link) {
  return link.rfind("http://", 0) == 0 || link.rfind("https://", 0) == 0;
}

PromotionEntryNative::PromotionEntryNative(std::string link, bool) : link_(std::move(link)) {
  setName("entry");
  addEventListener(engine::MouseEvent::CLICK, this, &PromotionEntryNative::onClick);
}

std::shared_ptr<PromotionEntryNative> PromotionEntryNative::create(const std::string& textureURL,
                                                                   const std::string& link,
                                                                   bool serverMerged) {
  auto entry = engine::make<PromotionEntryNative>(link, serverMerged);
  // Listed before the flag is tested, so entries that find the load still under way get their cell
  // from it too.
  bitmaps().push_back(entry);
  if (imageLoading_) return entry;
  imageLoading_ = true;
  shell::ResManager::getResAsync(
      textureURL,
      [](const std::shared_ptr<shell::Res>& res) {
        auto image = std::dynamic_pointer_cast<shell::ImageRes>(res);
        auto atlas = image ? image->bitmapData() : nullptr;
        if (atlas) shell::callLater([atlas] { commit(atlas); });
      },
      "double", shell::ResManager::factory<shell::ImageRes>());
  return entry;
}

void PromotionEntryNative::commit(const std::shared_ptr<engine::BitmapData>& atlas) {
  engine::Bitmap source(atlas);
  auto& list = bitmaps();
  for (std::size_t k = 0; k < list.size() && k < kMaxCells; ++k) {
    auto entry = list[k].lock();
    // A dead entry still uses up its position, so the later ones keep their own cells.
    if (!entry) continue;
    auto cell = std::make_shared<engine::BitmapData>(kCell, kCell, false, 0xFFFFFFFF);
    // Entry 6 draws the atlas at (-512, -256), which brings column 2 of row 1 to the cell's
    // origin.
    double dx = -static_cast<double>(kCell) * static_cast<double>(k % 4);
    double dy = -static_cast<double>(kCell) * static_cast<double>(k / 4);
    cell->draw(source, engine::Matrix{1, 0, 0, 1, dx, dy});
    entry->setIcon(std::move(cell));
  }
}

void PromotionEntryNative::setIcon(std::shared_ptr<engine::BitmapData> cell) {
  addChild(engine::make<engine::Bitmap>(std::move(cell)));
  // The scroll rectangle is in unscaled units: s is 0.453125, so 111 / s is about 245, which shows
  // 111 wide once scaled.
  const double s = 116.0 / kCell;
  setScaleX(s);
  setScaleY(s);
  setScrollRect(engine::Rectangle{6, 0, 111 / s, 113 / s});
}

void PromotionEntryNative::onClick(engine::Event&) {
  if (isWebLink(link_)) {
    engine::navigateToURL(link_);
  } else if (shell::SystemUtil::platform() == "IOS") {
    engine::Runtime::current().console().print("[NativeUtil] store page " + link_);
  }
}

}  // namespace services
