#pragma once

namespace services {

// The publisher's web service: scheme and host of the advert configuration,
// promotion list and launch report requests (a build option with this default).
#ifndef TOVI_PUBLISHER_HOST
#define TOVI_PUBLISHER_HOST "http://localhost:8421"
#endif
inline constexpr const char* kPublisherHost = TOVI_PUBLISHER_HOST;

}  // namespace services
