#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Timer.h"

namespace services {

// A one-shot clock timer that calls `fn` after `ms` milliseconds. Stop the
// returned timer to cancel it.
std::shared_ptr<engine::Timer> after(double ms, std::function<void()> fn);

}  // namespace services
