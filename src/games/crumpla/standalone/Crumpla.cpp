#include "games/crumpla/standalone/Crumpla.h"

#include "games/crumpla/HostHooks.h"
#include "games/crumpla/standalone/URLHandler.h"

namespace crumpla::standalone {

Crumpla::Crumpla() : crumpla::Crumpla(NoStageStart{}) {
  [[maybe_unused]] URLHandler links;  // its constructor fills the link tables
  stop();
  // A host clip that holds the game answers for the portal itself; without
  // one that answers (no parent, a parent that is no clip, or a clip without
  // setPortal) the game uses "APPS".
  engine::DisplayObjectContainer* holder = parent() ? parent() : futureParent();
  auto* host = holder && holder->asMovieClip() ? dynamic_cast<PortalHost*>(holder) : nullptr;
  if (host)
    host->setPortal();
  else
    URLHandler::setPortal("APPS");
}

void Crumpla::Main() {
  crumpla::Crumpla::Main();
}

void Crumpla::setPortal(const std::string& code) {
  URLHandler::setPortal(code);
}

}  // namespace crumpla::standalone
