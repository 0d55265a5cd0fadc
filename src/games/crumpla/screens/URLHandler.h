#pragma once

#include "games/common/links/ModuleURLHandler.h"

namespace crumpla {

// Gives the module build's link handler class-wide state of its own.
struct CrumplaModuleLinks {};

// The link handler of the module build: every link operation asks the host
// for an interstitial advert and opens nothing.
using URLHandler = common::links::ModuleURLHandler<CrumplaModuleLinks>;

}  // namespace crumpla
