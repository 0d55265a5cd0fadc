/*
 * Holds one shared tracker for the whole process, which initialize creates if the analytics
 * extension is present and supported. Without a tracker, trackView skips the send and just logs
 * the page.
 */
#include "services/misc/Tracker.h"

#include "engine/runtime/Runtime.h"
#include "services/misc/AnalyticsExtension.h"

namespace services {

std::shared_ptr<AnalyticsTracker>& Tracker::tracker() {
  static std::shared_ptr<AnalyticsTracker> t;
  return t;
}

void Tracker::initialize(const std::string& trackerID) {
  auto& ext = AnalyticsExtension::current();
  if (ext && ext->isSupported()) tracker() = ext->createTracker(trackerID);
}

void Tracker::trackView(const std::string& page) {
  if (auto& t = tracker()) t->sendView(page);
  engine::Runtime::current().console().print("[GA]:" + page);
}

}  // namespace services
