#pragma once

#include "games/common/frame/ScreenTrackingHost.h"

namespace pannik {

// What a host that holds the document class may offer.
using ScreenTrackingHost = common::frame::ScreenTrackingHost;

}  // namespace pannik
