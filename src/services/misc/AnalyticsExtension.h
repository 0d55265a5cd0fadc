#pragma once

#include <memory>
#include <string>

namespace services {

// The analytics network as the tracker needs it: whether it is supported,
// a tracker for a tracking id, and screen views sent through that tracker.
class AnalyticsTracker {
 public:
  virtual ~AnalyticsTracker() = default;
  virtual void sendView(const std::string& page) = 0;
};

class AnalyticsExtension {
 public:
  virtual ~AnalyticsExtension() = default;
  virtual bool isSupported() = 0;
  virtual std::shared_ptr<AnalyticsTracker> createTracker(const std::string& trackingId) = 0;

  // The extension in use: the desktop stand-in unless a test installs another.
  static std::shared_ptr<AnalyticsExtension>& current();
};

// The desktop stand-in: each view appends "tracking-id page" as a line to
// "analytics-views.txt" in the application storage directory.
class DesktopAnalytics : public AnalyticsExtension {
 public:
  bool isSupported() override { return true; }
  std::shared_ptr<AnalyticsTracker> createTracker(const std::string& trackingId) override;
};

}  // namespace services
