#include "games/zorbo/levels/StandInScene_Zorbo.h"

#include "games/zorbo/Zorbo.h"

namespace zorbo {

namespace {
constexpr int kTicksPerSecond = 25;
constexpr int kChapterTime = 360;

void allSubLevelsToOne() {
  Zorbo::currentStep1Level = Zorbo::currentStep3Level = Zorbo::currentStep4Level = 1;
  Zorbo::currentStep5Level = Zorbo::currentStep6Level = Zorbo::currentStep7Level = 1;
}
}  // namespace

Zorbo* StandInScene_Zorbo::game() const {
  auto* holder = parent();
  return holder ? dynamic_cast<Zorbo*>(holder->parent()) : nullptr;
}

void StandInScene_Zorbo::init() {
  Zorbo::levelup = false;
  score = Zorbo::commonGameScore;
  bar = Zorbo::commonBar;
  timeLeft = Zorbo::commonTime != 0 ? Zorbo::commonTime : kChapterTime;
}

void StandInScene_Zorbo::onEnter(engine::Event&) {
  if (Zorbo::Paused || Zorbo::levelup) return;
  if (++ticks % kTicksPerSecond == 0 && timeLeft > 0) --timeLeft;
}

int StandInScene_Zorbo::subLevel() const {
  switch (level_) {
    case 1:
      return Zorbo::currentStep1Level;
    case 3:
      return Zorbo::currentStep3Level;
    case 4:
      return Zorbo::currentStep4Level;
    case 5:
      return Zorbo::currentStep5Level;
    case 6:
      return Zorbo::currentStep6Level;
    case 7:
      return Zorbo::currentStep7Level;
    case 9:
      return Zorbo::currentBedroomLevel;
    default:
      return 1;
  }
}

int StandInScene_Zorbo::chapter() const {
  const int sub = subLevel();
  switch (level_) {
    case 1:
    case 2:
    case 3:
      return 1;
    case 6:
    case 7:
      return sub == 1 ? 1 : 4;
    case 8:
      return 2;
    case 9:
      return sub == 2 ? 2 : (sub == 3 ? 3 : 4);
    case 10:
    case 11:
      return 3;
    default:
      return 4;
  }
}

bool StandInScene_Zorbo::chapterEnds() const {
  const int sub = subLevel();
  return (level_ == 3 && sub == 2) || (level_ == 9 && (sub == 2 || sub == 4)) || level_ == 10;
}

void StandInScene_Zorbo::onDown(engine::MouseEvent& e) {
  auto* target = dynamic_cast<engine::DisplayObject*>(e.target());
  Zorbo* g = game();
  if (!target || !g) return;
  const std::string& name = target->name();
  if (name == "testPause") {
    if (!Zorbo::Paused && Zorbo::startPause) {
      g->pauseGame();
      Zorbo::Paused = true;
    }
  } else if (Zorbo::Paused) {
    return;
  } else if (name == "testNext") {
    if (chapterEnds()) {
      endChapter(*g);
    } else {
      handOver(*g);
    }
  } else if (name == "testLose") {
    Zorbo::levelup = true;
    writeChapterTotal();
    g->createYouLose();
  } else if (name == "testReplay" && chapterEnds()) {
    replay(*g);
  } else if (name == "testHome" && chapterEnds()) {
    g->createWelcome();
  }
}

void StandInScene_Zorbo::carry() {
  Zorbo::commonGameScore = score + 100;
  Zorbo::commonBar = bar + 1;
  Zorbo::commonTime = timeLeft;
}

void StandInScene_Zorbo::writeChapterTotal() {
  const double total = score;
  switch (chapter()) {
    case 1:
      Zorbo::totalScore1 = total;
      break;
    case 2:
      Zorbo::totalScore2 = total;
      break;
    case 3:
      Zorbo::totalScore3 = total;
      break;
    default:
      Zorbo::totalScore4 = total;
      break;
  }
}

// A hand-over within a chapter: the next beat of the story, carrying the
// score, the bar and the clock.
void StandInScene_Zorbo::handOver(Zorbo& g) {
  carry();
  const int sub = subLevel();
  switch (level_) {
    case 1:
      if (sub == 1) {
        Zorbo::currentLevel = 6;
        g.callLevel6();
        return;
      }
      if (sub == 2) {
        Zorbo::currentLevel = 2;
      } else {
        Zorbo::isTV1 = false;
        Zorbo::currentStep3Level = 1;
        Zorbo::currentLevel = 3;
      }
      break;
    case 2:
      Zorbo::currentStep1Level = 3;
      Zorbo::currentLevel = 1;
      break;
    case 3:
      Zorbo::currentLevel = 7;
      Zorbo::currentStep7Level = 1;
      g.callLevel7();
      return;
    case 4:
      Zorbo::currentLevel = 5;
      Zorbo::currentStep5Level = sub == 1 ? 4 : 5;
      break;
    case 5:
      if (sub == 1) {
        Zorbo::currentStep6Level = 3;
        Zorbo::currentLevel = 6;
      } else if (sub == 3) {
        Zorbo::currentLevel = 4;
      } else if (sub == 4) {
        Zorbo::currentLevel = 4;
        Zorbo::currentStep4Level = 2;
      } else {
        Zorbo::currentStep6Level = 5;
        Zorbo::currentLevel = 6;
      }
      break;
    case 6:
      if (sub == 1) {
        Zorbo::currentStep1Level = 2;
        Zorbo::currentLevel = 1;
      } else if (sub == 2) {
        Zorbo::currentLevel = 5;
      } else if (sub == 3) {
        Zorbo::currentStep5Level = 3;
        Zorbo::currentLevel = 5;
      } else {
        Zorbo::currentBedroomLevel = 4;
        Zorbo::currentLevel = 9;
      }
      break;
    case 7:
      if (sub == 1) {
        Zorbo::currentStep3Level = 2;
        Zorbo::currentLevel = 3;
      } else {
        Zorbo::currentLevel = 6;
        Zorbo::currentStep6Level = 2;
      }
      break;
    case 8:
      Zorbo::currentLevel = 9;
      Zorbo::currentBedroomLevel = 2;
      break;
    case 9:
      Zorbo::currentLevel = 11;
      break;
    case 11:
      Zorbo::currentLevel = 10;
      break;
    default:
      return;
  }
  g.startGame();
}

// The level-up panel's next button at the end of a chapter.
void StandInScene_Zorbo::endChapter(Zorbo& g) {
  Zorbo::levelup = true;
  Zorbo::star = 3;
  Zorbo::starCount += 3;
  writeChapterTotal();
  const bool storyEnds = level_ == 9 && subLevel() == 4;
  if (storyEnds) {
    g.createYouWin();
    return;
  }
  Zorbo::commonGameScore = 0;
  Zorbo::commonBar = 1;
  Zorbo::commonTime = 0;
  if (level_ == 3) {
    Zorbo::currentLevel = 8;
  } else if (level_ == 9) {
    Zorbo::currentBedroomLevel = 3;
    Zorbo::currentLevel = 9;
  } else {
    Zorbo::currentLevel = 7;
    Zorbo::currentStep7Level = 2;
  }
  g.createTutorial();
}

// The level-up panel's replay button: the chapter again from its first beat.
void StandInScene_Zorbo::replay(Zorbo& g) {
  const int sub = subLevel();
  Zorbo::isReplayCalled = true;
  Zorbo::commonGameScore = 0;
  Zorbo::commonBar = 1;
  Zorbo::commonTime = 0;
  if (level_ == 3) {
    Zorbo::currentLevel = 1;
    allSubLevelsToOne();
    Zorbo::currentBedroomLevel = 2;
  } else if (level_ == 10) {
    Zorbo::currentLevel = 9;
    allSubLevelsToOne();
    Zorbo::currentBedroomLevel = 3;
  } else if (sub == 2) {
    allSubLevelsToOne();
    Zorbo::currentLevel = 8;
    Zorbo::currentBedroomLevel = 3;
  } else {
    allSubLevelsToOne();
    Zorbo::currentLevel = 7;
    Zorbo::currentStep7Level = 2;
  }
  g.startLevel();
}

}  // namespace zorbo
