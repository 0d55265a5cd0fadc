#pragma once

#include <string>

#include "games/crumpla/Crumpla.h"
#include "games/crumpla/standalone/HostedGame.h"

namespace crumpla::standalone {

// The document class of the standalone build: the same game, started by its
// own host. The constructor makes the link handler, stops the timeline and
// asks a host clip that holds it for the portal (else uses "APPS"); nothing
// runs when the root joins the stage, and the host calls Main. It has no back
// button.
class Crumpla : public crumpla::Crumpla, public HostedGame {
 public:
  Crumpla();

  void Main() override;
  void setPortal(const std::string& code = "GP") override;
};

}  // namespace crumpla::standalone
