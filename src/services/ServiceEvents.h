#pragma once

namespace services {

// Stage and content events between the host frame, its content and the services.
inline constexpr const char* SHOW_CROSS_PROMOTION = "showCrossPromotion";
inline constexpr const char* SHOW_AD = "showAD";
inline constexpr const char* SHOW_MORE_EVENT = "showMoreEvent";
inline constexpr const char* SHOW_FULL_AD_EVENT = "showFullADEvent";
inline constexpr const char* UPDATE_BANNER_EVENT = "updateBannerEvent";

}  // namespace services
