#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Clock.h"
#include "engine/sound/SoundAsset.h"
#include "engine/sound/SoundTransform.h"

namespace engine {

class SoundChannel;

// Plays sound channels and keeps their time. Positions move only with the
// clock (advanceTo), so headless and desktop runs agree on them. This base
// class does all of the bookkeeping; a mixer with an audio device derives
// from it and overrides the protected voice hooks (and, if it must,
// findAsset and channelLimit). The headless mixer is this class as it is.
class SoundMixer {
 public:
  static constexpr int kDefaultChannelLimit = 32;

  // A channel as tests and scripts read it.
  struct ChannelInfo {
    std::uint64_t id = 0;
    std::string asset;
    double volume = 1;
    double pan = 0;
    double position = 0;  // ms into the current repetition
    int loops = 0;
    bool playing = false;
  };

  SoundMixer();
  virtual ~SoundMixer();
  SoundMixer(const SoundMixer&) = delete;
  SoundMixer& operator=(const SoundMixer&) = delete;

  // The folder that named sounds are looked up in; empty (the default)
  // gives every sound a silent placeholder. Changing it forgets what was
  // looked up before.
  void setSoundDirectory(std::string directory);
  const std::string& soundDirectory() const { return directory_; }
  // The facts of a named sound, looked up once. The reference stays valid
  // until the sound directory changes.
  const SoundAsset& asset(const std::string& name);

  // How many channels may play at once.
  virtual int channelLimit() const { return channelLimit_; }
  void setChannelLimit(int limit) { channelLimit_ = limit; }
  int playingCount() const { return static_cast<int>(playing_.size()); }

  // Starts a channel of the named sound at the current clock time: from
  // startMs (clamped to the sound), repeated `loops` more times, each
  // repetition again from startMs. Null when channelLimit() channels play
  // already or the device has no voice.
  std::shared_ptr<SoundChannel> play(const std::string& asset, double startMs, int loops,
                                     const SoundTransform& transform);
  // Stops one channel; nothing when it does not play.
  void stop(SoundChannel& channel);
  // Passes a channel's new transform to the output at once.
  void transformChanged(SoundChannel& channel);

  // Moves every playing channel to the clock time `now`; channels that reach
  // their end stop, free their slot and send Event::SOUND_COMPLETE.
  virtual void advanceTo(TimeUnits now);
  // Stops every channel. The channels hear nothing of it; they read as stopped.
  virtual void stopAll();

  // Every channel that still exists, playing or not, in the order started.
  std::vector<ChannelInfo> channels() const;
  // The time of the last advanceTo.
  TimeUnits now() const { return now_; }

  // Lets channels reach their mixer without outliving it.
  struct Link {
    SoundMixer* mixer;
  };

 protected:
  // Output hooks, all empty here. startVoice runs once the channel is set up
  // (asset, start, loops, transform); returning false refuses the channel.
  // stopVoice runs whenever a playing channel stops: stop(), stopAll() or
  // its end on the clock. A derived mixer silences its own voices in its
  // destructor.
  virtual bool startVoice(const SoundChannel& /*channel*/, const SoundAsset& /*asset*/) {
    return true;
  }
  virtual void stopVoice(const SoundChannel& /*channel*/) {}
  virtual void setVoiceTransform(const SoundChannel& /*channel*/,
                                 const SoundTransform& /*transform*/) {}
  // Looks a named sound up; by default findSoundAsset in the sound directory.
  virtual SoundAsset findAsset(const std::string& name) const;

 private:
  void silence(SoundChannel& channel);

  std::shared_ptr<Link> link_;
  std::string directory_;
  std::map<std::string, SoundAsset> assets_;
  int channelLimit_ = kDefaultChannelLimit;
  TimeUnits now_ = 0;
  std::uint64_t serial_ = 0;
  std::vector<std::shared_ptr<SoundChannel>> playing_;  // held until they stop
  std::vector<std::weak_ptr<SoundChannel>> started_;
};

std::unique_ptr<SoundMixer> makeHeadlessMixer();

}  // namespace engine
