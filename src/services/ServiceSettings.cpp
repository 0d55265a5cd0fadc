#include "services/ServiceSettings.h"

namespace services {

namespace {
#ifndef TOVI_PUBLISHER_MOBILE_SITE
#define TOVI_PUBLISHER_MOBILE_SITE "http://m.publisher.example"
#endif
struct Values {
  std::string publisherHost = kDefaultPublisherHost;
  std::string mobileSite = TOVI_PUBLISHER_MOBILE_SITE;
};
Values& values() {
  static Values v;
  return v;
}
}  // namespace

std::string& ServiceSettings::publisherHost() {
  return values().publisherHost;
}
std::string& ServiceSettings::mobileSite() {
  return values().mobileSite;
}
void ServiceSettings::reset() {
  values() = Values{};
}

}  // namespace services
