#include "engine/render/DrawKinds.h"

#include <cstdint>

#include "engine/display/Bitmap.h"
#include "engine/display/SimpleButton.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace engine {

namespace {
DrawKinds::Kind kindOf(const DisplayObject& o) {
  using Kind = DrawKinds::Kind;
  if (dynamic_cast<const Sprite*>(&o)) return Kind::Sprite;
  if (dynamic_cast<const Shape*>(&o)) return Kind::Shape;
  if (dynamic_cast<const TextField*>(&o)) return Kind::Text;
  if (dynamic_cast<const Bitmap*>(&o)) return Kind::Bitmap;
  if (dynamic_cast<const SimpleButton*>(&o)) return Kind::Button;
  return Kind::Other;
}
}  // namespace

void DrawKinds::reset() {
  count_ = 0;
  if (++drawing_ != 0) return;
  // Once in four billion drawings the count comes round: no slot may seem taken.
  slots_.assign(slots_.size(), Slot{});
  drawing_ = 1;
}

// The slot of `type`, or the free one where it would go.
DrawKinds::Slot* DrawKinds::find(const std::type_info* type) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = (reinterpret_cast<std::uintptr_t>(type) >> 4) & mask;
  while (slots_[i].drawing == drawing_ && slots_[i].type != type) i = (i + 1) & mask;
  return &slots_[i];
}

void DrawKinds::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  for (const Slot& s : old)
    if (s.drawing == drawing_) *find(s.type) = s;
}

DrawKinds::Kind DrawKinds::of(const DisplayObject& o) {
  const std::type_info* type = &typeid(o);
  Slot* slot = find(type);
  if (slot->drawing == drawing_) return slot->kind;
  const Kind k = kindOf(o);
  *slot = {type, drawing_, k};
  // At most half full, so that every search ends soon at a free slot.
  if (++count_ * 2 > slots_.size()) grow();
  return k;
}

}  // namespace engine
