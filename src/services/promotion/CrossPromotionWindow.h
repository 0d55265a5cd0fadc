#pragma once

#include <memory>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Sprite.h"

namespace services {

// The modal more-games window: a dim overlay, the panel `bg` with its title
// row in the device's language, the grid `container` of up to eight entries
// (cells cell0 to cell7, 4 to a row) and the close `button`. While on the
// stage it stops every pointer-down there before anything receives it.
class CrossPromotionWindow : public engine::Sprite {
 public:
  // The panel's pixel space.
  static constexpr int kPanelWidth = 528;
  static constexpr int kPanelHeight = 330;
  static constexpr int kColumns = 4;
  static constexpr int kCells = 8;

  CrossPromotionWindow();
  // Places the entries, starting at 0, 4 or 8 by a random draw.
  void setDataProvider(const std::vector<std::shared_ptr<engine::DisplayObject>>& entries);
  void show();
  // The start index for a draw r in [0, 1).
  static int startFor(double r);

  // The images the window is drawn from (made by the project, not loaded).
  static std::shared_ptr<engine::BitmapData> background();
  static std::shared_ptr<engine::BitmapData> title();
  static std::shared_ptr<engine::BitmapData> closeButton();

 private:
  void onAdded(engine::Event& e);
  void onRemoved(engine::Event& e);
  void preventClick(engine::Event& e);
  void onClose(engine::Event& e);

  std::shared_ptr<engine::Bitmap> bg_;
  std::shared_ptr<engine::Sprite> container_;
  std::shared_ptr<engine::Sprite> button_;
  engine::Stage* guarded_ = nullptr;
};

}  // namespace services
