#pragma once

#include <memory>
#include <string>

namespace services {

class AnalyticsTracker;

// Screen views sent through the analytics network's tracker, once one is set
// up; every view writes "[GA]:" and its page to the console.
class Tracker {
 public:
  static void initialize(const std::string& trackerID);
  static bool started() { return tracker() != nullptr; }
  static void trackView(const std::string& page);
  static void reset() { tracker().reset(); }

 private:
  static std::shared_ptr<AnalyticsTracker>& tracker();
};

}  // namespace services
