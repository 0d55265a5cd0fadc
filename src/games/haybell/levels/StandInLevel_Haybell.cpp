/*
 * Turns taps on named boxes into the shared Haybell flags and calls that pause or end a level. The
 * result goes through gameOver to the document, found two parents up. While Haybell::Paused is
 * set, taps change nothing and ticks are not counted.
 */
#include "games/haybell/levels/StandInLevel_Haybell.h"

#include "games/haybell/Haybell.h"

namespace haybell {

void StandInLevel_Haybell::init() {
  initialised_ = true;
  // Without a parent the result is false, whatever the frame.
  stoppedOnFrame1AtInit_ = parent() != nullptr && currentFrame() == 1 && !isPlaying();
  playedTicks_ = 0;
}

// The document class is the parent of the level's container.
Haybell* StandInLevel_Haybell::game() const {
  return parent() ? dynamic_cast<Haybell*>(parent()->parent()) : nullptr;
}

void StandInLevel_Haybell::onDown(engine::MouseEvent& e) {
  auto* tapped = dynamic_cast<engine::DisplayObject*>(e.target());
  Haybell* doc = game();
  // Taps on non-display targets, or before the level hangs under the document, are dropped.
  if (!tapped || !doc) return;
  const std::string& name = tapped->name();
  if (name == "btnPause") {
    if (Haybell::Paused) return;
    doc->pauseGame();
    Haybell::Paused = true;
    Haybell::pauseFlag = true;
  } else if (Haybell::Paused) {
    return;
  } else if (name == "testLevelUp") {
    Haybell::isLevelUp = true;
  } else if (name == "testWin") {
    Haybell::isLevelUp = false;
    Haybell::star = 3;
    Haybell::starCount += 3;
    gameOver(1);
  } else if (name == "testLose") {
    gameOver(0);
  }
}

void StandInLevel_Haybell::onEnter(engine::Event&) {
  if (Haybell::Paused) return;
  ++playedTicks_;
}

void StandInLevel_Haybell::gameOver(int won) {
  if (Haybell* doc = game()) doc->endLevel(won);
}

}  // namespace haybell
