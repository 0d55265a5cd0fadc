/*
 * Builds the more-games window from images drawn in code and fits it to the screen each time it
 * joins the stage. The constructor assembles the panel, the entry grid and the close button, and
 * setDataProvider fills the grid. Layout waits for onAdded, since it needs the stage's scale mode
 * and size; onAdded also installs the pointer guard on the stage, and onRemoved takes it off
 * again. Closing removes the window from its parent, and the entries stay in their cells.
 */
#include "services/promotion/CrossPromotionWindow.h"

#include <cmath>

#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/events/MouseEvent.h"
#include "engine/runtime/Runtime.h"
#include "foundation/platform/Screen.h"
#include "foundation/platform/SystemUtil.h"

namespace services {

namespace {

// Draws one centred bold line across the full width of the target, with its text box starting at y
// and 1.5 times the font size high.
void drawText(engine::BitmapData& into, const std::string& text, double y, double size,
              std::uint32_t color) {
  engine::TextField t;
  engine::TextFormat f = t.defaultTextFormat();
  f.size = size;
  f.color = color;
  f.bold = true;
  f.align = "center";
  t.setDefaultTextFormat(f);
  t.setBoxSize(into.width(), size * 1.5);
  t.setText(text);
  into.draw(t, engine::Matrix{1, 0, 0, 1, 0, y});
}

}  // namespace

std::shared_ptr<engine::BitmapData> CrossPromotionWindow::background() {
  auto b = std::make_shared<engine::BitmapData>(kPanelWidth, kPanelHeight, true, 0xFFFFF3E0);
  b->fillRect({0, 0, kPanelWidth, 6}, 0xFFFB8C00);
  b->fillRect({0, kPanelHeight - 6, kPanelWidth, 6}, 0xFFFB8C00);
  b->fillRect({0, 0, 6, kPanelHeight}, 0xFFFB8C00);
  b->fillRect({kPanelWidth - 6, 0, 6, kPanelHeight}, 0xFFFB8C00);
  // The field behind the grid, in panel pixels: x 20 to 508 and y 62 to 310. The cell origins in
  // setDataProvider are laid out to fall inside it.
  b->fillRect({20, 62, 488, 248}, 0xFFFFE0B2);
  return b;
}

std::shared_ptr<engine::BitmapData> CrossPromotionWindow::title() {
  // Holds both languages in two rows of 32 pixels, Chinese above English; the constructor shows
  // one of them.
  auto t = std::make_shared<engine::BitmapData>(274, 64, true, 0x00000000);
  drawText(*t, "更多游戏", 3, 20, 0xE65100);
  drawText(*t, "More games", 35, 20, 0xE65100);
  return t;
}

std::shared_ptr<engine::BitmapData> CrossPromotionWindow::closeButton() {
  auto c = std::make_shared<engine::BitmapData>(40, 40, true, 0xFFC62828);
  drawText(*c, "X", 6, 22, 0xFFFFFF);
  return c;
}

CrossPromotionWindow::CrossPromotionWindow() {
  setName("CrossPromotionWindow");
  auto panel = background();
  // The title row, in the device's language, drawn once into the panel.
  engine::Bitmap titleImage(title());
  bool zh = shell::SystemUtil::language() == "zh-cn";
  // The clip keeps just the band from y 24 to 56. Drawn at y 24, the Chinese row (0 to 32) falls
  // into it; drawn at -8, the English row (32 to 64) does. The other row is cut off.
  panel->draw(titleImage, engine::Matrix{1, 0, 0, 1, 145, zh ? 24.0 : -8.0},
              engine::Rectangle{145, 24, 274, 32});
  bg_ = engine::make<engine::Bitmap>(panel);
  bg_->setName("bg");
  container_ = engine::make<engine::Sprite>();
  container_->setName("container");
  button_ = engine::make<engine::Sprite>();
  button_->setName("button");
  button_->addChild(engine::make<engine::Bitmap>(closeButton()));
  button_->setButtonMode(true);
  addChild(bg_);
  addChild(container_);
  addChild(button_);
  button_->addEventListener(engine::MouseEvent::CLICK, this, &CrossPromotionWindow::onClose);
  addEventListener(engine::Event::ADDED_TO_STAGE, this, &CrossPromotionWindow::onAdded);
  addEventListener(engine::Event::REMOVED_FROM_STAGE, this, &CrossPromotionWindow::onRemoved);
}

int CrossPromotionWindow::startFor(double r) {
  // For example, 0.9 gives 0, 0.5 gives 4 and 0.1 gives 8.
  return r > 0.6666 ? 0 : r > 0.3333 ? 4 : 8;
}

void CrossPromotionWindow::setDataProvider(
    const std::vector<std::shared_ptr<engine::DisplayObject>>& entries) {
  const std::size_t n = entries.size();
  const std::size_t start =
      static_cast<std::size_t>(startFor(engine::Runtime::current().random().next()));
  // With no entries the loop never runs, so the modulo below cannot divide by zero.
  for (std::size_t i = 0; i < n && i < kCells; ++i) {
    auto cell = engine::make<engine::Sprite>();
    cell->setName("cell" + std::to_string(i));
    // Cell 5 is column 1 of row 1, so it sits at x 148 and y 190.
    cell->setX(static_cast<double>(i % kColumns) * 120 + 28);
    cell->setY(static_cast<double>(i / kColumns) * 122 + 68);
    // The index wraps, so a start past the end still works: 12 entries from 8 show 8 to 11 and
    // then 0 to 3, while 3 entries from 4 show 1, 2, 0. No entry index repeats, because i stays
    // below n.
    cell->addChild(entries[(i + start) % n]);
    container_->addChild(cell);
  }
}

void CrossPromotionWindow::show() {
  setAlpha(1);
}

void CrossPromotionWindow::onAdded(engine::Event&) {
  engine::Stage* s = stage();
  if (!s) return;
  graphics().clear();
  graphics().beginFill(0x000000, 0.5);
  double w = 0, h = 0;
  const std::string& mode = s->scaleMode();
  if (mode == engine::Stage::EXACT_FIT) {
    w = shell::Screen::exactWidth, h = shell::Screen::exactHeight;
  } else if (mode == engine::Stage::NO_BORDER) {
    w = shell::Screen::nbWidth, h = shell::Screen::nbHeight;
  } else if (mode == engine::Stage::SHOW_ALL) {
    w = shell::Screen::saWidth, h = shell::Screen::saHeight;
  } else {
    w = s->fullScreenWidth(), h = s->fullScreenHeight();
  }
  // The overlay reaches half a screen beyond the visible area on every side.
  graphics().drawRect(-w / 2, -h / 2, 2 * w, 2 * h);
  graphics().endFill();
  const double m = std::floor(0.22 * h);
  // The panel first takes the full width less 20. On a landscape screen it must also leave 22% of
  // the height free above and below, otherwise the height decides the scale. At 1280 x 720 the
  // first try is 787.5 high, so with m = 158 the height becomes 404, the scale about 1.224 and the
  // width 646.4.
  double pw = w - 20;
  double sc = pw / kPanelWidth;
  double ph = kPanelHeight * sc;
  if (s->fullScreenWidth() > s->fullScreenHeight() && (h - ph) / 2 < m) {
    ph = h - 2 * m;
    sc = ph / kPanelHeight;
    pw = kPanelWidth * sc;
  }
  bg_->setScaleX(sc);
  bg_->setScaleY(sc);
  bg_->setX((w - pw) / 2);
  bg_->setY((h - ph) / 2);
  // The container shares the panel's origin and scale, so cell positions can be given in panel
  // pixels.
  container_->setX(bg_->x());
  container_->setY(bg_->y());
  container_->setScaleX(sc);
  container_->setScaleY(sc);
  button_->setScaleX(sc);
  button_->setScaleY(sc);
  // The button is 40 panel pixels wide, so this centres it on the panel's right edge, with its top
  // 10 above the panel.
  button_->setX(bg_->x() + pw - 20 * sc);
  button_->setY(bg_->y() - 10 * sc);
  // Listening in the capture phase lets the stage see the press before the objects under it. Only
  // MOUSE_DOWN is stopped; the close button works on CLICK.
  if (!guarded_) {
    s->addEventListener(engine::MouseEvent::MOUSE_DOWN, this, &CrossPromotionWindow::preventClick,
                        true);
    guarded_ = s;
  }
}

void CrossPromotionWindow::onRemoved(engine::Event&) {
  graphics().clear();
  if (guarded_) {
    // The guard comes off the same stage it was put on; clearing the pointer lets the next onAdded
    // install it again.
    guarded_->removeEventListener(engine::MouseEvent::MOUSE_DOWN, this,
                                  &CrossPromotionWindow::preventClick, true);
    guarded_ = nullptr;
  }
}

void CrossPromotionWindow::preventClick(engine::Event& e) {
  e.stopImmediatePropagation();
}

void CrossPromotionWindow::onClose(engine::Event&) {
  auto* p = parent();
  if (!p) return;
  // Read before the removal, after which the window has no parent to compare.
  bool onStage = p == stage();
  p->removeChild(strongAs<engine::DisplayObject>());
  engine::Runtime::current().console().print(std::string("removed, parent is stage? ") +
                                             (onStage ? "true" : "false"));
}

}  // namespace services
