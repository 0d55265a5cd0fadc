/*
 * Masks a copied picture with a growing circle and reports the end of the transition to the
 * parent. The order is init, which builds the bitmap, its mask and the number to report, then run,
 * which starts the ticks.
 */
#include "games/pannik/screens/MyTransitionManager.h"

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "games/pannik/Pannik.h"

namespace pannik {

namespace {
constexpr int kWidth = 700, kHeight = 550;
constexpr double kGrowth = 0.5;
constexpr double kFullWidth = 1000;
constexpr double kOutOfSight = -1000;
}  // namespace

void MyTransitionManager::init(const engine::BitmapData& picture, int n) {
  auto copy = std::make_shared<engine::BitmapData>(kWidth, kHeight, true, 0);
  copy->copyPixels(picture, picture.rect(), {0, 0});
  auto bitmap = engine::make<engine::Bitmap>(copy);
  bitmap->setName("picture");
  addChild(bitmap);
  if (auto circle = child<engine::MovieClip>("mainCircle")) {
    // The circle's stand-in art: a disc filling its placeholder box, so that
    // the picture shows through a circle.
    if (const auto& look = circle->look()) {
      // Box and colour are copied before setLook clears the look, since the reference may point at
      // that very value.
      const engine::Rectangle box = look->box;
      const std::uint32_t color = look->color;
      circle->setLook(std::nullopt);
      circle->graphics().beginFill(color);
      circle->graphics().drawEllipse(box.x, box.y, box.width, box.height);
      circle->graphics().endFill();
    }
    circle->setMouseEnabled(false);
    bitmap->setMask(circle);
  }
  n_ = n;
}

void MyTransitionManager::run() {
  addEventListener(engine::Event::ENTER_FRAME, this, &MyTransitionManager::onTick);
}

void MyTransitionManager::onTick(engine::Event&) {
  ++counter;
  auto circle = child<engine::MovieClip>("mainCircle");
  if (!circle) return;
  // Growth is added, not multiplied: a circle 100 wide at scale 1 gains 50 a tick and reaches 1000
  // after 18 ticks, at scale 10.
  circle->setScaleX(circle->scaleX() + kGrowth);
  circle->setScaleY(circle->scaleY() + kGrowth);
  if (circle->width() < kFullWidth) return;
  circle->setX(kOutOfSight);
  circle->setY(kOutOfSight);
  // The listener goes before the parent is told, so the end is reported once for each run.
  removeEventListener(engine::Event::ENTER_FRAME, this, &MyTransitionManager::onTick);
  // Keeps the overlay alive while the document class takes it off.
  auto self = shared_from_this();
  if (auto* game = dynamic_cast<Pannik*>(parent())) game->removeTransition(n_);
}

}  // namespace pannik
