#pragma once

#include "games/common/frame/ScreenTrackingHost.h"

namespace haybell {

// What a host that holds the document class may offer.
using ScreenTrackingHost = common::frame::ScreenTrackingHost;

}  // namespace haybell
