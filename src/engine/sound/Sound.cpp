/*
 * Asks the current runtime's mixer by asset name on each call; without a runtime the length is the
 * placeholder and play gives null.
 */
#include "engine/sound/Sound.h"

#include "engine/runtime/Runtime.h"
#include "engine/sound/SoundMixer.h"

namespace engine {

double Sound::length() const {
  Runtime* rt = Runtime::currentOrNull();
  return rt ? rt->sound().asset(assetName_).lengthMs : kPlaceholderSoundLengthMs;
}

std::shared_ptr<SoundChannel> Sound::play(double startTimeMs, int loops, SoundTransform transform) {
  Runtime* rt = Runtime::currentOrNull();
  if (!rt) return nullptr;
  return rt->sound().play(assetName_, startTimeMs, loops, transform);
}

}  // namespace engine
