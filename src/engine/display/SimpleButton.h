#pragma once

#include <memory>

#include "engine/display/DisplayObject.h"

namespace engine {

// A button with up, over and down looks and a hit area. It is always the
// target of taps on it: its state objects never take events themselves.
// The state objects present when the button joins a parent draw through it,
// so the display list hears of their changes.
class SimpleButton : public InteractiveObject {
 public:
  SimpleButton(std::shared_ptr<DisplayObject> up = nullptr,
               std::shared_ptr<DisplayObject> over = nullptr,
               std::shared_ptr<DisplayObject> down = nullptr,
               std::shared_ptr<DisplayObject> hitTest = nullptr);

  std::shared_ptr<DisplayObject> upState, overState, downState, hitTestState;
  bool enabled = true;
  bool useHandCursor = true;

  enum class State { Up, Over, Down };
  State state() const { return state_; }
  void setState(State s);
  // The state object shown now.
  DisplayObject* currentState() const;

  Rectangle ownBounds() const override;
  bool hitsOwnDrawing(Point local) const override;

 protected:
  // The state objects draw through the button, which so hears of their changes.
  void addedToParent() override;

 private:
  State state_ = State::Up;
};

}  // namespace engine
