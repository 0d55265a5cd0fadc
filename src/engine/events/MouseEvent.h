/*
 * Defines the data carried by mouse, touch and key events on top of Event. Positions are stored in
 * stage coordinates and converted when localX or localY is called, so one event object can serve
 * each target it passes through. Mouse and touch events are built as not cancelable, while key
 * events leave that to the caller.
 */
#pragma once

#include "engine/events/Event.h"

namespace engine {

class InteractiveObject;

class MouseEvent : public Event {
 public:
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_UP = "mouseUp";
  static constexpr const char* CLICK = "click";
  static constexpr const char* MOUSE_MOVE = "mouseMove";
  static constexpr const char* MOUSE_OVER = "mouseOver";
  static constexpr const char* MOUSE_OUT = "mouseOut";
  static constexpr const char* ROLL_OVER = "rollOver";
  static constexpr const char* ROLL_OUT = "rollOut";

  // Pointer passes false for bubbles on the roll events, which it sends to each object separately,
  // and true for the others.
  MouseEvent(std::string type, bool bubbles, double stageX, double stageY, bool buttonDown)
      : Event(std::move(type), bubbles, false),
        stageX(stageX),
        stageY(stageY),
        buttonDown(buttonDown) {}
  // The copy constructor carries over relatedObject as a plain pointer, so neither the event nor
  // its clone keeps that object alive.
  std::unique_ptr<Event> clone() const override { return std::make_unique<MouseEvent>(*this); }

  // Position in the current target's own coordinates.
  double localX() const;
  double localY() const;

  double stageX;
  double stageY;
  bool buttonDown;
  // For over/out and roll events: the object the pointer came from or went to.
  InteractiveObject* relatedObject = nullptr;
};

class TouchEvent : public Event {
 public:
  static constexpr const char* TOUCH_BEGIN = "touchBegin";
  static constexpr const char* TOUCH_MOVE = "touchMove";
  static constexpr const char* TOUCH_END = "touchEnd";
  static constexpr const char* TOUCH_TAP = "touchTap";

  // Unlike a mouse event, this one gives the caller no choice: it bubbles and cannot be cancelled.
  TouchEvent(std::string type, int touchPointID, double stageX, double stageY,
             bool isPrimaryTouchPoint)
      : Event(std::move(type), true, false),
        touchPointID(touchPointID),
        stageX(stageX),
        stageY(stageY),
        isPrimaryTouchPoint(isPrimaryTouchPoint) {}
  std::unique_ptr<Event> clone() const override { return std::make_unique<TouchEvent>(*this); }
  double localX() const;
  double localY() const;
  // Asks the current runtime to show the handler's changes at once.
  void updateAfterEvent() const;

  int touchPointID;
  double stageX;
  double stageY;
  bool isPrimaryTouchPoint;
};

class KeyboardEvent : public Event {
 public:
  static constexpr const char* KEY_DOWN = "keyDown";
  static constexpr const char* KEY_UP = "keyUp";
  // The device back key, Escape on the desktop.
  static constexpr unsigned BACK = 16777238;
  static constexpr unsigned F2 = 113;

  // With the defaults a key event bubbles and can be cancelled.
  KeyboardEvent(std::string type, unsigned keyCode, unsigned charCode = 0, bool bubbles = true,
                bool cancelable = true)
      : Event(std::move(type), bubbles, cancelable), keyCode(keyCode), charCode(charCode) {}
  std::unique_ptr<Event> clone() const override { return std::make_unique<KeyboardEvent>(*this); }

  unsigned keyCode;
  unsigned charCode;
};

}  // namespace engine
