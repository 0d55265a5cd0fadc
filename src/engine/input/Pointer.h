#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Runtime;
class DisplayObject;
class InteractiveObject;
class Sprite;

enum class TouchPhase { Begin, Move, End };

// Turns pointer input in stage coordinates into mouse and touch events on the
// objects under it, and moves the object being dragged.
class Pointer {
 public:
  explicit Pointer(Runtime& runtime) : runtime_(runtime) {}

  void move(double stageX, double stageY);
  void down(double stageX, double stageY);
  void up(double stageX, double stageY);
  void touch(TouchPhase phase, double stageX, double stageY, int id);

  double stageX() const { return position_.x; }
  double stageY() const { return position_.y; }
  bool buttonDown() const { return buttonDown_; }

  // The object that would receive a tap at the stage point (the stage when
  // nothing else is hit).
  std::shared_ptr<InteractiveObject> hitTarget(double stageX, double stageY) const;

  void startDrag(Sprite& sprite, std::optional<Rectangle> bounds);
  void stopDrag();
  Sprite* dragTarget() const;

  bool cursorVisible() const { return cursorVisible_; }
  void setCursorVisible(bool v) { cursorVisible_ = v; }
  // True while the pointer is over a button (the hand cursor shows).
  bool overButton() const;

 private:
  void dispatchMouse(const std::shared_ptr<InteractiveObject>& target, const char* type,
                     bool bubbles);
  void updateOver(const std::shared_ptr<InteractiveObject>& target);
  void followDrag();

  Runtime& runtime_;
  Point position_;
  bool buttonDown_ = false;
  std::weak_ptr<InteractiveObject> downTarget_;
  std::weak_ptr<InteractiveObject> overTarget_;
  std::weak_ptr<Sprite> drag_;
  std::optional<Rectangle> dragBounds_;
  bool cursorVisible_ = true;
};

}  // namespace engine
