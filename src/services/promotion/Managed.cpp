#include "services/promotion/Managed.h"

#include <algorithm>

#include "engine/display/DisplayObject.h"

namespace services {

namespace {
void setAll(std::vector<std::weak_ptr<engine::DisplayObject>>& list, bool visible) {
  std::erase_if(list, [](auto& w) { return w.expired(); });
  for (auto& w : list)
    if (auto o = w.lock()) o->setVisible(visible);
}
}  // namespace

std::vector<std::weak_ptr<engine::DisplayObject>>& Managed::objects() {
  static std::vector<std::weak_ptr<engine::DisplayObject>> list;
  return list;
}

void Managed::manage(const std::shared_ptr<engine::DisplayObject>& object) {
  if (!object) return;
  object->setVisible(defaultVisible_);
  objects().push_back(object);
}

void Managed::updateAll(bool visible) {
  defaultVisible_ = visible;
  setAll(objects(), visible);
}

void Managed::reset() {
  objects().clear();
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
}

void GiftBox::updateAll(bool visible) {
  defaultVisible_ = visible;
  setAll(boxes(), visible);
}

void GiftBox::reset() {
  boxes().clear();
  defaultVisible_ = false;
}

}  // namespace services
