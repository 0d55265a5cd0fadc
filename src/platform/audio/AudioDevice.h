#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

// Levels the device plays a voice at: volume 0..1 and the left and right
// gains of the pan, each 0..1. Gains above 1 are limited, never amplified.
struct VoiceLevels {
  double volume = 1;
  double left = 1;
  double right = 1;
};

// Device levels for a volume (any value; 0..1 is audible range) and a pan
// from -1 (left) to 1 (right). Out-of-range and non-finite values are limited.
VoiceLevels voiceLevels(double volume, double pan);

// The sound output of the desktop: a fixed number of voices, each playing
// one decoded sound file at a time.
class AudioDevice {
 public:
  // What play() did.
  enum class Start {
    Playing,  // on the voice returned
    Silent,   // accepted, but nothing to hear (nothing left after the offset,
              // or the output refused it; `error` says why when it failed)
    NoVoice,  // every voice is in use
  };

  // Opens the default output with `voices` voices; null with `error` set
  // when there is no audio device.
  static std::unique_ptr<AudioDevice> open(int voices, std::string& error);
  // Silences every voice, then frees the sounds and closes the output.
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  int voices() const;
  int voicesInUse() const;

  // Decodes a sound file (once per path); its play length in ms, or nothing
  // with `error` set.
  std::optional<double> load(const std::string& path, std::string& error);
  // Plays a loaded file from `startMs` and `loops` more times, each time
  // again from `startMs`, at `levels`. The voice stays taken until stop().
  Start play(const std::string& path, double startMs, int loops, const VoiceLevels& levels,
             int& voice, std::string& error);
  void setLevels(int voice, const VoiceLevels& levels);
  // Silences a voice and frees it; nothing for a voice not in use.
  void stop(int voice);
  // Silences and frees every voice.
  void stopAll();

 private:
  struct Impl;
  explicit AudioDevice(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
