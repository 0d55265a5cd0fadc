#pragma once

#include <string>

namespace crumpla {

// What a host clip that holds the document class may offer. The game asks for
// each with a dynamic_cast on its parent, so a host without one makes no call
// fail. They are interfaces only, so a host program can implement them
// without linking the game.

// Asked once, while the standalone document class is constructed inside the
// host: the host answers by setting a portal code through the document
// class's own setPortal(code) once it holds the object.
class PortalHost {
 public:
  virtual ~PortalHost() = default;
  virtual void setPortal() = 0;
};

// Told each time a level-up panel starts.
class PopupHost {
 public:
  virtual ~PopupHost() = default;
  virtual void showPopup() = 0;
};

// Told which screen follows the end of a level: "GameLose", "GameWin" or the
// number of the next level.
class ScreenTrackingHost {
 public:
  virtual ~ScreenTrackingHost() = default;
  virtual void trackScreen(const std::string& screen) = 0;
};

}  // namespace crumpla
