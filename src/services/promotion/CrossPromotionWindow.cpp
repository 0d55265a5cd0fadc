#include "services/promotion/CrossPromotionWindow.h"

namespace services {

CrossPromotionWindow::CrossPromotionWindow() {
  setAlpha(0);
}

void CrossPromotionWindow::setDataProvider(
    std::vector<std::shared_ptr<engine::DisplayObject>> entries) {
  entries_ = std::move(entries);
}

void CrossPromotionWindow::show() {
  setAlpha(1);
}

}  // namespace services
