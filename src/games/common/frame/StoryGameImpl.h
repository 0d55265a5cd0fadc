#pragma once

// The member functions of StoryGame. Only the game's instantiation file
// includes this, after every class the game's Traits name is complete.

#include "engine/code/Domain.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/sound/SoundMixer.h"
#include "engine/system/SystemControl.h"
#include "games/common/frame/StoryGame.h"

namespace common::frame {

namespace story_detail {
inline constexpr int kVolume = 80;
}  // namespace story_detail

// ---- class-wide state ----

template <class Game, class Traits>
StateFields StoryGame<Game, Traits>::ownFields() {
  StateFields fields{
      {"levelup", &levelup, false},
      {"babyHappy", &babyHappy, false},
      {"startPause", &startPause, true},
      {"clickLevelup", &clickLevelup, false},
      {"isReplayCalled", &isReplayCalled, false},
      {"pauseHome", &pauseHome, false},
      {"isPause", &isPause, false},
      {"finalScore", &finalScore, 0},
      {"currentTime", &currentTime, 0},
      {"currentBarFrame", &currentBarFrame, 0},
      {"currentScore", &currentScore, 0},
      {"GameState", &GameState, std::string("menu")},
  };
  for (StateField& f : Game::levelScores()) fields.push_back(std::move(f));
  for (StateField& f : Game::gameFields()) fields.push_back(std::move(f));
  return fields;
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::resetState() {
  State::resetState();
  Traits::URLHandler::portal.clear();
}

// ---- start-up ----

template <class Game, class Traits>
StoryGame<Game, Traits>::StoryGame() {
  backBt = std::make_shared<engine::Sprite>();
  backBt->setName("backBt");
  State::registerState();
  // An object field, read through the live root while it exists.
  if (auto* rt = engine::Runtime::currentOrNull())
    rt->state().set(std::string(kGameName) + ".goingToClose",
                    [this]() -> std::optional<engine::ScriptValue> {
                      return engine::ScriptValue(goingToClose);
                    });
  addEventListener(engine::Event::ADDED_TO_STAGE, this, &StoryGame::addStageHandler, false, 0,
                   true);
}

template <class Game, class Traits>
StoryGame<Game, Traits>::~StoryGame() {
  if (auto* rt = engine::Runtime::currentOrNull()) rt->state().removeGroup(kGameName);
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::addStageHandler(engine::Event&) {
  // Start-up runs once: a later re-adding of the root starts nothing.
  removeEventListener(engine::Event::ADDED_TO_STAGE, this, &StoryGame::addStageHandler);
  typename Traits::URLHandler urlHandler;
  if (!parent() || !parent()->asMovieClip()) setPortal("GP");
  gotoAndStop(1);
  if (Traits::kClipped) setScrollRect(engine::Rectangle{0, 0, 800, 480});
  Main();
  backBt->addEventListener(engine::MouseEvent::CLICK, this, &StoryGame::backHandler, false, 0,
                           true);
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::Main() {
  soundController = std::make_shared<SC>();
  if (domain())
    pauseScreen = domain()->template create<typename Traits::PauseScreen>(
        story_detail::className("PauseScreen", kGameName));
  if (Traits::kFollowsFocus) {
    auto& app = engine::Runtime::current().application();
    app.addEventListener(engine::Event::ACTIVATE, &game(), &Game::handleActive, false, 0, true);
    app.addEventListener(engine::Event::DEACTIVATE, this, &StoryGame::handleDeactive, false, 0,
                         true);
  }
  game().onMain();
  initialise();
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::initialise() {
  if (!stage()) return;
  // The engine draws no focus rectangle, so only the focus itself is set.
  stage()->setFocus(this);
  createWelcome();
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::setPortal(const std::string& code) {
  Traits::URLHandler::setPortal(code);
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::setOSDefinitions(const std::string& os) {
  if (os == "android") {
    setPortal("GP");
  } else if (os == "ios") {
    setPortal("APPS");
  } else if (os == "amz") {
    setPortal("AZS");
  }
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::backHandler(engine::MouseEvent&) {
  auto holder = parentShared();
  if (!holder) return;
  if (soundController) {
    soundController->stopAllSoundEffects();
    soundController->stopAllMusics();
  }
  holder->removeChild(this);
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::closeGame() {
  engine::exitApplication(0);
}

// ---- screen bookkeeping ----

template <class Game, class Traits>
bool StoryGame<Game, Traits>::isShown(const engine::DisplayObject* screen) const {
  return screen && screen->parent() == this;
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::showAtBack(const std::shared_ptr<engine::DisplayObject>& screen) {
  if (!screen) return;
  if (isShown(screen.get())) {
    setChildIndex(screen.get(), 0);
  } else {
    addChildAt(screen, 0);
  }
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::showAtFront(const std::shared_ptr<engine::DisplayObject>& screen) {
  if (!screen) return;
  if (isShown(screen.get())) {
    setChildIndex(screen.get(), numChildren() - 1);
  } else {
    addChild(screen);
  }
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::buildContainer() {
  if (domain())
    container = domain()->template create<typename Traits::Container>(
        story_detail::className("Container", kGameName));
  if (container) container->init();
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::dropContainer(bool stopEffects) {
  if (!container) return;
  auto held = container;
  held->removeListeners();
  if (stopEffects && soundController) soundController->stopAllSoundEffects();
  if (isShown(held.get())) removeChild(held.get());
  container.reset();
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::tearDownContainer() {
  if (!container) return;
  auto held = container;
  if (soundController) {
    soundController->stopCurrentSound();
    soundController->stopCurrentMusic();
    soundController->stopAllSoundEffects();
    soundController->stopAllMusics();
  }
  held->removeListeners();
  if (isShown(held.get())) removeChild(held.get());
  engine::Runtime::current().sound().stopAll();
  container.reset();
  // A memory-collection request would go here; shared ownership already
  // releases the level once its last handler has returned, so it is a no-op.
}

// ---- screen flow ----

template <class Game, class Traits>
void StoryGame<Game, Traits>::createWelcome() {
  currentLevel = 1;
  game().beforeWelcome();
  game().clearGraphics1();
  restoreSilencedSound();
  build(welcome, "Welcome");
  if (welcome) welcome->init();
  resetScore();
  if (youWin || instruction || youLose || creditScreen || container || setting || tutorial) {
    game().playTransition(1);
  } else {
    showAtBack(welcome);
  }
  if (soundController) {
    soundController->stopAllSoundEffects();
    soundController->playMusic(SC::MUSIC_WELCOME);
  }
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::createInstruction() {
  if (Traits::kInstructionState) GameState = Traits::kInstructionState;
  restoreSilencedSound();
  build(instruction, "Instruction");
  if (instruction) instruction->init();
  game().playTransition(2);
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::createCreditScreen() {
  if (Traits::kCreditState) GameState = Traits::kCreditState;
  restoreSilencedSound();
  build(creditScreen, "CreditScreen");
  if (creditScreen) creditScreen->init();
  game().playTransition(3);
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::removeCreditScreen() {
  GameState = "setting";
  removeScreen(creditScreen);
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::createSetting() {
  GameState = "setting";
  restoreSilencedSound();
  build(setting, "SettingScreen");
  if (setting) setting->init();
  showAtFront(setting);
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::removeSettingScreen() {
  GameState = "menu";
  removeScreen(setting);
}

// ---- level progression ----

template <class Game, class Traits>
void StoryGame<Game, Traits>::startLevel() {
  GameState = "game";
  game().clearGraphics();
  restoreSilencedSound();
  buildContainer();
  game().playTransition(5);
  game().levelShown();
  if (isReplayCalled) {
    game().playLevelSound();
    isReplayCalled = false;
  }
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::nextLevel() {
  if (currentLevel <= maxLevel) {
    startLevel();
  } else {
    game().createYouWin();
  }
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::resetScore() {
  finalScore = 0;
  totalScore = 0;
  for (const StateField& f : Game::levelScores())
    if (f.name.starts_with("totalScore")) *std::get<double*>(f.field) = 0;
  star = 0;
  starCount = 0;
}

// ---- pause ----

template <class Game, class Traits>
void StoryGame<Game, Traits>::pauseGame() {
  if (goingToClose) return;
  if (container && !(Traits::kLevelUpBlocksPause && isLevelUp) && pauseScreen) {
    showAtFront(pauseScreen);
    pauseScreen->init();
    GameState = "pause";
    if (!pausedBmp) {
      pausedBmp = std::make_shared<engine::Bitmap>(
          std::make_shared<engine::BitmapData>(800, 480, true, 0xFFFFFFFF));
    }
    // The level keeps running beneath; the picture hides it.
    pausedBmp->bitmapData()->draw(*container);
    if (pausedBmp->parent() != pauseScreen.get()) pauseScreen->addChildAt(pausedBmp, 0);
    Paused = true;
  } else {
    silencedWithoutPauseScreen_ = true;
  }
  if (soundController) {
    soundController->setMusicVolume(0);
    soundController->setSoundVolume(0);
  }
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::unpauseGame() {
  if (pauseScreen && isShown(pauseScreen.get())) {
    pauseScreen->remove();
    if (soundController) soundController->playSound(SC::SOUND_CLICK);
    Paused = false;
    removeChild(pauseScreen.get());
  }
  if (pausedBmp) {
    if (pauseScreen && pausedBmp->parent() == pauseScreen.get())
      pauseScreen->removeChild(pausedBmp.get());
    pausedBmp.reset();
  }
  silencedWithoutPauseScreen_ = false;
  if (soundController) {
    if (!musicOff) soundController->setMusicVolume(story_detail::kVolume);
    if (!soundOff) soundController->setSoundVolume(story_detail::kVolume);
  }
  game().afterResume();
  isPause = false;
  Paused = false;
  if (pauseHome) {
    pauseHome = false;
    createWelcome();
  }
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::restoreSilencedSound() {
  if (!silencedWithoutPauseScreen_) return;
  silencedWithoutPauseScreen_ = false;
  if (!soundController) return;
  if (!musicOff) soundController->setMusicVolume(story_detail::kVolume);
  if (!soundOff) soundController->setSoundVolume(story_detail::kVolume);
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::handleDeactive(engine::Event&) {
  pauseGame();
}

}  // namespace common::frame
