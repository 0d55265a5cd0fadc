#pragma once

// The debug link tests' loopback peer.

#include "shell_debug_frames.h"
#include "support/LoopbackListener.h"

namespace debugtest {

using Listener = testsupport::LoopbackListener;
using testsupport::closedPort;

}  // namespace debugtest
