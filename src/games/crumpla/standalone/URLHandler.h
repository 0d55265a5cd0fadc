#pragma once

#include "games/common/links/StandaloneURLHandler.h"
#include "games/crumpla/standalone/GameURL.h"

namespace crumpla::standalone {

// Gives the standalone build's link handler class-wide state of its own,
// apart from the module build's.
struct CrumplaStandaloneLinks {};

// The link handler of the standalone build: its link operations open the
// pages of the portal set with setPortal through the platform's URL opener.
// Title links come from Crumpla's own title-link table.
using URLHandler = common::links::StandaloneURLHandler<CrumplaStandaloneLinks, GameURL>;

}  // namespace crumpla::standalone
