/*
 * Holds the order of the story as plain branches over the statics of Zorbo. subLevel() and
 * chapterOf() place the current beat, handOver() moves on within a chapter, and nextChapter() or
 * replayStatics() choose a beat once endsChapter() holds. Chapter 1, for example, runs level/sub
 * 1/1, 6/1, 1/2, 2, 1/3, 3/1, 7/1, 3/2. Some steps set only the level and rely on the sub-level
 * already stored.
 */
#include "games/zorbo/levels/story/StoryOrder.h"

#include "games/zorbo/Zorbo.h"

namespace zorbo::story {

namespace {

void allSubLevelsToOne() {
  Zorbo::currentStep1Level = Zorbo::currentStep3Level = Zorbo::currentStep4Level = 1;
  Zorbo::currentStep5Level = Zorbo::currentStep6Level = Zorbo::currentStep7Level = 1;
}

void carriedStateToStart() {
  Zorbo::commonGameScore = 0;
  Zorbo::commonBar = 1;
  Zorbo::commonTime = 0;
}

}  // namespace

int subLevel(int level) {
  switch (level) {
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

int chapterOf(int level, int sub) {
  switch (level) {
    case 1:
    case 2:
    case 3:
      return 1;
    case 6:
    case 7:
      // Levels 6 and 7 appear in two chapters, so the sub-level decides: 7/1 is in chapter 1 and
      // 7/2 opens chapter 4.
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

bool endsChapter(int level, int sub) {
  return (level == 3 && sub == 2) || (level == 9 && (sub == 2 || sub == 4)) || level == 10;
}

void writeChapterTotal(int chapter, double total) {
  switch (chapter) {
    case 1:
      Zorbo::totalScore1 = total;
      break;
    case 2:
      Zorbo::totalScore2 = total;
      break;
    case 3:
      Zorbo::totalScore3 = total;
      break;
    // Any number other than 1 to 3 lands in the fourth total.
    default:
      Zorbo::totalScore4 = total;
      break;
  }
}

void handOver(Zorbo& g, int level, int sub) {
  switch (level) {
    case 1:
      if (sub == 1) {
        // currentStep6Level is not set here, so it must still be 1 for the story to return to 1/2.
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
      // 3/2 ends the chapter and must not start a beat. Returning also skips startGame() at the
      // bottom.
      if (sub != 1) return;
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
        // Keeps the stored currentStep5Level. It has to be 1 for 5/1 to lead on to 6/3.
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
      if (sub != 3) return;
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

void nextChapter(Zorbo& g, int level, int sub) {
  // Checked before the reset, so the win screen still finds the carried state.
  if (level == 9 && sub == 4) {
    g.createYouWin();
    return;
  }
  carriedStateToStart();
  if (level == 3) {
    Zorbo::currentLevel = 8;
  } else if (level == 9) {
    Zorbo::currentBedroomLevel = 3;
    Zorbo::currentLevel = 9;
  } else {
    Zorbo::currentLevel = 7;
    Zorbo::currentStep7Level = 2;
  }
  g.createTutorial();
}

void replayStatics(int level, int sub) {
  // Must come first, or it would undo the 2 that the last branch gives currentStep7Level. It
  // leaves the bedroom level alone, which the branches set where needed.
  allSubLevelsToOne();
  if (level == 3) {
    Zorbo::currentLevel = 1;
    Zorbo::currentBedroomLevel = 2;
  } else if (level == 10) {
    Zorbo::currentLevel = 9;
    Zorbo::currentBedroomLevel = 3;
  } else if (sub == 2) {
    Zorbo::currentLevel = 8;
    Zorbo::currentBedroomLevel = 3;
  } else {
    Zorbo::currentLevel = 7;
    Zorbo::currentStep7Level = 2;
  }
}

}  // namespace zorbo::story
