// What this game adds to the shared pause: the TV's tracks, and activation.

#include "games/zorbo/Container_Zorbo.h"
#include "games/zorbo/Zorbo.h"
#include "games/zorbo/screens/PauseScreen_Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo {

namespace {
using SC = SoundController_Zorbo;

// Leaves the volume alone when the controller holds no track at that id, either because the list
// is shorter or the slot is empty. The id must not be negative, as only the upper bound is
// compared.
void levelTrack(SoundController_Zorbo& sc, int id, int volume) {
  if (id < static_cast<int>(sc.musics.size()) && sc.musics[static_cast<size_t>(id)])
    sc.musics[static_cast<size_t>(id)]->setVolume(volume);
}
}  // namespace

void Zorbo::afterResume() {
  // With music off the tracks keep their present volume, so a resume cannot bring them back.
  if (!soundController || musicOff) return;
  levelTrack(*soundController, SC::MUSIC_LIVINGROOM, isTV ? 10 : 80);
  levelTrack(*soundController, SC::MUSIC_LEVEL1, isTV1 ? 10 : 80);
}

void Zorbo::handleActive(engine::Event&) {
  if (!soundController) return;
  const bool paused = pauseScreen && isShown(pauseScreen.get());
  if (!musicOff) soundController->setMusicVolume(paused ? 0 : 80);
  if (!soundOff) soundController->setSoundVolume(paused ? 0 : 80);
  // The flag is dropped once no pause screen is showing; while one shows it stays as it was.
  if (!paused) silencedWithoutPauseScreen_ = false;
}

}  // namespace zorbo
