#include "engine/sound/SoundMixer.h"

namespace engine {

// The headless mixer only keeps time: the base class without an output.
std::unique_ptr<SoundMixer> makeHeadlessMixer() {
  return std::make_unique<SoundMixer>();
}

}  // namespace engine
