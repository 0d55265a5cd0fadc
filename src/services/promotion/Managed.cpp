#include "services/promotion/Managed.h"

#include <algorithm>

#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "engine/events/MouseEvent.h"
#include "services/ServiceEvents.h"
#include "services/ad/AdManager.h"
#include "services/promotion/PromotionEntry.h"

namespace services {

std::vector<Managed::Record>& Managed::records() {
  static std::vector<Record> list;
  return list;
}

void Managed::update(const Record& r) {
  auto o = r.object.lock();
  if (!o) return;
  if (o->visible()) {
    if (r.onShow) r.onShow();
  } else if (r.onHide) {
    r.onHide();
  }
}

bool Managed::add(const std::shared_ptr<engine::DisplayObject>& object, Callback onShow,
                  Callback onHide) {
  if (!object) return false;
  auto& list = records();
  std::erase_if(list, [](const Record& r) { return r.object.expired(); });
  object->setVisible(defaultVisible_);
  bool known = std::any_of(list.begin(), list.end(),
                           [&](const Record& r) { return r.object.lock() == object; });
  if (known) return false;
  list.push_back({object, std::move(onShow), std::move(onHide)});
  update(list.back());
  return true;
}

void Managed::updateAll(bool visible) {
  defaultVisible_ = visible;
  auto list = records();
  for (const auto& r : list) {
    if (auto o = r.object.lock()) o->setVisible(visible);
    update(r);
  }
}

void Managed::reset() {
  records().clear();
  defaultVisible_ = false;
}

std::vector<std::weak_ptr<engine::DisplayObject>>& GiftBox::boxes() {
  static std::vector<std::weak_ptr<engine::DisplayObject>> list;
  return list;
}

void GiftBox::add(const std::shared_ptr<engine::DisplayObject>& box) {
  if (!box) return;
  box->setVisible(defaultVisible_);
  boxes().push_back(box);
  std::weak_ptr<engine::DisplayObject> weak = box;
  box->addEventListener(engine::MouseEvent::CLICK, [weak](engine::Event&) {
    auto b = weak.lock();
    if (!b || !b->stage()) return;
    engine::Event e(SHOW_CROSS_PROMOTION);
    b->stage()->dispatchEvent(e);
  });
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
  std::erase_if(boxes(), [](auto& w) { return w.expired(); });
  for (auto& w : boxes())
    if (auto o = w.lock()) o->setVisible(visible);
}

void GiftBox::reset() {
  boxes().clear();
  defaultVisible_ = false;
}

}  // namespace services
