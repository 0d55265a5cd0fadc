#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/events/Event.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundChannel.h"
#include "engine/sound/SoundTransform.h"

namespace common {

// A playable sound that owns at most one playback channel, a transform of its
// own, a loop flag and a custom volume factor that every volume given to it
// is multiplied by (not clamped: factors above 1 give volumes above 1).
// `Tag` is the game's tag type, so each game has its own class.
template <class Tag>
class CustomSound : public engine::Sound {
 public:
  // Loop count of a looping playback: it runs again this often before it ends.
  static constexpr int kLoopRepeats = 9999;

  explicit CustomSound(std::string assetName) : engine::Sound(std::move(assetName)) {
    setClassName(this->assetName());
  }

  // Channel of the latest playback this sound started; emptied only by
  // stopSound and by a start that got no channel. A channel silenced by the
  // mixer's global stop still counts as present.
  std::shared_ptr<engine::SoundChannel> _channel;
  // The transform applied to the channel; made at the first playSound.
  std::optional<engine::SoundTransform> _transform;
  bool isLooping = false;

  void setCustomVolume(double v = 1) { customVolumeMax = v; }

  // Starts (or restarts) the sound at st.volume x the factor. A loop that is
  // already under way (position not 0) is left alone: it sounds on at its
  // old volume and only the stored transform takes the new one.
  void playSound(const engine::SoundTransform& st) {
    if (!_transform) _transform = engine::SoundTransform{1, 0};
    _transform->volume = st.volume * customVolumeMax;
    if (_channel) {
      if (isLooping && _channel->position() != 0) return;
      _channel->stop();
    }
    start(isLooping ? kLoopRepeats : 0);
  }

  // Starts a further looping playback with the stored transform, without
  // stopping a channel that is present.
  void replayLoop() { start(kLoopRepeats); }

  void setLoop(bool loop) { isLooping = loop; }

  // Stops and drops the channel; transform, factor and loop flag stay.
  void stopSound() {
    if (!_channel) return;
    _channel->stop();
    _channel.reset();
  }

  // v on a scale of 0 to 100, times the factor; changes only a present channel
  // and is not remembered otherwise.
  void setVolume(double v) { applyVolume(v * customVolumeMax / 100); }

  // The same without the factor.
  void setVolumeOnPersonalTransform(double v) { applyVolume(v / 100); }

 private:
  void start(int loops) {
    _channel = play(0, loops, _transform.value_or(engine::SoundTransform{1, 0}));
    if (!_channel) return;
    // The transform in force on the channel is the one kept.
    _transform = _channel->soundTransform();
    _channel->setSoundTransform(*_transform);
  }

  void applyVolume(double volume) {
    if (!_channel || !_transform) return;
    _transform->volume = volume;
    _channel->setSoundTransform(*_transform);
  }

  // Reaction to a channel's end: replays the loop. Nothing attaches it to a
  // channel, so a loop ends by stopSound, the global stop or its repeats.
  void soundCompleteHandler(engine::Event& /*event*/) {
    if (!_channel) return;
    _channel->removeEventListener(engine::Event::SOUND_COMPLETE, this,
                                  &CustomSound::soundCompleteHandler);
    _channel->stop();
    replayLoop();
  }

  double customVolumeMax = 1;
};

}  // namespace common
