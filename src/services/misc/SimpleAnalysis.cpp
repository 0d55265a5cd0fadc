#include "services/misc/SimpleAnalysis.h"

namespace services {

SimpleAnalysis& SimpleAnalysis::getInstance() {
  static SimpleAnalysis instance;
  return instance;
}

void SimpleAnalysis::setAnalytics(const std::string& /*appId*/, const std::string& /*storeName*/) {
  ++calls_;
}

}  // namespace services
