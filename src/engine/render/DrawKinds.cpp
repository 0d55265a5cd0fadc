#include "engine/render/DrawKinds.h"

#include "engine/display/Bitmap.h"
#include "engine/display/SimpleButton.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace engine {

DrawKinds::Kind DrawKinds::of(const DisplayObject& o) {
  const std::type_info* type = &typeid(o);
  auto it = kinds_.find(type);
  if (it != kinds_.end()) return it->second;
  Kind k = Kind::Other;
  if (dynamic_cast<const Sprite*>(&o))
    k = Kind::Sprite;
  else if (dynamic_cast<const Shape*>(&o))
    k = Kind::Shape;
  else if (dynamic_cast<const TextField*>(&o))
    k = Kind::Text;
  else if (dynamic_cast<const Bitmap*>(&o))
    k = Kind::Bitmap;
  else if (dynamic_cast<const SimpleButton*>(&o))
    k = Kind::Button;
  kinds_.emplace(type, k);
  return k;
}

}  // namespace engine
