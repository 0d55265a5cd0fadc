#pragma once

#include <cstddef>
#include <functional>

namespace shell {

// Runs `fn` at the next frame tick of the current runtime. Queued calls run
// first in, first out; a call queued while the queue runs joins the same run.
// When a call throws, the run stops there (the error goes to the runtime's
// uncaught-error handling) and the calls behind it wait for the tick after
// the next callLater. Calls still queued when their runtime is replaced are
// dropped.
void callLater(std::function<void()> fn);

// How many calls wait (for tests and diagnostics).
std::size_t callLaterPending();

}  // namespace shell
