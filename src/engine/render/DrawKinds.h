#pragma once

#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace engine {

class DisplayObject;

// What an object's own drawing is, by its class: found once per class and
// kept for one drawing of a tree, so that drawing tells objects apart
// without a chain of casts per object. Kept no longer: a class can go with
// the module that defined it.
class DrawKinds {
 public:
  enum class Kind : std::uint8_t { Other, Sprite, Shape, Text, Bitmap, Button };

  Kind of(const DisplayObject& o);
  // Forgets the classes seen; before each drawing.
  void reset() { kinds_.clear(); }

 private:
  std::unordered_map<const std::type_info*, Kind> kinds_;
};

}  // namespace engine
