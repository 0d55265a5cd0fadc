#pragma once

#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/DisplayObject.h"
#include "engine/system/SystemControl.h"

namespace common::frame {

// What every document class holds of its screens, how it shows and takes
// them off, and what it does the same with its link handler and the
// application. `Game` is the document class deriving from this; `Traits`
// names the game's classes (see ScreenClasses) and its kMaxLevel.
template <class Game, class Traits>
class FrameScreens {
 public:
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

 protected:
  bool isShown(const engine::DisplayObject* screen) const {
    return screen && screen->parent() == &holder();
  }
  // A screen goes to the back of the display (added when it is not shown).
  void showAtBack(const std::shared_ptr<engine::DisplayObject>& screen) {
    if (!screen) return;
    if (isShown(screen.get()))
      holder().setChildIndex(screen.get(), 0);
    else
      holder().addChildAt(screen, 0);
  }
  // A screen goes to the front of the display (added when it is not shown).
  void showAtFront(const std::shared_ptr<engine::DisplayObject>& screen) {
    if (!screen) return;
    if (isShown(screen.get()))
      holder().setChildIndex(screen.get(), holder().numChildren() - 1);
    else
      holder().addChild(screen);
  }
  void takeOff(const std::shared_ptr<engine::DisplayObject>& screen) {
    if (isShown(screen.get())) holder().removeChild(screen.get());
  }
  // Takes a screen off the display when it is shown and always empties its
  // field; the object lives on while a handler of its own still runs.
  template <class T>
  void removeScreen(std::shared_ptr<T>& screen) {
    takeOff(screen);
    screen.reset();
  }
  void removeWelcome() { removeScreen(welcome); }
  void removeInstruction() { removeScreen(instruction); }
  void removeCreditScreen() { removeScreen(creditScreen); }
  void removeTutorial() { removeScreen(tutorial); }
  void removeYouWin() { removeScreen(youWin); }
  void removeYouLose() { removeScreen(youLose); }
  // The container's listeners and level go, then the container itself. The
  // field is emptied first, so a call that re-enters finds no level.
  void removeContainer() {
    if (!container) return;
    auto held = std::move(container);
    held->removeListeners();
    takeOff(held);
  }
  // The runtime would collect the torn-down level's memory here; shared
  // ownership has already released it, so there is nothing to ask for.
  void requestMemoryCollection() {}

 private:
  Game& holder() { return static_cast<Game&>(*this); }
  const Game& holder() const { return static_cast<const Game&>(*this); }
};

}  // namespace common::frame
