// The renderer's table of what each class draws keeps every class apart as it
// grows past its first size, and forgets them between drawings.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/render/DrawKinds.h"

using namespace engine;
using Kind = DrawKinds::Kind;

namespace {

template <int N>
struct ClipClass : Sprite {};
template <int N>
struct ShapeClass : Shape {};

template <int... N>
void addClasses(std::vector<std::pair<std::shared_ptr<DisplayObject>, Kind>>& out,
                std::integer_sequence<int, N...>) {
  (out.emplace_back(std::make_shared<ClipClass<N>>(), Kind::Sprite), ...);
  (out.emplace_back(std::make_shared<ShapeClass<N>>(), Kind::Shape), ...);
}

TEST(RenderKinds, ManyClassesKeepTheirKindsAcrossDrawings) {
  std::vector<std::pair<std::shared_ptr<DisplayObject>, Kind>> objects;
  addClasses(objects, std::make_integer_sequence<int, 60>{});
  objects.emplace_back(std::make_shared<TextField>(), Kind::Text);
  objects.emplace_back(std::make_shared<DisplayObject>(), Kind::Other);
  DrawKinds kinds;
  for (int drawing = 0; drawing < 3; ++drawing) {
    kinds.reset();
    // Each class asked twice: found, then kept.
    for (int pass = 0; pass < 2; ++pass)
      for (std::size_t i = 0; i < objects.size(); ++i)
        ASSERT_EQ(kinds.of(*objects[i].first), objects[i].second)
            << "object " << i << ", drawing " << drawing << ", pass " << pass;
  }
}

}  // namespace
