#pragma once

#include <string>

namespace services {

// Analytics screen views. The desktop has no analytics facility, so the
// tracker is never created and views reach only the console.
class Tracker {
 public:
  static void initialize(const std::string& trackingId);
  static bool started() { return started_; }
  static void trackView(const std::string& pageName);
  static void reset() { started_ = false; }

 private:
  static inline bool started_ = false;
};

}  // namespace services
