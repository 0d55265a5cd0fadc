/*
 * Gives each promotion entry a cell of one shared 4 x 4 atlas, and builds the gift-box animation
 * from a separate atlas drawn in code. A merged entry expects the server's picture to hold all the
 * cells already, so one download serves them all. An entry that loads its own image draws it into
 * a common bitmap, which becomes the atlas when the last one is in. Both ways take cell numbers
 * from the same counter in state(), and getTexture looks the region up by that number.
 */
#include "services/promotion/PromotionEntry.h"

#include "engine/display/Bitmap.h"
#include "engine/runtime/Runtime.h"
#include "foundation/res/ImageRes.h"
#include "foundation/res/ResManager.h"
#include "foundation/util/CallLater.h"

namespace services {

namespace {

constexpr int kGiftFrame = 96;
constexpr int kGiftFrames = 4;

// Gives null for a missing resource as well as for one that is not an image.
std::shared_ptr<engine::BitmapData> imageOf(const std::shared_ptr<shell::Res>& res) {
  auto image = std::dynamic_pointer_cast<shell::ImageRes>(res);
  return image ? image->bitmapData() : nullptr;
}

// The gift-box atlas ("crossprom"): four frames of a box whose lid lifts and
// drops again, side by side; its descriptor names them "giftbox_01" to
// "giftbox_04".
std::shared_ptr<engine::BitmapData> crossprom() {
  auto image =
      std::make_shared<engine::BitmapData>(kGiftFrame * kGiftFrames, kGiftFrame, true, 0x00000000);
  // How far the lid rises in each frame, in pixels. The lid's top is at 22, 16, 10 and 16; at 10
  // the bow above it starts at y 0, so a higher lift would push it out of the picture.
  const int lift[kGiftFrames] = {0, 6, 12, 6};
  for (int f = 0; f < kGiftFrames; ++f) {
    double x = f * kGiftFrame;
    double lidY = 22.0 - lift[f];
    // The parts are painted back to front: each ribbon must follow the box or lid it crosses, or
    // it would be covered.
    image->fillRect({x + 14, 40, 68, 50}, 0xFFD32F2F);         // box
    image->fillRect({x + 42, 40, 12, 50}, 0xFFFFD54F);         // ribbon down the box
    image->fillRect({x + 8, lidY, 80, 16}, 0xFFE53935);        // lid
    image->fillRect({x + 42, lidY, 12, 16}, 0xFFFFD54F);       // ribbon over the lid
    image->fillRect({x + 30, lidY - 10, 36, 10}, 0xFFFFCA28);  // bow
  }
  return image;
}

}  // namespace

PromotionEntry::State& PromotionEntry::state() {
  static State s;
  return s;
}

std::shared_ptr<engine::BitmapData> PromotionEntry::atlasPicture() {
  return state().picture;
}

PromotionEntry::PromotionEntry(std::string url, std::string link, bool serverMerged)
    : url_(std::move(url)), link_(std::move(link)) {
  if (serverMerged) {
    loadMerged();
  } else {
    loadOwn();
  }
}

void PromotionEntry::loadMerged() {
  auto& s = state();
  // Every merged entry takes its number before the return below, so numbers follow the order of
  // construction even though only the first entry starts the download.
  currentIndex_ = s.count++;
  if (s.imageLoading) return;
  s.imageLoading = true;
  shell::ResManager::getResAsync(
      url_,
      [](const std::shared_ptr<shell::Res>& res) {
        // Captures no entry, so the shared atlas is still set up if the entry that asked for it
        // has gone.
        auto image = imageOf(res);
        if (!image) return;
        auto& st = state();
        st.picture = image;
        st.altasT = std::make_shared<TextureAtlas>(image);
        shell::callLater(&PromotionEntry::commitAtlas);
      },
      "double", shell::ResManager::factory<shell::ImageRes>());
}

void PromotionEntry::loadOwn() {
  engine::Runtime::current().console().print("to load:" + url_);
  // Counts the images asked for; onOwnImage compares the arrivals with it to recognise the last
  // one.
  ++state().total;
  shell::ResManager::getResAsync(
      url_,
      [life = lifeToken(), this](const std::shared_ptr<shell::Res>& res) {
        if (life.expired()) return;
        onOwnImage(imageOf(res));
      },
      "double", shell::ResManager::factory<shell::ImageRes>());
}

void PromotionEntry::onOwnImage(const std::shared_ptr<engine::BitmapData>& image) {
  if (!image) return;
  auto& s = state();
  if (!s.bitmap)
    s.bitmap = std::make_shared<engine::BitmapData>(kAtlasSize, kAtlasSize, false, 0xFFFFFFFF);
  // Numbers here follow the order in which images arrive, not the order of construction. Number 5,
  // for instance, goes to column 1 of row 1.
  currentIndex_ = s.count++;
  // Clipped to the cell, so a large image cannot spill into its neighbours.
  engine::Rectangle cell{static_cast<double>(kCell * (currentIndex_ % 4)),
                         static_cast<double>(kCell * (currentIndex_ / 4)), kCell, kCell};
  engine::Bitmap source(image);
  s.bitmap->draw(source, engine::Matrix{1, 0, 0, 1, cell.x, cell.y}, cell);
  // With three images requested, the first two arrivals stop here at counts 1 and 2. The third
  // builds the atlas, and "complete" is dispatched on that entry alone.
  if (s.count < s.total) return;
  s.picture = s.bitmap;
  s.altasT = std::make_shared<TextureAtlas>(s.bitmap);
  commit();
  engine::Event complete(engine::Event::COMPLETE);
  dispatchEvent(complete);
}

void PromotionEntry::commit() {
  commitAtlas();
}

void PromotionEntry::commitAtlas() {
  auto& atlas = state().altasT;
  if (!atlas) return;
  // Names the regions "0" to "15", row by row, with the same column and row arithmetic as
  // onOwnImage, so a number leads back to the cell its image was drawn in.
  for (int k = 0; k < 16; ++k)
    atlas->addRegion(std::to_string(k),
                     engine::Rectangle{static_cast<double>(kCell * (k % 4)),
                                       static_cast<double>(kCell * (k / 4)), kCell, kCell});
}

std::shared_ptr<engine::BitmapData> PromotionEntry::getTexture() const {
  auto& atlas = state().altasT;
  // There is no texture before the shared atlas exists or while the entry has no cell number.
  if (!atlas || currentIndex_ < 0) return nullptr;
  return atlas->getTexture(std::to_string(currentIndex_));
}

TextureAtlas& PromotionEntry::maskAltas() {
  auto& mask = state().maskAltas;
  // Drawn on first use and then kept in the shared state, so later gift boxes reuse the same
  // picture and its regions "giftbox_01" to "giftbox_04".
  if (!mask) {
    mask = std::make_shared<TextureAtlas>(crossprom());
    for (int f = 0; f < kGiftFrames; ++f)
      mask->addRegion(
          "giftbox_0" + std::to_string(f + 1),
          engine::Rectangle{static_cast<double>(f * kGiftFrame), 0, kGiftFrame, kGiftFrame});
  }
  return *mask;
}

std::shared_ptr<engine::BitmapData> PromotionEntry::getMask(const std::string& name) {
  return maskAltas().getTexture(name);
}

std::shared_ptr<FrameAnimation> PromotionEntry::createGiftBox() {
  auto box = engine::make<FrameAnimation>(maskAltas().getTextures("giftbox"), kGiftBoxFps);
  box->setName("giftBox");
  // FrameAnimation stays on its first frame until it is told to play.
  box->play();
  return box;
}

}  // namespace services
