// Words in a mirrored object read as they do unmirrored: a captioned box or a
// text field turned to face the other way (scaleX or scaleY -1, or both) draws the
// same pixels as the same thing unturned over the same area.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/render/Renderer.h"
#include "render_support.h"
#include "support/Headless.h"

namespace {

using namespace engine;

// A bubble: a captioned box with a text field at `fieldY`, placed so that a
// turn about the bubble's middle brings the field back over its own box.
std::shared_ptr<Sprite> bubble(const std::string& caption, double fieldY) {
  auto s = make<Sprite>();
  s->setLook(PlaceholderLook{{0, 0, 160, 80}, 0xFFF8E0, caption});
  auto t = make<TextField>();
  t->setBoxSize(150, 24);
  t->setX(5), t->setY(fieldY);
  t->setText("carry me");
  s->addChild(t);
  return s;
}

// The pixels of a 200 x 120 stage showing `place(bubble)`.
std::string pixelsOf(const std::string& caption, double fieldY,
                     const std::function<void(Sprite&)>& place) {
  Runtime rt{support::quietOptions()};
  auto holder = make<Sprite>();
  holder->setX(20), holder->setY(20);
  auto b = bubble(caption, fieldY);
  place(*b);
  holder->addChild(b);
  rt.stage().addChild(holder);
  platform::Canvas canvas(200, 120);
  Renderer renderer(canvas);
  renderer.render(rt.stage(), Matrix{});
  std::string out;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 200; ++x) out += std::to_string(canvas.pixel(x, y)) + ",";
  return out;
}

TEST(RenderMirror, MirroredBubblesDrawTheirWordsUnmirrored) {
  const std::string plain = pixelsOf("open the door", 54, [](Sprite&) {});
  EXPECT_EQ(pixelsOf("open the door", 54, [](Sprite& b) { b.setScaleX(-1), b.setX(160); }), plain)
      << "turned left to right";
  const std::string middle = pixelsOf("", 28, [](Sprite&) {});
  EXPECT_EQ(pixelsOf("", 28, [](Sprite& b) { b.setScaleY(-1), b.setY(80); }), middle)
      << "turned upside down";
  EXPECT_EQ(pixelsOf("", 28,
                     [](Sprite& b) { b.setScaleX(-1), b.setScaleY(-1), b.setX(160), b.setY(80); }),
            middle)
      << "turned over on both axes";
  EXPECT_NE(plain, pixelsOf("", 54, [](Sprite&) {})) << "the caption draws";
}

}  // namespace
