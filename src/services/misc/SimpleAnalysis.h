#pragma once

#include <string>

namespace services {

// The launch counter posted to the publisher's analytics address.
class SimpleAnalysis {
 public:
  static SimpleAnalysis& getInstance();
  // Counts this launch in the local store named after the app and reports it.
  void setAnalytics(const std::string& appId, const std::string& storeName);
  int calls() const { return calls_; }

 private:
  SimpleAnalysis() = default;
  int calls_ = 0;
};

}  // namespace services
