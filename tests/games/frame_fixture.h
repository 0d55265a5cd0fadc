#pragma once

// The game harness's test fixture under the name the game tests know it by.

#include "support/GameFrame.h"

namespace frame_test {
using support::GameFrame;
using support::headlessServices;
using support::quietOptions;
using support::RuntimeScriptHost;
using support::TrackingHost;
}  // namespace frame_test
