/*
 * Defines the events that dispatchers pass to listeners: a type string, the dispatch state and, in
 * subclasses, a payload. A dispatcher writes target, phase and current target as the event
 * travels, while listeners call the stop and prevent methods, whose flags the dispatcher reads
 * between calls. One event object serves the whole dispatch by reference, so listeners see each
 * other's changes to it. Each subclass overrides clone() so that a copy keeps its full type and
 * data.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class EventDispatcher;

enum class EventPhase : std::uint8_t { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// A string-typed event. Subclasses carry extra data; clone() lets a
// dispatcher re-send an event it received.
class Event {
 public:
  // Standard types.
  static constexpr const char* ENTER_FRAME = "enterFrame";
  static constexpr const char* EXIT_FRAME = "exitFrame";
  static constexpr const char* ADDED = "added";
  static constexpr const char* REMOVED = "removed";
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";
  static constexpr const char* RESIZE = "resize";
  static constexpr const char* CHANGE = "change";
  static constexpr const char* OPEN = "open";
  static constexpr const char* CLOSE = "close";
  static constexpr const char* CONNECT = "connect";
  static constexpr const char* INIT = "init";
  static constexpr const char* SOUND_COMPLETE = "soundComplete";

  // The type and both flags are fixed here; no setter changes them later.
  explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
      : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
  // Copies the dispatch state too. A new dispatch resets the target and the stop flags, but a
  // prevented default stays prevented in the copy.
  Event(const Event&) = default;
  Event& operator=(const Event&) = delete;
  virtual ~Event() = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  bool cancelable() const { return cancelable_; }
  EventPhase eventPhase() const { return phase_; }
  // The object the event was dispatched to, and the one whose listener runs.
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }

  // Ends the walk between objects only: the remaining listeners on the current object still run.
  void stopPropagation() { stopped_ = true; }
  // Also sets the ordinary stop flag, so neither the remaining listeners here nor those on further
  // objects run.
  void stopImmediatePropagation() { stopped_ = stoppedImmediate_ = true; }
  void preventDefault() {
    // On an event that is not cancelable the call has no effect.
    if (cancelable_) prevented_ = true;
  }
  bool isDefaultPrevented() const { return prevented_; }
  bool propagationStopped() const { return stopped_; }
  bool immediatePropagationStopped() const { return stoppedImmediate_; }

  // A subclass that does not override this would be cut down to a plain Event, and a listener
  // expecting the subclass would then fail its cast.
  virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(*this); }
  virtual std::string toString() const { return "[Event type=\"" + type_ + "\"]"; }

 private:
  // Lets the dispatcher write the target, phase and stop flags, which have no public setters.
  friend class EventDispatcher;
  std::string type_;
  bool bubbles_;
  bool cancelable_;
  EventPhase phase_ = EventPhase::None;
  // Not owning. The dispatcher holds the target while it dispatches, but this pointer stays set
  // afterwards and does not keep the object alive.
  EventDispatcher* target_ = nullptr;
  // Null outside a dispatch.
  EventDispatcher* currentTarget_ = nullptr;
  bool stopped_ = false;
  bool stoppedImmediate_ = false;
  // Not reset when the same event is dispatched again, unlike the stop flags.
  bool prevented_ = false;
};

// An event carrying a text: errors, data arrivals and the shell's text events.
class TextEvent : public Event {
 public:
  static constexpr const char* LINK = "link";
  static constexpr const char* TEXT_INPUT = "textInput";
  TextEvent(std::string type, std::string text, bool bubbles = false, bool cancelable = false)
      : Event(std::move(type), bubbles, cancelable), text(std::move(text)) {}
  // Copies through the derived type, so the text goes with it.
  std::unique_ptr<Event> clone() const override { return std::make_unique<TextEvent>(*this); }
  std::string text;
};

// An error reported as an event: I/O, security, loading and async errors.
class ErrorEvent : public TextEvent {
 public:
  static constexpr const char* ERROR = "error";
  static constexpr const char* IO_ERROR = "ioError";
  static constexpr const char* SECURITY_ERROR = "securityError";
  // Neither bubbling nor cancelable, as the base defaults apply. Capture listeners on ancestors
  // can still receive it, and if no listener runs, dispatchEvent() reports it as an uncaught
  // error.
  ErrorEvent(std::string type, std::string text, int errorID = 0)
      : TextEvent(std::move(type), std::move(text)), errorID(errorID) {}
  std::unique_ptr<Event> clone() const override { return std::make_unique<ErrorEvent>(*this); }
  std::string toString() const override {
    return "[ErrorEvent type=\"" + type() + "\" text=\"" + text +
           "\" errorID=" + std::to_string(errorID) + "]";
  }
  int errorID;
};

// Progress of a download or load.
class ProgressEvent : public Event {
 public:
  static constexpr const char* PROGRESS = "progress";
  ProgressEvent(std::string type, double bytesLoaded, double bytesTotal)
      : Event(std::move(type)), bytesLoaded(bytesLoaded), bytesTotal(bytesTotal) {}
  std::unique_ptr<Event> clone() const override { return std::make_unique<ProgressEvent>(*this); }
  // Doubles hold whole byte counts exactly up to 2^53, beyond the range of a 32-bit integer.
  double bytesLoaded;
  double bytesTotal;
};

// An exception or unhandled error event that escaped a handler.
class UncaughtErrorEvent : public Event {
 public:
  static constexpr const char* UNCAUGHT_ERROR = "uncaughtError";
  // The type is fixed and the event is cancelable, so a listener can call preventDefault() and the
  // dispatch then returns false.
  UncaughtErrorEvent(std::string errorType, std::string message, std::string trace, int errorID = 0)
      : Event(UNCAUGHT_ERROR, false, true),
        errorType(std::move(errorType)),
        message(std::move(message)),
        trace(std::move(trace)),
        errorID(errorID) {}
  std::unique_ptr<Event> clone() const override {
    return std::make_unique<UncaughtErrorEvent>(*this);
  }
  std::string errorType;  // exception type or "ErrorEvent"
  std::string message;
  std::string trace;  // where it was caught: handler, frame action, timer...
  int errorID;
};

}  // namespace engine
