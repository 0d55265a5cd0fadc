#include "services/misc/Tracker.h"

namespace services {

void Tracker::initialize(const std::string& /*trackingId*/) {
  // No analytics facility on this platform: nothing to start.
}

void Tracker::trackView(const std::string& /*pageName*/) {
  if (!started_) return;
}

}  // namespace services
