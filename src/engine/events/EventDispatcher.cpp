/*
 * Stores listeners by event type and runs them along the chain of event parents. Both ways of
 * adding a listener end in addRecord(), which keeps each type's list sorted, and both ways of
 * dispatching end in invoke(), which runs one object's listeners for one phase. Handlers may add
 * or remove listeners while a dispatch runs, so invoke() works on shared copies and looks the
 * entry up again afterwards. Enter-frame and exit-frame listeners also list their dispatcher with
 * the runtime, and a type's entry is erased when its last record goes.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
// These two types need the dispatcher listed with the runtime; for other types its own entries are
// enough.
bool isBroadcastType(const std::string& type) {
  return type == Event::ENTER_FRAME || type == Event::EXIT_FRAME;
}
}  // namespace

struct EventDispatcher::Record {
  ListenerKey key;
  bool capture = false;
  int priority = 0;
  std::uint64_t order = 0;
  // Tells a listener without an owner from one whose owner has gone, since the token is expired in
  // both cases.
  bool hasOwner = false;
  std::weak_ptr<const int> ownerLife;  // expires with the owner
  Object* owner = nullptr;             // valid while ownerLife has not expired
  std::function<void(Event&)> call;
};

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
  // Only a dispatcher that was ever listed can still be listed.
  if (!broadcasts_) return;
  if (auto* rt = Runtime::currentOrNull()) rt->forgetDispatcher(this);
}

void EventDispatcher::throwTypeMismatch(const Event& e, const std::type_info& wanted) {
  throw std::invalid_argument("TypeError: event \"" + e.type() + "\" cannot be handled as " +
                              wanted.name());
}

// The returned pointer points into entries_ and is good only until an entry is added or erased.
EventDispatcher::TypeEntry* EventDispatcher::entry(const std::string& type) {
  for (auto& e : entries_)
    if (e.type == type) return &e;
  return nullptr;
}

const EventDispatcher::TypeEntry* EventDispatcher::entry(const std::string& type) const {
  for (auto& e : entries_)
    if (e.type == type) return &e;
  return nullptr;
}

void EventDispatcher::addRecord(const std::string& type, const ListenerKey& key, Object* owner,
                                std::function<void(Event&)> call, bool useCapture, int priority,
                                bool /*weak*/) {
  TypeEntry* te = entry(type);
  if (te) {
    for (auto& r : te->records)
      if (r->capture == useCapture && r->key == key) return;  // already registered
  } else {
    entries_.push_back(TypeEntry{type, {}});
    te = &entries_.back();
  }
  auto rec = std::make_shared<Record>();
  rec->key = key;
  rec->capture = useCapture;
  rec->priority = priority;
  rec->order = ++order_;
  if (owner) {
    rec->hasOwner = true;
    // The token is weak, so the record can tell when its owner has gone without keeping it alive.
    rec->ownerLife = owner->lifeToken();
    rec->owner = owner;
  }
  rec->call = std::move(call);
  // Higher priority first; equal priorities keep their order of registration.
  auto pos = std::find_if(te->records.begin(), te->records.end(),
                          [&](const std::shared_ptr<Record>& r) { return r->priority < priority; });
  // Goes in before the first lower priority: into 5, 0, 0 a new 3 lands after the 5, and a new 0
  // goes to the end.
  te->records.insert(pos, std::move(rec));
  // Only the first listener of the type lists the dispatcher; removing the last one takes it off
  // again.
  if (isBroadcastType(type) && te->records.size() == 1) {
    if (auto* rt = Runtime::currentOrNull()) {
      rt->registerBroadcast(this, type);
      broadcasts_ = true;
    }
  }
}

bool EventDispatcher::removeRecord(const std::string& type, const ListenerKey& key,
                                   bool useCapture) {
  TypeEntry* te = entry(type);
  if (!te) return false;
  auto it = std::find_if(te->records.begin(), te->records.end(),
                         [&](auto& r) { return r->capture == useCapture && r->key == key; });
  if (it == te->records.end()) return false;
  te->records.erase(it);
  if (te->records.empty()) {
    if (isBroadcastType(type)) {
      if (auto* rt = Runtime::currentOrNull()) rt->unregisterBroadcast(this, type);
    }
    // The index comes from the entry's address, so it must be taken before entries_ changes.
    entries_.erase(entries_.begin() + (te - entries_.data()));
  }
  return true;
}

ListenerId EventDispatcher::addEventListener(const std::string& type,
                                             std::function<void(Event&)> handler,
                                             ListenerOptions options) {
  static_assert(sizeof(ListenerId) == 8);
  ListenerKey key;
  // The top bit keeps the id from being zero, the id of every member-function key, so the two
  // kinds cannot match. The first id on a fresh dispatcher is 2^63 + 1.
  key.id = ++order_ | (std::uint64_t{1} << 63);
  addRecord(type, key, options.owner, std::move(handler), options.useCapture, options.priority,
            options.useWeakReference);
  return key.id;
}

// The phase must match the one given when adding, or nothing is removed.
void EventDispatcher::removeEventListener(const std::string& type, ListenerId id, bool useCapture) {
  ListenerKey key;
  key.id = id;
  removeRecord(type, key, useCapture);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  // Counts capture listeners too, and those with a vanished owner until a dispatch drops them.
  const TypeEntry* te = entry(type);
  return te && !te->records.empty();
}

bool EventDispatcher::willTrigger(const std::string& type) const {
  for (const EventDispatcher* d = this; d; d = d->eventParent())
    if (d->hasEventListener(type)) return true;
  return false;
}

bool EventDispatcher::invoke(Event& event, bool capturePhase) {
  TypeEntry* te = entry(event.type());
  if (!te) return false;
  // The listeners of this dispatch are fixed now: later additions do not run,
  // removals during the dispatch still run. One listener, the common case,
  // needs no list.
  std::shared_ptr<Record> single;
  RecordList snapshot;
  for (auto& r : te->records) {
    if (r->capture != capturePhase) continue;
    if (!single) {
      // Shared ownership keeps the record and its callable alive even if the handler removes
      // itself while it runs.
      single = r;
    } else {
      if (snapshot.empty()) snapshot.push_back(single);
      snapshot.push_back(r);
    }
  }
  if (!single) return false;

  Runtime* rt = Runtime::currentOrNull();
  bool ran = false;
  bool pruned = false;
  auto run = [&](const std::shared_ptr<Record>& rec) {
    std::shared_ptr<Object> keepOwner;
    if (rec->hasOwner) {
      // The token is tested before the raw owner pointer is used, as that pointer dangles once the
      // owner is gone.
      if (rec->ownerLife.expired()) {
        pruned = true;
        return;
      }
      keepOwner = rec->owner->strongRef();  // holds the owner through its handler
    }
    event.currentTarget_ = this;
    ran = true;
    if (rt) {
      // The owner, if there is one, is passed as the source; otherwise this dispatcher is.
      const Object* src = rec->hasOwner ? rec->owner : this;
      rt->guardLazy([&] { return "listener for \"" + event.type() + "\" on " + describe(); }, src,
                    [&] { rec->call(event); });
    } else {
      rec->call(event);
    }
  };
  if (snapshot.empty()) {
    run(single);
  } else {
    for (auto& rec : snapshot) {
      run(rec);
      // Only the immediate stop is checked here; the ordinary one is left to dispatchEvent(),
      // between objects.
      if (event.stoppedImmediate_) break;
    }
  }
  if (pruned) {
    // Drop listeners whose owners are gone.
    if (TypeEntry* cur = entry(event.type())) {
      std::erase_if(cur->records, [](auto& r) { return r->hasOwner && r->ownerLife.expired(); });
      if (cur->records.empty()) {
        if (isBroadcastType(event.type()) && rt) rt->unregisterBroadcast(this, event.type());
        entries_.erase(entries_.begin() + (cur - entries_.data()));
      }
    }
  }
  return ran;
}

bool EventDispatcher::dispatchAtTarget(Event& event) {
  // Keeps this object alive if a handler drops the last other reference to it.
  auto keep = strongRef();
  event.target_ = this;
  event.phase_ = EventPhase::AtTarget;
  event.stopped_ = event.stoppedImmediate_ = false;
  invoke(event, false);
  event.currentTarget_ = nullptr;
  return !event.prevented_;
}

bool EventDispatcher::dispatchEvent(Event& event) {
  // Hold the target and its ancestors for the whole dispatch.
  std::vector<std::shared_ptr<Object>> keep;
  // The chain is fixed before any listener runs, so reparenting by a handler does not change the
  // route. It runs from the nearest parent to the root.
  std::vector<EventDispatcher*> chain;
  keep.push_back(strongRef());
  for (EventDispatcher* p = eventParent(); p; p = p->eventParent()) {
    chain.push_back(p);
    keep.push_back(p->strongRef());
  }
  event.target_ = this;
  event.stopped_ = event.stoppedImmediate_ = false;
  bool handled = false;

  event.phase_ = EventPhase::Capturing;
  // Walked backwards, so capture goes from the root down to the nearest parent.
  for (auto it = chain.rbegin(); it != chain.rend() && !event.stopped_; ++it)
    handled |= (*it)->invoke(event, true);

  if (!event.stopped_) {
    event.phase_ = EventPhase::AtTarget;
    // Asks for non-capture listeners, so a capture listener on the target itself does not run.
    handled |= invoke(event, false);
  }

  if (event.bubbles()) {
    event.phase_ = EventPhase::Bubbling;
    for (auto* p : chain) {
      if (event.stopped_) break;
      handled |= p->invoke(event, false);
    }
  }
  event.currentTarget_ = nullptr;
  event.phase_ = EventPhase::None;

  // An error event that nobody handles is an uncaught error.
  if (!handled) {
    if (auto* err = dynamic_cast<ErrorEvent*>(&event)) {
      if (auto* rt = Runtime::currentOrNull())
        rt->reportError("ErrorEvent", "Unhandled " + err->type() + ": " + err->text,
                        "dispatched on " + describe(), this, err->errorID);
    }
  }
  return !event.prevented_;
}

}  // namespace engine
