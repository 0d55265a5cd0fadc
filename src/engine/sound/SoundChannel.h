#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "engine/runtime/Clock.h"
#include "engine/sound/SoundMixer.h"
#include "engine/sound/SoundTransform.h"

namespace engine {

// One playback of a sound, made by Sound::play. Its position (ms into the
// current repetition) moves only with the clock; it freezes when the channel
// stops by stop(), by the mixer's global stop or at its natural end, which
// also sends Event::SOUND_COMPLETE. A channel that never came from a mixer
// reads as stopped at position 0.
class SoundChannel : public EventDispatcher {
 public:
  SoundChannel() = default;
  ~SoundChannel() override = default;

  double position() const { return positionMs_; }
  bool isPlaying() const { return playing_; }
  void stop();

  // A copy: changing it changes nothing until it is set back.
  SoundTransform soundTransform() const { return transform_; }
  // Takes effect at once.
  void setSoundTransform(const SoundTransform& transform);

  const std::string& assetName() const { return asset_; }
  std::uint64_t id() const { return id_; }
  double startTime() const { return startMs_; }
  int loops() const { return loops_; }
  // The sound's length in ms.
  double length() const { return lengthMs_; }

  std::string describe() const override { return className() + " of \"" + asset_ + "\""; }

 private:
  friend class SoundMixer;
  std::weak_ptr<SoundMixer::Link> mixer_;
  std::uint64_t id_ = 0;
  std::string asset_;
  double lengthMs_ = 0;
  TimeUnits lengthUnits_ = 0;
  double startMs_ = 0;
  TimeUnits startUnits_ = 0;
  int loops_ = 0;
  SoundTransform transform_;
  TimeUnits startedAt_ = 0;
  double positionMs_ = 0;
  bool playing_ = false;
};

}  // namespace engine
