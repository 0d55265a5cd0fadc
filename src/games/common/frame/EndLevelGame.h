#pragma once

#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"
#include "engine/display/SimpleButton.h"
#include "engine/events/MouseEvent.h"
#include "games/common/frame/DocumentClass.h"
#include "games/common/frame/PauseOverSnapshot.h"
#include "games/common/frame/ScreenClasses.h"

namespace common::frame {

// The document class of the games whose levels end through endLevel: a
// welcome, instruction, credit, tutorial, level, win and lose screen shown by
// numbered transitions (1 welcome ... 5 level, 6 win, 7 lose), levels one after
// another with each level's music from its tutorial on, and a pause screen
// over a still picture of the level.
//
// `Game` is the game's document class, derived from this (it keys the
// class-wide state). `Traits` is the game's table:
//   kGameName                 "Pannik": the state's names for scripts, and the
//                             class names "Welcome_<Game>", "Container_<Game>"...
//   SoundController, URLHandler, Welcome, Instruction, CreditScreen, Tutorial,
//   YouWin, YouLose, Container, PauseScreen        the game's classes
//                             (deriving from ScreenClasses names them all)
//   kMaxLevel                 the number of levels, and of per-level scores
//   kLevelMusic               the music id of each level, from level 1
//   kPauseVolumes             the volumes the pause gives back
//   kSoundStoppedOnLose       an effect stopped by the lose screen, or -1
//   kPortalOnItsOwn           the portal set when no clip holds the game, or nullptr
//   kFollowsFocus             whether the game pauses when the application loses focus
//
// Hooks the game may declare (public) in place of the empty ones below:
//   beforeScreen(n)   first thing of the screen (or level) of transition n
//   afterScreen(n)    last thing of building that screen
//   transitionDone(n) last thing of transition n
//   stopLevelSounds() the sounds stopped when a running level is torn down
//
// The member functions are defined in EndLevelGameImpl.h, which only the
// game's own instantiation file includes (with every screen class complete):
//   template class common::frame::EndLevelGame<Pannik, PannikFrame>;
template <class Game, class Traits>
class EndLevelGame : public engine::MovieClip,
                     public DocumentClass<Game, Traits, Traits::kMaxLevel> {
  using Document = DocumentClass<Game, Traits, Traits::kMaxLevel>;
  using typename Document::State;

 public:
  using Document::kGameName;
  using typename Document::SC;
  static constexpr int kMaxLevel = Traits::kMaxLevel;

  static inline bool pauseFlag = false;

  // The class-wide fields beyond the shared ones: the level scores
  // ("totalScore1"... for kMaxLevel levels, reset by resetScore too) and, when
  // the game has more of its own, its
  //   static StateFields gameFields();
  static StateFields ownFields() {
    StateFields fields{{"pauseFlag", &pauseFlag, false}};
    for (StateField& f : Game::levelScores()) fields.push_back(std::move(f));
    for (StateField& f : Game::gameFields()) fields.push_back(std::move(f));
    return fields;
  }
  static StateFields gameFields() { return {}; }

  // --- fields of the object ---
  std::shared_ptr<engine::SimpleButton> backBt;

  EndLevelGame();
  ~EndLevelGame() override;

  // --- start-up ---
  void Main();
  void initialise();

  // --- screen flow ---
  void createWelcome();
  void createInstruction();
  void createCreditScreen();
  void createTutorial();
  void createYouWin();
  void createYouLose();
  void playTransition(int n);
  void clearGraphics();

  // --- level progression and level music ---
  void startGame();
  void startLevel();
  // 0: the level is lost; otherwise the next level's tutorial, or the win.
  void endLevel(int n);
  void decideSound();
  void resetScore();

  // --- pause, resume and activation ---
  void pauseGame();
  void unpauseGame();
  bool pauseScreenShown() const;

  // --- hooks (see above) ---
  void beforeScreen(int) {}
  void afterScreen(int) {}
  void transitionDone(int) {}
  void stopLevelSounds();

 protected:
  // The application's activate and deactivate handlers.
  void handleActive(engine::Event& e);
  void handleDeactive(engine::Event& e);

  using FrameScreens<Game, Traits>::showAtBack;
  using FrameScreens<Game, Traits>::takeOff;
  // The screen (or the level container) that transition n shows, if built.
  std::shared_ptr<engine::DisplayObject> transitionScreen(int n) const;

  void dropSnapshot();
  // A pause asked for while a level-up panel is open silences the sound
  // without a pause screen; the next screen or level gives it back.
  void restoreSilencedSound();

 private:
  Game& game() { return static_cast<Game&>(*this); }
  void addStageHandler(engine::Event& e);
  void backHandler(engine::MouseEvent& e);
  // Tells a host clip that offers it which screen follows a level's end.
  void trackScreen(const std::string& screen);
  template <class T>
  T& build(std::shared_ptr<T>& field, const char* screen);
  PauseOverSnapshot<Game> pausing();

  bool silencedWithoutPause_ = false;
};

}  // namespace common::frame
