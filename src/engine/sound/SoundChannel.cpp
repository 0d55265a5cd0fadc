#include "engine/sound/SoundChannel.h"

namespace engine {

void SoundChannel::stop() {
  if (!playing_) return;
  auto self = strongRef();  // the mixer may hold the last reference
  if (auto link = mixer_.lock()) {
    link->mixer->stop(*this);
  } else {
    playing_ = false;
  }
}

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
  transform_ = transform;
  if (!playing_) return;
  if (auto link = mixer_.lock()) link->mixer->transformChanged(*this);
}

}  // namespace engine
