/*
 * Records screen views on the desktop through trackers that append to one shared text file.
 */
#include "services/misc/AnalyticsExtension.h"

#include <fstream>

#include "engine/system/File.h"

namespace services {

namespace {

class FileTracker : public AnalyticsTracker {
 public:
  explicit FileTracker(std::string id) : id_(std::move(id)) {}
  void sendView(const std::string& page) override {
    auto file = engine::File::applicationStorageDirectory().resolvePath("analytics-views.txt");
    if (!file) return;
    // Opened for appending at each view and closed at once, so trackers with different ids can
    // share the file.
    std::ofstream(file->nativePath(), std::ios::app) << id_ << " " << page << "\n";
  }

 private:
  std::string id_;
};

}  // namespace

// Returns the pointer itself by reference, so assigning to it swaps the extension.
std::shared_ptr<AnalyticsExtension>& AnalyticsExtension::current() {
  static std::shared_ptr<AnalyticsExtension> extension = std::make_shared<DesktopAnalytics>();
  return extension;
}

std::shared_ptr<AnalyticsTracker> DesktopAnalytics::createTracker(const std::string& trackingId) {
  return std::make_shared<FileTracker>(trackingId);
}

}  // namespace services
