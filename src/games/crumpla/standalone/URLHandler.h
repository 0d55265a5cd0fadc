#pragma once

#include "games/common/links/GameURL.h"
#include "games/common/links/StandaloneURLHandler.h"

namespace crumpla::standalone {

// Gives the standalone build's link handler class-wide state of its own,
// apart from the module build's.
struct CrumplaStandaloneLinks {};

// The link handler of the standalone build: its link operations open the
// pages of the portal set with setPortal through the platform's URL opener.
// The title-link table is the shared one, which lists no titles yet, so a
// title link opens the portal's more-games page.
using URLHandler =
    common::links::StandaloneURLHandler<CrumplaStandaloneLinks, common::links::GameURL>;

}  // namespace crumpla::standalone
