/*
 * Runs a simple level whose named buttons trigger its outcomes. init() loads clock, bar and score,
 * onEnter() counts the clock down, and onDown() turns a button's name into a pause, win, loss,
 * replay or return home. Results travel through the static fields of Whiskit, so they are written
 * before the call that opens the next screen.
 */
#include "games/whiskit/levels/StandInLevel_Whiskit.h"

#include "games/whiskit/Whiskit.h"

namespace whiskit {

namespace {
constexpr int kTicksPerSecond = 25;
constexpr int kLevelTime = 120;
constexpr int kLevel2StartScore = 700;

// Level 5 is the default case, so a number outside 1 to 4 also lands in totalScore5.
double* totalSlot(int level) {
  switch (level) {
    case 1:
      return &Whiskit::totalScore1;
    case 2:
      return &Whiskit::totalScore2;
    case 3:
      return &Whiskit::totalScore3;
    case 4:
      return &Whiskit::totalScore4;
    default:
      return &Whiskit::totalScore5;
  }
}
}  // namespace

Whiskit* StandInLevel_Whiskit::game() const {
  auto* holder = parent();
  return holder ? dynamic_cast<Whiskit*>(holder->parent()) : nullptr;
}

void StandInLevel_Whiskit::init() {
  Whiskit::levelup = false;
  Whiskit::isLevelUp = false;
  if (level_ == 2) {
    // Level 2 goes on with level 1's clock and bar.
    timeLeft = Whiskit::currentTime;
    bar = Whiskit::currentBarFrame;
    score = kLevel2StartScore;
  } else {
    timeLeft = kLevelTime;
    bar = 1;
    score = 0;
  }
}

void StandInLevel_Whiskit::onEnter(engine::Event&) {
  if (Whiskit::Paused || Whiskit::levelup) return;
  // 25 counted ticks make one second, so 120 seconds last 3000 ticks; at zero the clock stays
  // where it is.
  if (++ticks % kTicksPerSecond == 0 && timeLeft > 0) --timeLeft;
}

void StandInLevel_Whiskit::onDown(engine::MouseEvent& e) {
  auto* target = dynamic_cast<engine::DisplayObject*>(e.target());
  Whiskit* g = game();
  if (!target || !g) return;
  const std::string& name = target->name();
  if (name == "testPause") {
    // Tested ahead of the general pause check below; a second press while paused changes nothing.
    if (!Whiskit::Paused && Whiskit::startPause) {
      g->pauseGame();
      Whiskit::Paused = true;
    }
  } else if (Whiskit::Paused) {
    return;
  } else if (name == "testNext") {
    win(*g);
  } else if (name == "testLose") {
    Whiskit::levelup = true;
    g->createYouLose();
  } else if (name == "testReplay" && level_ >= 2) {
    replay(*g);
  } else if (name == "testHome" && level_ >= 2) {
    Whiskit::currentLevel = 1;
    g->createWelcome();
  }
}

void StandInLevel_Whiskit::win(Whiskit& g) {
  score += 100;
  Whiskit::levelup = true;
  if (level_ == 1) {
    Whiskit::levelScore1 = score;
    Whiskit::totalScore1 = score;
    Whiskit::currentTime = timeLeft;
    // Level 2's init() takes over the clock and this bar frame: a bar of 1 arrives there as 2. Its
    // score starts from 700 instead, so a win there gives 800.
    Whiskit::currentBarFrame = bar + 1;
    Whiskit::currentScore = score;
    Whiskit::currentLevel = 2;
    g.startGame();
    return;
  }
  if (level_ == 2) Whiskit::levelScore2 = score;
  *totalSlot(level_) = score;
  Whiskit::star = 3;
  Whiskit::starCount += 3;
  if (level_ == 5) {
    Whiskit::currentLevel = 6;
    g.startGame();
  } else {
    Whiskit::currentLevel = level_ + 1;
    g.createTutorial();
  }
}

// The level-up panel's replay: level 2 starts again from level 1.
void StandInLevel_Whiskit::replay(Whiskit& g) {
  Whiskit::isReplayCalled = true;
  if (level_ == 2) Whiskit::currentLevel = 1;
  g.startLevel();
}

}  // namespace whiskit
