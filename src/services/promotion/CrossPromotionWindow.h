#pragma once

#include <memory>
#include <vector>

#include "engine/display/Sprite.h"

namespace services {

// The modal window of other apps; the host frame makes one once the promotion
// list has loaded and shows it for every request.
class CrossPromotionWindow : public engine::Sprite {
 public:
  CrossPromotionWindow();
  void setDataProvider(std::vector<std::shared_ptr<engine::DisplayObject>> entries);
  void show();
  const std::vector<std::shared_ptr<engine::DisplayObject>>& entries() const { return entries_; }

 private:
  std::vector<std::shared_ptr<engine::DisplayObject>> entries_;
};

}  // namespace services
