#pragma once

#include <string>

namespace common::frame {

// What a host that holds a document class may offer. The document class asks
// for it with a dynamic_cast, so a host without it makes no call fail.
class ScreenTrackingHost {
 public:
  virtual ~ScreenTrackingHost() = default;
  // Told which screen follows the end of a level: "GameLose", "GameWin" or
  // the number of the next level.
  virtual void trackScreen(const std::string& screen) = 0;
};

}  // namespace common::frame
