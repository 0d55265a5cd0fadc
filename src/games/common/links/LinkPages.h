#pragma once

#include "games/common/links/LinkSettings.h"

namespace common::links {

// Pages that a story game's screens open directly, in every build, without
// the link handler. A game's own table derives from this and adds its store
// page.
struct LinkPages {
  static constexpr const char* companySite = LinkSettings::kCompanySite;
  static constexpr const char* fnpHome = LinkSettings::kFNPHome;
  static constexpr const char* razHome = LinkSettings::kRAZHome;
  static constexpr const char* razFacebook = LinkSettings::kRAZFacebook;
};

}  // namespace common::links
