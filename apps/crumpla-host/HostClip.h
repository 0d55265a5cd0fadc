#pragma once

#include <string>

#include "engine/display/MovieClip.h"
#include "games/crumpla/HostHooks.h"

namespace crumpla_host {

// The clip that holds the standalone game. The game asks it for the portal
// while it is being constructed; the host answers once it holds the game,
// through the game's own setPortal(code).
class HostClip : public engine::MovieClip, public crumpla::PortalHost, public crumpla::PopupHost {
 public:
  void setPortal() override { ++portalQuestions_; }
  // A level-up panel has opened; this host shows nothing for it and only
  // counts the calls, which scripts read as state.Host.popups.
  void showPopup() override { ++popups_; }

  int portalQuestions() const { return portalQuestions_; }
  int popups() const { return popups_; }

 private:
  int portalQuestions_ = 0;
  int popups_ = 0;
};

}  // namespace crumpla_host
