#pragma once

#include <optional>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Graphics.h"

namespace engine {

class Sprite : public DisplayObjectContainer {
 public:
  Sprite() : graphics_(this) {}
  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }

  // Buttons show the hand cursor while the pointer is over them.
  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool v) { buttonMode_ = v; }
  bool useHandCursor() const { return useHandCursor_; }
  void setUseHandCursor(bool v) { useHandCursor_ = v; }

  // Locks the registration point (x, y) to the pointer, at once and on every
  // move, within `bounds` (in the parent's space) when given. One drag runs at
  // a time; starting another ends the first.
  void startDrag(bool lockCenter = true, std::optional<Rectangle> bounds = std::nullopt);
  // Ends the current drag, whichever object it moves.
  void stopDrag();

  Rectangle ownBounds() const override;
  bool hitsOwnDrawing(Point local) const override;

 private:
  Graphics graphics_;
  bool buttonMode_ = false;
  bool useHandCursor_ = true;
};

class Shape : public DisplayObject {
 public:
  Shape() : graphics_(this) {}
  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }
  Rectangle ownBounds() const override;
  bool hitsOwnDrawing(Point local) const override;

 private:
  Graphics graphics_;
};

}  // namespace engine
