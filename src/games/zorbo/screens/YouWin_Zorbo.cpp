/*
 * Presents the result of a won run: init fills in the score, starts the star display and poses the
 * characters. The display later raises clickLevelup, and until then play-again does nothing.
 */
#include "games/zorbo/screens/YouWin_Zorbo.h"

#include "engine/display/TextField.h"
#include "games/zorbo/Zorbo.h"
#include "games/zorbo/screens/FinalScore_Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo {

using SC = SoundController_Zorbo;

void YouWin_Zorbo::init() {
  armTaps(engine::MouseEvent::MOUSE_DOWN);
  showPointer();
  updateScore();
  Zorbo::currentLevel = 1;
  if (auto alien = child<engine::MovieClip>("alien")) alien->gotoAndStop("jump");
  if (auto tovi = child<engine::MovieClip>("tovi")) tovi->gotoAndStop("laugh");
  // The stars were just sent to frame 2 and can stop on frame 8 at the earliest, so this reset
  // comes before they raise the flag.
  Zorbo::clickLevelup = false;
}

void YouWin_Zorbo::updateScore() {
  showFinalScore(*this);
  updateStar();
}

void YouWin_Zorbo::updateStar() {
  // The average of the chapters' ratings, kept unrounded; the display picks
  // the nearest number of stars it can show.
  Zorbo::star = Zorbo::starCount / 4.0;
  // A starCount of 7 gives 1.75, shown as two stars; a count of 0 is raised to the lowest rating.
  if (Zorbo::star == 0) Zorbo::star = 1;
  if (auto stars = child<engine::MovieClip>("mySmiley")) stars->gotoAndPlay(2);
}

void YouWin_Zorbo::remove() {
  disarmTaps();
  stopSound(SC::SOUND_LEVELUP_STAR1);
  stopSound(SC::SOUND_LEVELUP_STAR2);
  stopSound(SC::SOUND_LEVELUP_STAR3);
}

void YouWin_Zorbo::onButton(const std::string& name, Zorbo& game) {
  if (name == "BtnPlayAgain") {
    if (!Zorbo::clickLevelup) return;
    // Lowered at once, so a second tap does not ask for the welcome screen again.
    Zorbo::clickLevelup = false;
    game.createWelcome();
    remove();
  } else if (name == "funNestPlays") {
    game.mainSiteURL();
  }
}

}  // namespace zorbo
