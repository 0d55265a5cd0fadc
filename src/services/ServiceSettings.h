#pragma once

#include <cstdint>
#include <string>

namespace services {

// The publisher's web service: scheme and host of the advert configuration,
// promotion list and launch report requests. A build option gives the
// default; the application may set another before the host frame starts.
#ifndef TOVI_PUBLISHER_HOST
#define TOVI_PUBLISHER_HOST "http://127.0.0.1:8421"
#endif
inline constexpr const char* kDefaultPublisherHost = TOVI_PUBLISHER_HOST;

// The largest answer taken from the publisher's web service (advert
// configuration, promotion list, launch report): each is a little JSON or text.
inline constexpr std::uint64_t kMaxServiceAnswerBytes = 1 << 20;

struct ServiceSettings {
  static std::string& publisherHost();
  // The publisher's mobile site, named in the share message.
  static std::string& mobileSite();
  // The application's Facebook application id (decimal digits).
  static std::string& facebookAppId();
  // Puts every setting back to its default.
  static void reset();
};

}  // namespace services
