/*
 * Turns taps on named test buttons into level results and counts the ticks that pass while the
 * level is not paused. A tap needs the document class, found two parents up, and a win or loss
 * then goes through gameOver. The pause, level-up and star values are static in Posyla, so they
 * outlive this object.
 */
#include "games/posyla/levels/StandInLevel_Posyla.h"

#include "games/posyla/Posyla.h"

namespace posyla {

void StandInLevel_Posyla::init() {
  if (lastLevel()) Posyla::levelup = false;
  initialised_ = true;
  stoppedOnFrame1AtInit_ = parent() != nullptr && currentFrame() == 1 && !isPlaying();
  playedTicks_ = 0;
}

// The document class is the parent of the level's container.
Posyla* StandInLevel_Posyla::game() const {
  // Null while the clip has no parent or its grandparent is another type; callers then do nothing.
  return parent() ? dynamic_cast<Posyla*>(parent()->parent()) : nullptr;
}

void StandInLevel_Posyla::onDown(engine::MouseEvent& e) {
  auto* tapped = dynamic_cast<engine::DisplayObject*>(e.target());
  Posyla* doc = game();
  if (!tapped || !doc) return;
  const std::string& name = tapped->name();
  if (name == "btnPause") {
    if (Posyla::Paused || (lastLevel() && !Posyla::startPause)) return;
    doc->pauseGame();
    Posyla::Paused = true;
    Posyla::pauseFlag = true;
  } else if (Posyla::Paused) {
    return;
  } else if (name == "testLevelUp") {
    Posyla::isLevelUp = true;
    // In the last level this also stops onEnter counting, until init clears it.
    if (lastLevel()) Posyla::levelup = true;
  } else if (name == "testWin") {
    Posyla::isLevelUp = false;
    Posyla::star = 3;
    Posyla::starCount += 3;
    gameOver(1);
  } else if (name == "testLose") {
    gameOver(0);
  }
}

void StandInLevel_Posyla::onEnter(engine::Event&) {
  if (Posyla::Paused || (lastLevel() && Posyla::levelup)) return;
  ++playedTicks_;
}

// Levels 1 to 3 report to the document class; the last level goes to the
// win or lose screen itself.
void StandInLevel_Posyla::gameOver(int won) {
  Posyla* doc = game();
  if (!doc) return;
  if (!lastLevel()) {
    doc->endLevel(won);
  } else if (won) {
    ++Posyla::currentLevel;
    doc->createYouWin();
  } else {
    doc->createYouLose();
  }
}

}  // namespace posyla
