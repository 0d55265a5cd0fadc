/*
 * Plays the engine's sound channels on an audio device. findAsset decodes a sound's file ahead of
 * play and clears the path when that fails; startVoice then treats an empty path as a silent
 * success. The voices_ map links a channel to its device voice, so stopping a channel or changing
 * its levels does nothing for a silent one.
 */
#include "DeviceMixer.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/sound/SoundChannel.h"
#include "platform/audio/AudioDevice.h"

namespace tovi {

namespace {
void consoleLine(const std::string& line) {
  // Without a current runtime the line is dropped.
  if (auto* rt = engine::Runtime::currentOrNull()) rt->console().print(line);
}
}  // namespace

DeviceMixer::DeviceMixer(std::unique_ptr<platform::AudioDevice> device)
    : device_(std::move(device)) {}

DeviceMixer::~DeviceMixer() {
  device_->stopAll();
}

int DeviceMixer::channelLimit() const {
  // The device may have fewer voices than the engine has channels, so the smaller number holds.
  return std::min(SoundMixer::channelLimit(), device_->voices());
}

void DeviceMixer::stopAll() {
  SoundMixer::stopAll();
  device_->stopAll();
  voices_.clear();
}

void DeviceMixer::report(const std::string& line) const {
  // insert().second is true only for a line not seen before. The set is mutable because the const
  // findAsset reports too.
  if (reported_.insert(line).second) consoleLine(line);
}

bool DeviceMixer::startVoice(const engine::SoundChannel& channel, const engine::SoundAsset& asset) {
  if (asset.path.empty()) return true;  // a silent placeholder: timed, not heard
  const engine::SoundTransform t = channel.soundTransform();
  int voice = -1;
  std::string error;
  switch (device_->play(asset.path, channel.startTime(), channel.loops(),
                        platform::voiceLevels(t.volume, t.pan), voice, error)) {
    case platform::AudioDevice::Start::Playing:
      voices_[channel.id()] = voice;
      return true;
    case platform::AudioDevice::Start::Silent:
      // Counts as started, so the channel is still timed; only NoVoice refuses it.
      if (!error.empty()) report("sound: cannot play " + asset.path + ": " + error);
      return true;
    case platform::AudioDevice::Start::NoVoice:
      return false;
  }
  return false;
}

void DeviceMixer::stopVoice(const engine::SoundChannel& channel) {
  auto it = voices_.find(channel.id());
  if (it == voices_.end()) return;
  device_->stop(it->second);
  // Forgetting the pair keeps a later call for this channel from reaching a voice number that is
  // no longer its own.
  voices_.erase(it);
}

void DeviceMixer::setVoiceTransform(const engine::SoundChannel& channel,
                                    const engine::SoundTransform& transform) {
  auto it = voices_.find(channel.id());
  if (it != voices_.end())
    device_->setLevels(it->second, platform::voiceLevels(transform.volume, transform.pan));
}

engine::SoundAsset DeviceMixer::findAsset(const std::string& name) const {
  engine::SoundAsset asset = SoundMixer::findAsset(name);
  if (asset.path.empty()) return asset;
  std::string error;
  const auto decodedMs = device_->load(asset.path, error);
  if (!decodedMs) {
    report("sound: cannot decode " + asset.path + ": " + error + " (plays silently)");
    // Only the path is cleared, so the sound keeps whatever length the base class found.
    asset.path.clear();
    return asset;
  }
  if (!asset.lengthKnown) {
    asset.lengthMs = *decodedMs;
    asset.lengthKnown = true;
  }
  return asset;
}

std::unique_ptr<engine::SoundMixer> makeDesktopMixer() {
  std::string error;
  // Asks for as many voices as the engine's default channel limit.
  auto device = platform::AudioDevice::open(engine::SoundMixer::kDefaultChannelLimit, error);
  if (!device) {
    consoleLine("sound: no audio device (" + error + "); sounds are timed but silent");
    return engine::makeHeadlessMixer();
  }
  return std::make_unique<DeviceMixer>(std::move(device));
}

}  // namespace tovi
