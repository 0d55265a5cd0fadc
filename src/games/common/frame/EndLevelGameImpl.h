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
  addEventListener(engine::Event::ADDED_TO_STAGE, this, &EndLevelGame::addStageHandler);
}

template <class Game, class Traits>
EndLevelGame<Game, Traits>::~EndLevelGame() = default;

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::addStageHandler(engine::Event&) {
  // Start-up runs once: a later re-adding to the stage starts nothing.
  removeEventListener(engine::Event::ADDED_TO_STAGE, this, &EndLevelGame::addStageHandler);
  [[maybe_unused]] typename Traits::URLHandler linkHandler;
  // Under the game picker the parent is a clip, and the portal stays unset.
  if (Traits::kPortalOnItsOwn && !dynamic_cast<engine::MovieClip*>(parent()))
    setPortal(Traits::kPortalOnItsOwn);
  gotoAndStop(1);
  setScrollRect(endlevel_detail::kShownArea);
  Main();
  backBt->addEventListener(engine::MouseEvent::CLICK, this, &EndLevelGame::backHandler, false, 0,
                           true);
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::Main() {
  soundController = std::make_shared<SC>();
  pauseScreen = domain()->template create<typename Traits::PauseScreen>(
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
  if (!s) return;
  s->setFocus(this);
  createWelcome();
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::setPortal(const std::string& code) {
  Traits::URLHandler::setPortal(code);
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::setOSDefinitions(const std::string& os) {
  if (os == "android") setPortal("GP");
  if (os == "ios") setPortal("APPS");
  if (os == "amz") setPortal("AZS");
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::backHandler(engine::MouseEvent&) {
  auto holder = parentShared();
  if (!holder) return;
  holder->removeChild(this);
  if (soundController) {
    soundController->stopAllSoundEffects();
    soundController->stopAllMusics();
  }
  engine::Runtime::current().sound().stopAll();
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::closeGame() {
  engine::exitApplication(0);
}

// --- screen flow ---

template <class Game, class Traits>
template <class T>
T& EndLevelGame<Game, Traits>::build(std::shared_ptr<T>& field, const char* screen) {
  if (!field)
    field = domain()->template create<T>(endlevel_detail::className(screen, kGameName), &game());
  return *field;
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::createWelcome() {
  game().beforeScreen(1);
  build(welcome, "Welcome").init();
  resetScore();
  soundController->stopAllSoundEffects();
  playTransition(1);
  soundController->playMusic(SC::MUSIC_WELCOME);
  game().afterScreen(1);
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::createInstruction() {
  game().beforeScreen(2);
  build(instruction, "Instruction").init();
  playTransition(2);
  game().afterScreen(2);
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::createCreditScreen() {
  game().beforeScreen(3);
  build(creditScreen, "CreditScreen").init();
  playTransition(3);
  game().afterScreen(3);
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::createTutorial() {
  game().beforeScreen(4);
  build(tutorial, "Tutorial").init();
  playTransition(4);
  decideSound();
  game().afterScreen(4);
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::createYouWin() {
  game().beforeScreen(6);
  clearGraphics();
  build(youWin, "YouWin").init();
  playTransition(6);
  soundController->stopAllSoundEffects();
  soundController->playMusic(SC::MUSIC_YOUWIN);
  game().afterScreen(6);
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::createYouLose() {
  game().beforeScreen(7);
  engine::Runtime::current().pointer().setCursorVisible(true);
  clearGraphics();
  build(youLose, "YouLose").init();
  playTransition(7);
  soundController->stopAllSoundEffects();
  soundController->stopSound(Traits::kSoundStoppedOnLose);
  soundController->playMusic(SC::MUSIC_GAMEOVER);
  game().afterScreen(7);
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::playTransition(int n) {
  if (n < 1 || n > 7) return;
  restoreSilencedSound();
  switch (n) {
    case 1:
      showAtBack(welcome);
      removeInstruction();
      removeCreditScreen();
      removeYouWin();
      removeYouLose();
      break;
    case 2:
      showAtBack(instruction);
      removeWelcome();
      break;
    case 3:
      showAtBack(creditScreen);
      removeWelcome();
      break;
    case 4:
      showAtBack(tutorial);
      removeWelcome();
      removeContainer();
      break;
    case 5:
      showAtBack(container);
      removeWelcome();
      removeTutorial();
      break;
    case 6:
      showAtBack(youWin);
      removeTutorial();
      removeContainer();
      break;
    case 7:
      showAtBack(youLose);
      if (container) {
        container->removeListeners();
        soundController->stopAllSoundEffects();
        removeContainer();
      }
      removeTutorial();
      break;
  }
  game().transitionDone(n);
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::stopLevelSounds() {
  soundController->stopCurrentSound();
  soundController->stopCurrentMusic();
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::clearGraphics() {
  if (container) {
    game().stopLevelSounds();
    container->removeListeners();
    takeOff(container);
    container->stop();
    engine::Runtime::current().sound().stopAll();
    container.reset();
    requestMemoryCollection();
    return;
  }
  if (welcome) return removeWelcome();
  if (tutorial) return removeTutorial();
  if (youLose) return removeYouLose();
  if (youWin) return removeYouWin();
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::showAtBack(const std::shared_ptr<engine::DisplayObject>& screen) {
  if (!screen) return;
  if (screen->parent() == this)
    setChildIndex(screen.get(), 0);
  else
    addChildAt(screen, 0);
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::takeOff(const std::shared_ptr<engine::DisplayObject>& screen) {
  if (screen && screen->parent() == this) removeChild(screen.get());
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::removeWelcome() {
  takeOff(welcome);
  welcome.reset();
}
template <class Game, class Traits>
void EndLevelGame<Game, Traits>::removeInstruction() {
  takeOff(instruction);
  instruction.reset();
}
template <class Game, class Traits>
void EndLevelGame<Game, Traits>::removeCreditScreen() {
  takeOff(creditScreen);
  creditScreen.reset();
}
template <class Game, class Traits>
void EndLevelGame<Game, Traits>::removeTutorial() {
  takeOff(tutorial);
  tutorial.reset();
}
template <class Game, class Traits>
void EndLevelGame<Game, Traits>::removeYouWin() {
  takeOff(youWin);
  youWin.reset();
}
template <class Game, class Traits>
void EndLevelGame<Game, Traits>::removeYouLose() {
  takeOff(youLose);
  youLose.reset();
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::removeContainer() {
  if (!container) return;
  container->removeListeners();
  takeOff(container);
  container.reset();
}

// --- level progression and level music ---

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::startGame() {
  startLevel();
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::startLevel() {
  game().beforeScreen(5);
  clearGraphics();
  // The container builds the level for currentLevel before it is shown.
  auto fresh = domain()->template create<typename Traits::Container>(
      endlevel_detail::className("Container", kGameName), &game());
  container = fresh;
  fresh->init();
  playTransition(5);
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::trackScreen(const std::string& screen) {
  auto* host = dynamic_cast<engine::MovieClip*>(parent());
  if (auto* tracker = dynamic_cast<ScreenTrackingHost*>(host)) tracker->trackScreen(screen);
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::endLevel(int n) {
  if (n == 0) {
    createYouLose();
    trackScreen("GameLose");
  } else if (currentLevel < maxLevel) {
    ++currentLevel;
    createTutorial();
    trackScreen(std::to_string(currentLevel));
  } else {
    createYouWin();
    trackScreen("GameWin");
  }
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::decideSound() {
  const auto& music = Traits::kLevelMusic;
  if (currentLevel >= 1 && currentLevel <= static_cast<int>(music.size()))
    soundController->playMusic(music[static_cast<std::size_t>(currentLevel - 1)]);
}

template <class Game, class Traits>
void EndLevelGame<Game, Traits>::resetScore() {
  totalScore = levelScore = bonusScore = 0;
  resetFields(Game::levelScores());
  starCount = 0;
  star = 0;
}

// --- pause, resume and activation ---

template <class Game, class Traits>
PauseOverSnapshot<Game> EndLevelGame<Game, Traits>::pausing() {
  return {game(), silencedWithoutPause_, Traits::kPauseVolumes};
}

template <class Game, class Traits>
bool EndLevelGame<Game, Traits>::pauseScreenShown() const {
  return pauseScreen && pauseScreen->parent() == this;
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
