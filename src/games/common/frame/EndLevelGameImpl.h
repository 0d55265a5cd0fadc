/*
 * Runs a game from its start on the stage through its menus and levels to the win or lose screen.
 * Being added to the stage leads through Main() and initialise() to the welcome screen. The create
 * functions build a screen, initialise it and pass its number to playTransition(), which shows it
 * and takes off the screens it replaces; startLevel() does the same with a new level container,
 * and endLevel() chooses what follows. The sound controller, current level and scores are
 * class-wide state of `Game`, while the pause functions hand over to PauseOverSnapshot.
 */
#pragma once

// The member functions of EndLevelGame. Only the game's instantiation file
// includes this, after every class the game's Traits name is complete.

#include "engine/code/Domain.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/sound/SoundMixer.h"
#include "engine/system/SystemControl.h"
#include "games/common/frame/EndLevelGame.h"
#include "games/common/frame/ScreenTrackingHost.h"

namespace common::frame {

namespace endlevel_detail {
inline constexpr engine::Rectangle kShownArea{0, 0, 800, 480};

// "Welcome" -> "Welcome_Pannik": the class a screen is created as.
inline std::string className(const char* screen, const char* game) {
  return std::string(screen) + "_" + game;
}
}  // namespace endlevel_detail

// --- start-up ---

template <class Game, class Traits>
EndLevelGame<Game, Traits>::EndLevelGame() {
  State::registerState();
  backBt = engine::make<engine::SimpleButton>();
  // Start-up waits for the stage because it needs the parent, to decide on the portal, and the
  // stage, to set the focus.
  addEventListener(engine::Event::ADDED_TO_STAGE, this, &EndLevelGame::addStageHandler);
}

template <class Game, class Traits>
EndLevelGame<Game, Traits>::~EndLevelGame() = default;

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::addStageHandler(engine::Event&) {
  // Start-up runs once: a later re-adding to the stage starts nothing.
  removeEventListener(engine::Event::ADDED_TO_STAGE, this, &EndLevelGame::addStageHandler);
  // The handler lives only until this function returns; nothing here calls it after its
  // construction.
  [[maybe_unused]] typename Traits::URLHandler linkHandler;
  // Under the game picker the parent is a clip, and the portal stays unset.
  if (Traits::kPortalOnItsOwn && !dynamic_cast<engine::MovieClip*>(parent()))
    this->setPortal(Traits::kPortalOnItsOwn);
  gotoAndStop(1);
  setScrollRect(endlevel_detail::kShownArea);
  Main();
  backBt->addEventListener(engine::MouseEvent::CLICK, this, &EndLevelGame::backHandler, false, 0,
                           true);
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::Main() {
  // The controller must exist before initialise(), since createWelcome() uses it without a check.
  Game::soundController = std::make_shared<SC>();
  this->pauseScreen = domain()->template create<typename Traits::PauseScreen>(
      endlevel_detail::className("PauseScreen", kGameName));
  setScrollRect(endlevel_detail::kShownArea);
  if (Traits::kFollowsFocus) {
    auto& application = engine::Runtime::current().application();
    application.addEventListener(engine::Event::ACTIVATE, this, &EndLevelGame::handleActive, false,
                                 0, true);
    application.addEventListener(engine::Event::DEACTIVATE, this, &EndLevelGame::handleDeactive,
                                 false, 0, true);
  }
  initialise();
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::initialise() {
  engine::Stage* s = stage();
  // Without a stage no welcome screen is built, and this function does not try again.
  if (!s) return;
  s->setFocus(this);
  createWelcome();
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::backHandler(engine::MouseEvent&) {
  auto holder = parentShared();
  if (!holder) return;
  // After the removal the function uses only class-wide state and the runtime, no member of this
  // object.
  holder->removeChild(this);
  if (Game::soundController) {
    Game::soundController->stopAllSoundEffects();
    Game::soundController->stopAllMusics();
  }
  engine::Runtime::current().sound().stopAll();
}

// --- screen flow ---

template <class Game, class Traits>
template <class T>
T& EndLevelGame<Game, Traits>::build(std::shared_ptr<T>& field, const char* screen) {
  // A screen still held in its field is used again; the callers run init() on it each time, so
  // init() has to cope with repeated calls.
  if (!field)
    field = domain()->template create<T>(endlevel_detail::className(screen, kGameName), &game());
  return *field;
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::createWelcome() {
  // Hooks are called through game() because they are not virtual: this way a hook declared in
  // `Game` hides the empty one here.
  game().beforeScreen(1);
  build(this->welcome, "Welcome").init();
  // This clears scores and stars but leaves currentLevel as it is.
  resetScore();
  Game::soundController->stopAllSoundEffects();
  playTransition(1);
  Game::soundController->playMusic(SC::MUSIC_WELCOME);
  game().afterScreen(1);
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::createInstruction() {
  game().beforeScreen(2);
  build(this->instruction, "Instruction").init();
  playTransition(2);
  game().afterScreen(2);
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::createCreditScreen() {
  game().beforeScreen(3);
  build(this->creditScreen, "CreditScreen").init();
  playTransition(3);
  game().afterScreen(3);
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::createTutorial() {
  game().beforeScreen(4);
  build(this->tutorial, "Tutorial").init();
  playTransition(4);
  // The level's music starts with its tutorial; startLevel() itself starts none. After endLevel()
  // has raised currentLevel, this is already the music of the coming level.
  decideSound();
  game().afterScreen(4);
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::createYouWin() {
  game().beforeScreen(6);
  // Clearing has to come before building: with no container and no other screen left,
  // clearGraphics() would remove the win screen just built.
  clearGraphics();
  build(this->youWin, "YouWin").init();
  playTransition(6);
  Game::soundController->stopAllSoundEffects();
  Game::soundController->playMusic(SC::MUSIC_YOUWIN);
  game().afterScreen(6);
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::createYouLose() {
  game().beforeScreen(7);
  engine::Runtime::current().pointer().setCursorVisible(true);
  // As on the win screen, the old level goes before the new screen is built, so the container
  // branch of transition 7 finds nothing left to do on this path.
  clearGraphics();
  build(this->youLose, "YouLose").init();
  playTransition(7);
  Game::soundController->stopAllSoundEffects();
  Game::soundController->stopSound(Traits::kSoundStoppedOnLose);
  Game::soundController->playMusic(SC::MUSIC_GAMEOVER);
  game().afterScreen(7);
}

// Gives null for a screen that is not built and for a number outside 1 to 7.
template <class Game, class Traits>
std::shared_ptr<engine::DisplayObject> EndLevelGame<Game, Traits>::transitionScreen(int n) const {
  switch (n) {
    case 1:
      return this->welcome;
    case 2:
      return this->instruction;
    case 3:
      return this->creditScreen;
    case 4:
      return this->tutorial;
    case 5:
      return this->container;
    case 6:
      return this->youWin;
    case 7:
      return this->youLose;
  }
  return nullptr;
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::playTransition(int n) {
  if (n < 1 || n > 7) return;
  // Silenced sound is given back first, before the create functions start the music of the new
  // screen.
  restoreSilencedSound();
  // The new screen goes on before the cases below take the old ones off, so it must already be in
  // its field when playTransition() is called.
  showAtBack(transitionScreen(n));
  switch (n) {
    case 1:
      this->removeInstruction();
      this->removeCreditScreen();
      this->removeYouWin();
      this->removeYouLose();
      break;
    case 2:
    case 3:
      this->removeWelcome();
      break;
    case 4:
      this->removeWelcome();
      // createTutorial() does not call clearGraphics(), so the container of the level just
      // finished comes off here.
      this->removeContainer();
      break;
    case 5:
      this->removeWelcome();
      this->removeTutorial();
      break;
    case 6:
      this->removeTutorial();
      this->removeContainer();
      break;
    case 7:
      // This serves a lose transition played while a level is still held. Its listeners go first,
      // while the field still points to the container.
      if (this->container) {
        this->container->removeListeners();
        Game::soundController->stopAllSoundEffects();
        this->removeContainer();
      }
      this->removeTutorial();
      break;
  }
  // This runs before the create functions start their music and before afterScreen().
  game().transitionDone(n);
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::stopLevelSounds() {
  Game::soundController->stopCurrentSound();
  Game::soundController->stopCurrentMusic();
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::clearGraphics() {
  // A running level is taken down alone: sounds and listeners first, then the clip, and the field
  // is reset last because the earlier steps still use it. Other screens stay for the transition to
  // remove.
  if (this->container) {
    game().stopLevelSounds();
    this->container->removeListeners();
    takeOff(this->container);
    this->container->stop();
    engine::Runtime::current().sound().stopAll();
    this->container.reset();
    this->requestMemoryCollection();
    return;
  }
  // Without a container just one screen goes per call, the first found in this order; with both a
  // welcome and a tutorial held, the tutorial stays.
  if (this->welcome) return this->removeWelcome();
  if (this->tutorial) return this->removeTutorial();
  if (this->youLose) return this->removeYouLose();
  if (this->youWin) return this->removeYouWin();
}

// --- level progression and level music ---

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::startGame() {
  startLevel();
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::startLevel() {
  game().beforeScreen(5);
  // When a level is already running, this tears it down before its successor is created; otherwise
  // it removes a screen such as the tutorial.
  clearGraphics();
  // The container builds the level for currentLevel before it is shown.
  auto fresh = domain()->template create<typename Traits::Container>(
      endlevel_detail::className("Container", kGameName), &game());
  // The field is set before init(), so code run by init() can reach the new container through the
  // game, and `fresh` keeps the object alive during that call.
  this->container = fresh;
  fresh->init();
  playTransition(5);
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::trackScreen(const std::string& screen) {
  // With no parent, or one that is not a ScreenTrackingHost clip, both casts end in null and
  // nothing is reported.
  auto* host = dynamic_cast<engine::MovieClip*>(parent());
  if (auto* tracker = dynamic_cast<ScreenTrackingHost*>(host)) tracker->trackScreen(screen);
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::endLevel(int n) {
  // Any value other than 0 counts as a finished level. With maxLevel 3, finishing level 2 raises
  // currentLevel to 3 and shows its tutorial; finishing level 3 shows the win screen and leaves
  // currentLevel at 3.
  if (n == 0) {
    createYouLose();
    trackScreen("GameLose");
  } else if (Game::currentLevel < this->maxLevel) {
    // The level is raised first because decideSound(), called in createTutorial(), picks the music
    // by it.
    ++Game::currentLevel;
    createTutorial();
    trackScreen(std::to_string(Game::currentLevel));
  } else {
    createYouWin();
    trackScreen("GameWin");
  }
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::decideSound() {
  const auto& music = Traits::kLevelMusic;
  // Levels count from 1 and the table from 0, so level 1 takes entry 0. A level outside the table
  // starts no music and does not stop what is playing.
  if (Game::currentLevel >= 1 && Game::currentLevel <= static_cast<int>(music.size()))
    Game::soundController->playMusic(music[static_cast<std::size_t>(Game::currentLevel - 1)]);
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::resetScore() {
  Game::totalScore = Game::levelScore = Game::bonusScore = 0;
  resetFields(Game::levelScores());
  Game::starCount = 0;
  Game::star = 0;
}

// --- pause, resume and activation ---

template <class Game, class Traits>
PauseOverSnapshot<Game> EndLevelGame<Game, Traits>::pausing() {
  // A new helper is made for each call, so whatever must last between pausing and resuming cannot
  // be kept in the helper itself.
  return {game(), silencedWithoutPause_, Traits::kPauseVolumes};
}

template <class Game, class Traits>
bool EndLevelGame<Game, Traits>::pauseScreenShown() const {
  // The pause screen exists from Main() on, so its being a child of this clip, not its existence,
  // tells whether it is shown.
  return this->pauseScreen && this->pauseScreen->parent() == this;
}
template <class Game, class Traits>
void EndLevelGame<Game, Traits>::pauseGame() {
  pausing().pauseGame();
}
template <class Game, class Traits>
void EndLevelGame<Game, Traits>::unpauseGame() {
  pausing().unpauseGame();
}
template <class Game, class Traits>
void EndLevelGame<Game, Traits>::handleActive(engine::Event&) {
  // Regaining focus goes to the helper's own handler and not to unpauseGame(), whereas losing it
  // is the same as a call of pauseGame().
  pausing().handleActive();
}
template <class Game, class Traits>
void EndLevelGame<Game, Traits>::handleDeactive(engine::Event&) {
  pauseGame();
}
template <class Game, class Traits>
void EndLevelGame<Game, Traits>::dropSnapshot() {
  pausing().dropSnapshot();
}
template <class Game, class Traits>
void EndLevelGame<Game, Traits>::restoreSilencedSound() {
  pausing().restoreSilencedSound();
}

}  // namespace common::frame
