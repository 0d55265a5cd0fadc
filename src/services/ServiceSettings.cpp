/*
 * Keeps the service settings in one process-wide record handed out by reference, so assigning
 * through an accessor changes what later readers get.
 */
#include "services/ServiceSettings.h"

namespace services {

namespace {
#ifndef TOVI_PUBLISHER_MOBILE_SITE
#define TOVI_PUBLISHER_MOBILE_SITE "http://m.publisher.example"
#endif
#ifndef TOVI_FACEBOOK_APP_ID
#define TOVI_FACEBOOK_APP_ID "100000000000001"
#endif
struct Values {
  std::string publisherHost = kDefaultPublisherHost;
  std::string mobileSite = TOVI_PUBLISHER_MOBILE_SITE;
  std::string facebookAppId = TOVI_FACEBOOK_APP_ID;
};
Values& values() {
  // Built on first use, so no static initialisation order matters.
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
std::string& ServiceSettings::facebookAppId() {
  return values().facebookAppId;
}
void ServiceSettings::reset() {
  // Assigns in place: references handed out earlier stay valid.
  values() = Values{};
}

}  // namespace services
