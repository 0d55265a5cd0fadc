#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace engine {

// Identity of a listener for add/remove: (type, owner and handler, phase).
// Member-function handlers compare by owner and the member pointer itself;
// function handlers compare by the id that addEventListener returned.
struct ListenerKey {
  const void* owner = nullptr;
  const std::type_info* handlerType = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> handlerBytes{};
  std::uint64_t id = 0;

  bool operator==(const ListenerKey& o) const {
    return owner == o.owner && id == o.id && handlerBytes == o.handlerBytes &&
           (handlerType == o.handlerType ||
            (handlerType && o.handlerType && *handlerType == *o.handlerType));
  }
};

using ListenerId = std::uint64_t;

struct ListenerOptions {
  // The object the handler belongs to; the listener is dropped once it is gone.
  Object* owner = nullptr;
  bool useCapture = false;
  int priority = 0;
  bool useWeakReference = false;
};

// Dispatches string-typed events through capture, target and bubble phases.
// Registrations never keep their owner alive; a listener whose owner is gone
// is skipped and dropped. Listeners of one dispatch are fixed when it starts.
class EventDispatcher : public Object {
 public:
  EventDispatcher();
  ~EventDispatcher() override;

  template <class T, class E>
  void addEventListener(const std::string& type, T* owner, void (T::*handler)(E&),
                        bool useCapture = false, int priority = 0, bool useWeakReference = false) {
    static_assert(std::is_base_of_v<Object, T>, "listener owners derive from engine::Object");
    static_assert(std::is_base_of_v<Event, E>, "handlers take an engine::Event subclass");
    ListenerKey key = memberKey(owner, handler);
    auto call = [owner, handler](Event& e) {
      if constexpr (std::is_same_v<E, Event>) {
        (owner->*handler)(e);
      } else {
        auto* typed = dynamic_cast<E*>(&e);
        if (!typed) throwTypeMismatch(e, typeid(E));
        (owner->*handler)(*typed);
      }
    };
    addRecord(type, key, static_cast<Object*>(owner), std::move(call), useCapture, priority,
              useWeakReference);
  }

  template <class T, class E>
  void removeEventListener(const std::string& type, T* owner, void (T::*handler)(E&),
                           bool useCapture = false) {
    removeRecord(type, memberKey(owner, handler), useCapture);
  }

  // A function listener; keep the id to remove it.
  ListenerId addEventListener(const std::string& type, std::function<void(Event&)> handler,
                              ListenerOptions options = {});
  void removeEventListener(const std::string& type, ListenerId id, bool useCapture = false);

  bool hasEventListener(const std::string& type) const;
  // True when this object or an ancestor on its event chain listens for the type.
  bool willTrigger(const std::string& type) const;

  // Dispatches through the event chain; returns false when the default was prevented.
  bool dispatchEvent(Event& event);
  // Dispatches to this object's own listeners only (no capture or bubble phase).
  bool dispatchAtTarget(Event& event);

  // The next object up the event chain (the display parent for display objects).
  virtual EventDispatcher* eventParent() const { return nullptr; }

  // A readable description for error traces: class and name.
  virtual std::string describe() const { return className(); }

 private:
  struct Record;
  using RecordList = std::vector<std::shared_ptr<Record>>;
  struct TypeEntry {
    std::string type;
    RecordList records;
  };

  template <class T, class H>
  static ListenerKey memberKey(T* owner, H handler) {
    static_assert(sizeof(H) <= sizeof(ListenerKey::handlerBytes));
    ListenerKey key;
    key.owner = static_cast<const void*>(owner);
    key.handlerType = &typeid(H);
    std::memcpy(key.handlerBytes.data(), &handler, sizeof(H));
    return key;
  }
  [[noreturn]] static void throwTypeMismatch(const Event& e, const std::type_info& wanted);

  void addRecord(const std::string& type, const ListenerKey& key, Object* owner,
                 std::function<void(Event&)> call, bool useCapture, int priority, bool weak);
  bool removeRecord(const std::string& type, const ListenerKey& key, bool useCapture);
  TypeEntry* entry(const std::string& type);
  const TypeEntry* entry(const std::string& type) const;
  // Runs the listeners of one phase; returns true if any ran.
  bool invoke(Event& event, bool capturePhase);

  std::vector<TypeEntry> entries_;
  std::uint64_t order_ = 0;
  bool broadcasts_ = false;  // has been listed for enter- or exit-frame
};

}  // namespace engine
