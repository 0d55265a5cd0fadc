#include "engine/display/Bitmap.h"

namespace engine {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, bool smoothing)
    : data_(std::move(data)), smoothing_(smoothing) {}

Rectangle Bitmap::ownBounds() const {
  Rectangle r = DisplayObject::ownBounds();
  return data_ ? r.united(data_->rect()) : r;
}

bool Bitmap::hitsOwnDrawing(Point local) const {
  return DisplayObject::hitsOwnDrawing(local) ||
         (data_ && data_->rect().contains(local.x, local.y));
}

}  // namespace engine
