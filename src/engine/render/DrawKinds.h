#pragma once

#include <cstdint>
#include <typeinfo>
#include <vector>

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
  void reset();

 private:
  // An open-addressed table: a slot of another drawing is free.
  struct Slot {
    const std::type_info* type = nullptr;
    std::uint32_t drawing = 0;
    Kind kind = Kind::Other;
  };
  Slot* find(const std::type_info* type);
  void grow();

  std::vector<Slot> slots_ = std::vector<Slot>(64);
  std::uint32_t drawing_ = 1;
  std::size_t count_ = 0;
};

}  // namespace engine
