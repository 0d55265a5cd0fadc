/*
 * Keeps each bitmap registered as a viewer of the data it currently shows, until that data is
 * replaced or the bitmap is destroyed. Setters return early on an unchanged value and otherwise
 * call changing() before touching the field.
 */
#include "engine/display/Bitmap.h"

namespace engine {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, bool smoothing)
    : data_(std::move(data)), smoothing_(smoothing) {
  if (data_) data_->addViewer(this);
}

Bitmap::~Bitmap() {
  if (data_) data_->removeViewer(this);
}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
  if (data == data_) return;
  changing();
  // Unregister before the assignment below, which may drop the last reference to the old data.
  if (data_) data_->removeViewer(this);
  data_ = std::move(data);
  if (data_) data_->addViewer(this);
}

void Bitmap::setSmoothing(bool v) {
  if (v == smoothing_) return;
  changing();
  smoothing_ = v;
}

Rectangle Bitmap::ownBounds() const {
  Rectangle r = DisplayObject::ownBounds();
  return data_ ? r.united(data_->rect()) : r;
}

bool Bitmap::hitsOwnDrawing(Point local) const {
  return DisplayObject::hitsOwnDrawing(local) ||
         (data_ && data_->rect().contains(local.x, local.y));
}

}  // namespace engine
