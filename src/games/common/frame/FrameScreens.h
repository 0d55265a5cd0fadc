#pragma once

#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/system/SystemControl.h"

namespace common::frame {

// What every document class holds of its screens, and does the same with
// its link handler and the application. `Traits` names the game's classes
// (see ScreenClasses) and its kMaxLevel.
template <class Traits>
struct FrameScreens {
  int maxLevel = Traits::kMaxLevel;
  bool goingToClose = false;
  std::shared_ptr<typename Traits::Welcome> welcome;
  std::shared_ptr<typename Traits::Instruction> instruction;
  std::shared_ptr<typename Traits::CreditScreen> creditScreen;
  std::shared_ptr<typename Traits::Tutorial> tutorial;
  std::shared_ptr<typename Traits::YouWin> youWin;
  std::shared_ptr<typename Traits::YouLose> youLose;
  std::shared_ptr<typename Traits::Container> container;
  std::shared_ptr<typename Traits::PauseScreen> pauseScreen;
  // The still picture of the level under the pause screen.
  std::shared_ptr<engine::Bitmap> pausedBmp;

  static void setPortal(const std::string& code = "GP") { Traits::URLHandler::setPortal(code); }
  static void setOSDefinitions(const std::string& os) {
    if (os == "android") {
      setPortal("GP");
    } else if (os == "ios") {
      setPortal("APPS");
    } else if (os == "amz") {
      setPortal("AZS");
    }
  }
  // Ends the whole application at once, without asking. The close buttons set
  // goingToClose first; ending here means it can never block a later pause.
  static void closeGame() { engine::exitApplication(0); }
};

}  // namespace common::frame
