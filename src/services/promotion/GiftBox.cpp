/*
 * Provides two kinds of gift box with separate visibility lists. Clips placed by content join
 * boxes() on construction, follow updateAll, and turn a click into a SHOW_CROSS_PROMOTION event on
 * the stage. Boxes made by get() are registered with Managed instead and call the advert manager
 * directly, so GiftBox::updateAll does not reach them.
 */
#include "services/promotion/GiftBox.h"

#include <algorithm>

#include "engine/code/Domain.h"
#include "engine/display/Stage.h"
#include "engine/events/MouseEvent.h"
#include "services/ServiceEvents.h"
#include "services/ad/AdManager.h"
#include "services/promotion/Managed.h"
#include "services/promotion/PromotionEntry.h"

namespace services {

std::vector<GiftBox*>& GiftBox::boxes() {
  static std::vector<GiftBox*> list;
  return list;
}

void GiftBox::registerClass(engine::Domain& domain) {
  domain.registerSharedClass<GiftBox>(kClassName);
}

GiftBox::GiftBox() {
  setVisible(defaultVisible_);
  boxes().push_back(this);
  addEventListener(engine::MouseEvent::CLICK, this, &GiftBox::clicked);
}

GiftBox::~GiftBox() {
  // The list holds raw pointers, so a box that stayed in it would leave updateAll calling a
  // destroyed object.
  std::erase(boxes(), this);
}

void GiftBox::clicked(engine::Event&) {
  // A clip that is off the stage has nowhere to send the request, so the click is dropped.
  if (!stage()) return;
  engine::Event e(SHOW_CROSS_PROMOTION);
  stage()->dispatchEvent(e);
}

std::shared_ptr<engine::DisplayObject> GiftBox::get() {
  std::shared_ptr<engine::DisplayObject> box = PromotionEntry::createGiftBox();
  // The GPU framework's touch in its first phase: a finger down, or a mouse press.
  auto began = [](engine::Event&) { AdManager::moregames(); };
  box->addEventListener(engine::TouchEvent::TOUCH_BEGIN, began);
  box->addEventListener(engine::MouseEvent::MOUSE_DOWN, began);
  Managed::add(box);
  return box;
}

void GiftBox::show() {
  AdManager::moregames();
}

void GiftBox::updateAll(bool visible) {
  defaultVisible_ = visible;
  for (GiftBox* box : boxes()) box->setVisible(visible);
}

void GiftBox::reset() {
  boxes().clear();
  defaultVisible_ = false;
}

}  // namespace services
