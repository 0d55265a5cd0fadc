/*
 * Keeps weak references to registered objects and switches their visibility together, calling
 * onShow or onHide according to the state each one ends up in.
 */
#include "services/promotion/Managed.h"

#include <algorithm>

#include "engine/display/DisplayObject.h"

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
  // Records of destroyed objects are dropped here, on the next registration.
  std::erase_if(list, [](const Record& r) { return r.object.expired(); });
  object->setVisible(defaultVisible_);
  bool known = std::any_of(list.begin(), list.end(),
                           [&](const Record& r) { return r.object.lock() == object; });
  if (known) return false;
  list.push_back({object, std::move(onShow), std::move(onHide)});
  // A new object's callback runs at once, so its owner learns the starting state without waiting
  // for updateAll.
  update(list.back());
  return true;
}

void Managed::updateAll(bool visible) {
  defaultVisible_ = visible;
  // Works on a copy, so a callback can register objects or reset the list without upsetting this
  // loop.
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

}  // namespace services
