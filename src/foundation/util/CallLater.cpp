#include "foundation/util/CallLater.h"

#include <deque>
#include <memory>

#include "engine/display/Stage.h"
#include "engine/events/EventDispatcher.h"
#include "engine/runtime/Runtime.h"

namespace shell {
namespace {

// The queue and the never-shown object that hears the frame tick. Both
// belong to one runtime, recognised by its stage: a new runtime (even at
// the address of an old one) has a new stage, so the state starts afresh.
struct LaterQueue {
  std::weak_ptr<engine::Stage> stage;
  std::shared_ptr<engine::EventDispatcher> host;
  engine::ListenerId listener = 0;
  bool listening = false;
  std::deque<std::function<void()>> calls;
};

LaterQueue& queueState() {
  static LaterQueue state;
  return state;
}

// The state for the current runtime, reset when the runtime changed.
LaterQueue& queueFor(engine::Runtime& rt) {
  LaterQueue& q = queueState();
  if (q.stage.lock() != rt.stageShared()) {
    q.calls.clear();
    q.host.reset();
    q.listening = false;
    q.stage = rt.stageShared();
  }
  if (!q.host) q.host = engine::make<engine::EventDispatcher>();
  return q;
}

void runQueue() {
  LaterQueue& q = queueState();
  // The listener goes first, so a call queued from here registers it again
  // and the next tick runs an (empty) pass.
  if (q.listening) {
    q.host->removeEventListener(engine::Event::ENTER_FRAME, q.listener);
    q.listening = false;
  }
  while (!q.calls.empty()) {
    std::function<void()> fn = std::move(q.calls.front());
    q.calls.pop_front();
    if (fn) fn();
  }
}

}  // namespace

void callLater(std::function<void()> fn) {
  LaterQueue& q = queueFor(engine::Runtime::current());
  q.calls.push_back(std::move(fn));
  if (!q.listening) {
    q.listener =
        q.host->addEventListener(engine::Event::ENTER_FRAME, [](engine::Event&) { runQueue(); });
    q.listening = true;
  }
}

std::size_t callLaterPending() {
  auto* rt = engine::Runtime::currentOrNull();
  if (!rt) return 0;
  return queueFor(*rt).calls.size();
}

}  // namespace shell
