// What the music toggle does more in this game when it is switched on.
#include <cstddef>

#include "games/zorbo/Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"
#include "games/zorbo/sound/SoundSymbol_Zorbo.h"

namespace zorbo {

void MusicToggleTraits::afterSwitchOn() {
  auto& controller = Zorbo::soundController;
  if (!controller) return;
  auto relevel = [&](int slot, int volume) {
    const auto index = static_cast<std::size_t>(slot);
    if (index < controller->musics.size() && controller->musics[index])
      controller->musics[index]->setVolume(volume);
  };
  relevel(SoundController_Zorbo::MUSIC_LIVINGROOM, Zorbo::isTV ? 10 : 80);
  relevel(SoundController_Zorbo::MUSIC_LEVEL1, Zorbo::isTV1 ? 15 : 80);
}

}  // namespace zorbo
