#pragma once

#include <string>

namespace crumpla::standalone {

// What a host program calls on the standalone document class. An interface
// only, so the host can call into the loaded module file without linking
// the game.
class HostedGame {
 public:
  virtual ~HostedGame() = default;
  // Starts the game: once, with the root on the stage.
  virtual void Main() = 0;
  // Sets the portal the link operations use from then on.
  virtual void setPortal(const std::string& code = "GP") = 0;
};

}  // namespace crumpla::standalone
