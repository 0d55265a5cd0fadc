/*
 * Drives a game from start-up through its welcome, tutorial, level, win and lose screens, with one
 * shared pointer per screen marking which are held. Being added to the stage leads through Main
 * and initialise to createWelcome. After that each create method sets up its screen and, except
 * for settings and the first welcome, hands the change to the game's playTransition. Hooks reached
 * through game() and constants from Traits supply what differs between games. Pausing either
 * covers a running level or only cuts the volume, and the next screen built undoes such a bare
 * silence before it starts its own sound.
 */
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
// The volume that both sound-restoring paths return to, separately for music and effects, unless
// the player has switched that one off.
inline constexpr int kVolume = 80;
}  // namespace story_detail

// ---- class-wide state ----

template <class Game, class Traits>
StateFields StoryGame<Game, Traits>::ownFields() {
  // Each row ties a name to the live variable and its resting value, so a new class-wide variable
  // needs a row here to be covered. Of the flags, only startPause rests at true.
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
  // The portal is held by the URL handler and has no row in the table, so the base reset does not
  // reach it.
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
                      // The getter reads the member at each call, so it follows later changes, but
                      // it captures this and must not outlive the object.
                      return engine::ScriptValue(this->goingToClose);
                    });
  addEventListener(engine::Event::ADDED_TO_STAGE, this, &StoryGame::addStageHandler, false, 0,
                   true);
}

template <class Game, class Traits>
StoryGame<Game, Traits>::~StoryGame() {
  // Takes away the getter that captured this. The runtime may already be gone at shutdown, in
  // which case there is nothing to unregister from.
  if (auto* rt = engine::Runtime::currentOrNull()) rt->state().removeGroup(kGameName);
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::addStageHandler(engine::Event&) {
  // Start-up runs once: a later re-adding of the root starts nothing.
  removeEventListener(engine::Event::ADDED_TO_STAGE, this, &StoryGame::addStageHandler);
  // Only the construction counts: nothing uses the object afterwards, and it ends with this
  // handler.
  typename Traits::URLHandler urlHandler;
  if (!parent() || !parent()->asMovieClip()) this->setPortal("GP");
  gotoAndStop(1);
  if (Traits::kClipped) setScrollRect(engine::Rectangle{0, 0, 800, 480});
  Main();
  backBt->addEventListener(engine::MouseEvent::CLICK, this, &StoryGame::backHandler, false, 0,
                           true);
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::Main() {
  // The controller must exist before initialise, because the welcome screen starts its music
  // through it.
  Game::soundController = std::make_shared<SC>();
  // The pause screen is built once and reused by each pause. Without a domain it stays null, and
  // pauseGame can then only silence the sound.
  if (domain())
    this->pauseScreen = domain()->template create<typename Traits::PauseScreen>(
        story_detail::className("PauseScreen", kGameName));
  if (Traits::kFollowsFocus) {
    auto& app = engine::Runtime::current().application();
    // Regaining focus goes to the game's own handler, while losing it goes to the shared one,
    // which pauses.
    app.addEventListener(engine::Event::ACTIVATE, &game(), &Game::handleActive, false, 0, true);
    app.addEventListener(engine::Event::DEACTIVATE, this, &StoryGame::handleDeactive, false, 0,
                         true);
  }
  game().onMain();
  initialise();
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::initialise() {
  // Without a stage neither the focus nor the welcome screen is set up.
  if (!stage()) return;
  // The engine draws no focus rectangle, so only the focus itself is set.
  stage()->setFocus(this);
  createWelcome();
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::backHandler(engine::MouseEvent&) {
  // The local shared pointer keeps the holder alive through the removal. Removing this object may
  // release its last owner, so the removal comes last and no member is touched after it.
  auto holder = parentShared();
  if (!holder) return;
  if (Game::soundController) {
    Game::soundController->stopAllSoundEffects();
    Game::soundController->stopAllMusics();
  }
  holder->removeChild(this);
}

// ---- screen bookkeeping ----

template <class Game, class Traits>
void StoryGame<Game, Traits>::buildContainer() {
  if (domain())
    this->container = domain()->template create<typename Traits::Container>(
        story_detail::className("Container", kGameName));
  // The level is stored before init runs, so code that init reaches can already find it through
  // container.
  if (this->container) this->container->init();
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::dropContainer(bool stopEffects) {
  if (!this->container) return;
  // The extra reference keeps the level alive until this method ends, even if taking it off the
  // display list drops other owners. Music goes on playing, and effects stop only on request.
  auto held = this->container;
  held->removeListeners();
  if (stopEffects && Game::soundController) Game::soundController->stopAllSoundEffects();
  if (isShown(held.get())) removeChild(held.get());
  this->container.reset();
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::tearDownContainer() {
  if (!this->container) return;
  auto held = this->container;
  if (Game::soundController) {
    Game::soundController->stopCurrentSound();
    Game::soundController->stopCurrentMusic();
    Game::soundController->stopAllSoundEffects();
    Game::soundController->stopAllMusics();
  }
  held->removeListeners();
  if (isShown(held.get())) removeChild(held.get());
  // Stops the engine's mixer as a whole, which also reaches sounds that were not started through
  // the game's controller.
  engine::Runtime::current().sound().stopAll();
  this->container.reset();
  // A memory-collection request would go here; shared ownership already
  // releases the level once its last handler has returned, so it is a no-op.
}

// ---- screen flow ----

template <class Game, class Traits>
void StoryGame<Game, Traits>::createWelcome() {
  // The welcome screen begins a new run, so the level number goes back to 1 here and resetScore
  // below clears the points.
  Game::currentLevel = 1;
  game().beforeWelcome();
  game().clearGraphics1();
  restoreSilencedSound();
  build(this->welcome, "Welcome");
  if (this->welcome) this->welcome->init();
  resetScore();
  // A transition needs a screen to leave. At first start these seven pointers are normally null,
  // so the welcome screen is simply put at the back; coming from a lose screen, youLose is still
  // set and transition 1 plays.
  if (this->youWin || this->instruction || this->youLose || this->creditScreen || this->container ||
      setting || this->tutorial) {
    game().playTransition(1);
  } else {
    showAtBack(this->welcome);
  }
  if (Game::soundController) {
    Game::soundController->stopAllSoundEffects();
    Game::soundController->playMusic(SC::MUSIC_WELCOME);
  }
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::createInstruction() {
  // A null trait leaves GameState as it was.
  if (Traits::kInstructionState) GameState = Traits::kInstructionState;
  restoreSilencedSound();
  build(this->instruction, "Instruction");
  if (this->instruction) this->instruction->init();
  game().playTransition(2);
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::createCreditScreen() {
  if (Traits::kCreditState) GameState = Traits::kCreditState;
  restoreSilencedSound();
  build(this->creditScreen, "CreditScreen");
  if (this->creditScreen) this->creditScreen->init();
  game().playTransition(3);
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::removeCreditScreen() {
  // The state steps back one screen at a time: from credits to setting, and from setting to menu.
  GameState = "setting";
  removeScreen(this->creditScreen);
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::createSetting() {
  GameState = "setting";
  restoreSilencedSound();
  build(setting, "SettingScreen");
  if (setting) setting->init();
  // Settings are laid over whatever is showing, with no transition and nothing removed, so closing
  // them uncovers the earlier screen.
  showAtFront(setting);
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::removeSettingScreen() {
  GameState = "menu";
  removeScreen(setting);
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::clearGraphics() {
  // One call clears at most one screen, the first one held in this order. With both a level and a
  // tutorial held, only the level goes. Instruction, credit and setting screens are not handled
  // here.
  if (this->container) {
    tearDownContainer();
  } else if (this->welcome) {
    removeScreen(this->welcome);
  } else if (this->youLose) {
    // The hook runs while the lose screen still exists, so the game can read or stop things on it.
    game().leavingLoseScreen();
    removeScreen(this->youLose);
  } else if (this->youWin) {
    game().leavingWinScreen();
    removeScreen(this->youWin);
  } else if (this->tutorial) {
    removeScreen(this->tutorial);
  }
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::createTutorial() {
  GameState = "play";
  restoreSilencedSound();
  build(this->tutorial, "Tutorial");
  if (this->tutorial) this->tutorial->init();
  game().playTransition(Traits::kTutorialTransition);
  game().tutorialSound();
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::createYouWin() {
  GameState = "play";
  // Clearing must precede the music below, because tearing down a level stops all sound, the win
  // music included.
  clearGraphics();
  restoreSilencedSound();
  build(this->youWin, "YouWin");
  // Unlike the lose screen, this one gets no init call here; its preparation is left to the game's
  // hook.
  if (this->youWin) game().preparingWinScreen();
  game().playTransition(6);
  if (Game::soundController) Game::soundController->playMusic(Traits::kWinMusic);
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::createYouLose() {
  GameState = "play";
  clearGraphics();
  restoreSilencedSound();
  build(this->youLose, "YouLose");
  if (this->youLose) {
    // The hook comes before init, so init sees whatever the game has prepared.
    game().preparingLoseScreen();
    this->youLose->init();
  }
  game().playTransition(7);
  if (Game::soundController) {
    Game::soundController->stopAllSoundEffects();
    Game::soundController->playMusic(Traits::kLoseMusic);
  }
}

// ---- level progression ----

template <class Game, class Traits>
void StoryGame<Game, Traits>::startLevel() {
  GameState = "game";
  clearGraphics();
  restoreSilencedSound();
  buildContainer();
  game().playTransition(5);
  game().levelShown();
  // The level sound is started from here only on a replay, and the flag is used up so that the
  // next ordinary start does not repeat it.
  if (isReplayCalled) {
    game().playLevelSound();
    isReplayCalled = false;
  }
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::nextLevel() {
  // The bound is inclusive and the number is not advanced here, so the caller must do that first.
  // With maxLevel 3, level 3 still starts and 4 leads to the win screen.
  if (Game::currentLevel <= this->maxLevel) {
    startLevel();
  } else {
    createYouWin();
  }
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::resetScore() {
  finalScore = 0;
  Game::totalScore = 0;
  // Every level's total, points and bonus: a lose screen reads a level's
  // points, so none may outlive the run.
  resetFields(Game::levelScores());
  Game::star = 0;
  Game::starCount = 0;
}

// ---- pause ----

template <class Game, class Traits>
void StoryGame<Game, Traits>::pauseGame() {
  // Once the game is closing, a pause changes nothing, not even the volume.
  if (this->goingToClose) return;
  // A pause screen needs a running level, and a game may also refuse it during a level-up. In the
  // other cases only the sound is cut.
  if (this->container && !(Traits::kLevelUpBlocksPause && Game::isLevelUp) && this->pauseScreen) {
    showAtFront(this->pauseScreen);
    this->pauseScreen->init();
    GameState = "pause";
    if (!this->pausedBmp) {
      this->pausedBmp = std::make_shared<engine::Bitmap>(
          std::make_shared<engine::BitmapData>(800, 480, true, 0xFFFFFFFF));
    }
    // The level keeps running beneath; the picture hides it.
    this->pausedBmp->bitmapData()->draw(*this->container);
    // A second pause without a resume finds the picture already in place and only redraws it.
    // Index 0 keeps it behind the pause screen's own parts.
    if (this->pausedBmp->parent() != this->pauseScreen.get())
      this->pauseScreen->addChildAt(this->pausedBmp, 0);
    Game::Paused = true;
  } else {
    // With no pause screen there may be no resume, so this flag tells the next screen to bring the
    // sound back.
    silencedWithoutPauseScreen_ = true;
  }
  if (Game::soundController) {
    // Both paths only lower the volume, so playback is not stopped and a resume just has to raise
    // it.
    Game::soundController->setMusicVolume(0);
    Game::soundController->setSoundVolume(0);
  }
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::unpauseGame() {
  if (this->pauseScreen && isShown(this->pauseScreen.get())) {
    this->pauseScreen->remove();
    if (Game::soundController) Game::soundController->playSound(SC::SOUND_CLICK);
    Game::Paused = false;
    removeChild(this->pauseScreen.get());
  }
  if (this->pausedBmp) {
    if (this->pauseScreen && this->pausedBmp->parent() == this->pauseScreen.get())
      this->pauseScreen->removeChild(this->pausedBmp.get());
    // Dropping the picture makes the next pause start from a fresh white bitmap, with no traces of
    // the old one under transparent areas.
    this->pausedBmp.reset();
  }
  silencedWithoutPauseScreen_ = false;
  if (Game::soundController) {
    if (!Game::musicOff) Game::soundController->setMusicVolume(story_detail::kVolume);
    if (!Game::soundOff) Game::soundController->setSoundVolume(story_detail::kVolume);
  }
  // The hook runs while isPause and pauseHome still hold their values, so it can tell how the
  // pause is ending.
  game().afterResume();
  isPause = false;
  // Repeated outside the branch above, so the flag is also cleared when no pause screen was
  // showing.
  Game::Paused = false;
  if (pauseHome) {
    // Cleared before the welcome screen is built, so the request to go home is served once.
    pauseHome = false;
    createWelcome();
  }
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::restoreSilencedSound() {
  // After a pause that did show its screen the flag is not set by that pause, so building a screen
  // does not by itself raise the volume; that is left to unpauseGame.
  if (!silencedWithoutPauseScreen_) return;
  silencedWithoutPauseScreen_ = false;
  if (!Game::soundController) return;
  if (!Game::musicOff) Game::soundController->setMusicVolume(story_detail::kVolume);
  if (!Game::soundOff) Game::soundController->setSoundVolume(story_detail::kVolume);
}

template <class Game, class Traits>
void StoryGame<Game, Traits>::handleDeactive(engine::Event&) {
  pauseGame();
}

}  // namespace common::frame
