/*
 * Filter settings held as plain values, with a virtual clone() that copies a filter through a base
 * pointer without the caller knowing its concrete type.
 */
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class BitmapFilter {
 public:
  virtual ~BitmapFilter() = default;
  virtual std::shared_ptr<BitmapFilter> clone() const = 0;
};

// A soft halo of `color` around what the object draws.
class GlowFilter : public BitmapFilter {
 public:
  GlowFilter(std::uint32_t color = 0xff0000, double alpha = 1, double blurX = 6, double blurY = 6,
             double strength = 2, bool inner = false, bool knockout = false)
      : color(color),
        alpha(alpha),
        blurX(blurX),
        blurY(blurY),
        strength(strength),
        inner(inner),
        knockout(knockout) {}
  // The copy constructor carries all seven settings over, so changing the clone later leaves this
  // filter as it was.
  std::shared_ptr<BitmapFilter> clone() const override {
    return std::make_shared<GlowFilter>(*this);
  }
  std::uint32_t color;
  double alpha;
  double blurX;
  double blurY;
  double strength;
  bool inner;
  bool knockout;
};

}  // namespace engine
