#pragma once

#include <memory>

#include "engine/display/BitmapData.h"
#include "engine/display/DisplayObject.h"

namespace engine {

// Shows a BitmapData with its top-left corner at the origin. Not interactive:
// taps on it go to its parent.
class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false);
  ~Bitmap() override;

  const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
  void setBitmapData(std::shared_ptr<BitmapData> data);
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool v);

  Rectangle ownBounds() const override;
  bool hitsOwnDrawing(Point local) const override;

 private:
  std::shared_ptr<BitmapData> data_;
  bool smoothing_;
};

}  // namespace engine
