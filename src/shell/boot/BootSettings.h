#pragma once

namespace shell {

// Settings of the entry chain, compiled in (build options with these defaults).
#ifndef TOVI_ANALYTICS_TRACKING_ID
#define TOVI_ANALYTICS_TRACKING_ID "UA-00000000-1"
#endif
inline constexpr const char* kAnalyticsTrackingId = TOVI_ANALYTICS_TRACKING_ID;

// The host frame's module file in the application directory.
inline constexpr const char* kHostFrameFile = "frame02.so";
// The class the host frame module defines in the running code space.
inline constexpr const char* kHostFrameClass = "frame02";
// The intro's class in the shell's own library.
inline constexpr const char* kIntroClass = "IntroVideo";

}  // namespace shell
