#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/sound/SoundMixer.h"

namespace platform {
class AudioDevice;
}

namespace tovi {

// The engine's mixer playing through the desktop's audio device: one device
// voice per channel that has a sound file. Time, positions and ends stay the
// engine's (on the engine clock); the device only makes them heard. A sound
// without a file, or whose file cannot be decoded, plays as a silent channel
// that is timed the same way.
class DeviceMixer : public engine::SoundMixer {
 public:
  explicit DeviceMixer(std::unique_ptr<platform::AudioDevice> device);
  ~DeviceMixer() override;

  int channelLimit() const override;
  void stopAll() override;

 protected:
  bool startVoice(const engine::SoundChannel& channel, const engine::SoundAsset& asset) override;
  void stopVoice(const engine::SoundChannel& channel) override;
  void setVoiceTransform(const engine::SoundChannel& channel,
                         const engine::SoundTransform& transform) override;
  // Decodes the file found, and takes the decoded length where the file's
  // header did not give one.
  engine::SoundAsset findAsset(const std::string& name) const override;

 private:
  void report(const std::string& line) const;

  std::unique_ptr<platform::AudioDevice> device_;
  std::unordered_map<std::uint64_t, int> voices_;  // channel id to device voice
  mutable std::set<std::string> reported_;         // each problem is told once
};

// The desktop's mixer: the device mixer when an audio device opens, else the
// headless mixer after one console line saying so.
std::unique_ptr<engine::SoundMixer> makeDesktopMixer();

}  // namespace tovi
