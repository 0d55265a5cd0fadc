/*
 * Wraps a timer limited to one tick around a callback and returns it already running, so callers
 * never start it.
 */
#include "services/util/Delay.h"

namespace services {

std::shared_ptr<engine::Timer> after(double ms, std::function<void()> fn) {
  auto timer = engine::make<engine::Timer>(ms, 1);
  timer->addEventListener(engine::TimerEvent::TIMER,
                          [fn = std::move(fn)](engine::Event&) { fn(); });
  timer->start();
  return timer;
}

}  // namespace services
