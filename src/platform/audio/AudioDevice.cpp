/*
 * Plays decoded sound files through SDL_mixer on a fixed set of channels. open() brings up the
 * session and sizes the voice table; load() has to come before play() for a path, since play()
 * only looks up sounds already decoded. A voice number is both the index into the table and the
 * mixer's channel number. It stays taken after its sound has ended, until stop() or stopAll()
 * frees it.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/audio/MixerApi.h"

namespace platform {

namespace {

// The mixer's table, for code that runs only once a device has opened (and
// so once the mixer has loaded).
const MixerApi& mix() {
  std::string unused;
  return *mixerApi(unused);
}

struct ChunkDeleter {
  void operator()(Mix_Chunk* c) const { mix().Mix_FreeChunk(c); }
};
using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

// Audio started and the mixer opened, undone in reverse order.
struct MixerSession {
  MixerSession() = default;
  ~MixerSession() {
    if (opened) mix().Mix_CloseAudio();
    if (decoders) mix().Mix_Quit();
    if (audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  MixerSession(const MixerSession&) = delete;
  MixerSession& operator=(const MixerSession&) = delete;
  // Each flag is set by open() as its step succeeds, so a session given up halfway undoes just the
  // steps that were done.
  bool audio = false;
  bool decoders = false;
  bool opened = false;
};

struct Voice {
  bool inUse = false;
  // A view into a loaded sound from the start offset on; it shares the
  // sound's samples, so it is freed before them.
  Chunk fromOffset;
};

// Maps a gain of 0..1 to the mixer's 0..255, rounding to nearest: 0.5 gives 127.5, so 128. The
// input has to be in range already, as nothing is clamped here.
std::uint8_t gain(double g) {
  return static_cast<std::uint8_t>(std::lround(g * 255));
}

}  // namespace

// Members are destroyed in reverse order: voices, sounds, then the session.
struct AudioDevice::Impl {
  MixerSession session;
  std::map<std::string, Chunk> sounds;
  std::vector<Voice> voices;
  int frequency = 0;
  int bytesPerFrame = 0;

  ~Impl() {
    // Channels must fall silent before the members go, or the mixing thread could read samples
    // that are being freed.
    if (session.opened) mix().Mix_HaltChannel(-1);
  }
  void apply(int voice, const VoiceLevels& levels) const {
    // The mixer's volume scale ends at MIX_MAX_VOLUME, which is 128, so a volume of 0.5 becomes
    // 64.
    mix().Mix_Volume(voice, static_cast<int>(std::lround(levels.volume * MIX_MAX_VOLUME)));
    mix().Mix_SetPanning(voice, gain(levels.left), gain(levels.right));
  }
  // Bytes to whole frames to milliseconds: with 4 bytes per frame at 44100 Hz, 176400 bytes are
  // 44100 frames, so 1000 ms. Without a known format the length is 0, which also avoids dividing
  // by zero.
  double lengthMs(const Mix_Chunk& c) const {
    if (frequency <= 0 || bytesPerFrame <= 0) return 0;
    return static_cast<double>(c.alen / static_cast<Uint32>(bytesPerFrame)) * 1000.0 / frequency;
  }
};

AudioDevice::AudioDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioDevice> AudioDevice::open(int voices, std::string& error) {
  std::string unavailable;
  if (!mixerApi(unavailable)) {
    error = unavailable;
    return nullptr;
  }
  // Created before the first step so that every early return below destroys it, and with it
  // whatever the session has started so far.
  auto impl = std::make_unique<Impl>();
  MixerSession& s = impl->session;
  s.audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!s.audio) {
    error = SDL_GetError();
    return nullptr;
  }
  // Ogg support is optional: without it .ogg files fail to load one by one.
  s.decoders = mix().Mix_Init(MIX_INIT_OGG) != 0;
  s.opened = mix().Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  if (!s.opened) {
    error = Mix_GetError();
    return nullptr;
  }
  Uint16 format = 0;
  int channels = 0;
  if (mix().Mix_QuerySpec(&impl->frequency, &format, &channels) == 0) {
    error = Mix_GetError();
    return nullptr;
  }
  // The device may open in another format than the one asked for, so the size comes from the
  // query: 16-bit stereo gives 16 / 8 * 2 = 4 bytes.
  impl->bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
  const int count = std::max(1, voices);
  mix().Mix_AllocateChannels(count);
  impl->voices.resize(static_cast<std::size_t>(count));
  // The constructor is private, so make_unique cannot reach it.
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(impl)));
}

int AudioDevice::voices() const {
  return static_cast<int>(impl_->voices.size());
}

int AudioDevice::voicesInUse() const {
  return static_cast<int>(std::count_if(impl_->voices.begin(), impl_->voices.end(),
                                        [](const Voice& v) { return v.inUse; }));
}

std::optional<double> AudioDevice::load(const std::string& path, std::string& error) {
  auto it = impl_->sounds.find(path);
  if (it == impl_->sounds.end()) {
    // A file that fails to decode is not stored, so the next load() of that path tries again.
    Chunk chunk(mix().Mix_LoadWAV(path.c_str()));
    if (!chunk) {
      error = Mix_GetError();
      return std::nullopt;
    }
    it = impl_->sounds.emplace(path, std::move(chunk)).first;
  }
  return impl_->lengthMs(*it->second);
}

AudioDevice::Start AudioDevice::play(const std::string& path, double startMs, int loops,
                                     const VoiceLevels& levels, int& voice, std::string& error) {
  voice = -1;
  auto sound = impl_->sounds.find(path);
  if (sound == impl_->sounds.end()) {
    error = "not loaded: " + path;
    return Start::Silent;
  }
  auto free = std::find_if(impl_->voices.begin(), impl_->voices.end(),
                           [](const Voice& v) { return !v.inUse; });
  if (free == impl_->voices.end()) return Start::NoVoice;

  const Mix_Chunk& whole = *sound->second;
  // The offset is rounded down to a whole frame, since starting inside one would mix up the
  // channels. At 44100 Hz and 4 bytes per frame, 250 ms is 11025 frames, so byte 44100. A negative
  // or non-finite start counts as 0.
  const double frames =
      std::isfinite(startMs) && startMs > 0 ? std::floor(startMs * impl_->frequency / 1000.0) : 0.0;
  // Limited to the sound's length while still a double, because a huge start time would not fit
  // the 32-bit cast.
  const Uint32 offset =
      static_cast<Uint32>(std::min(frames * impl_->bytesPerFrame, static_cast<double>(whole.alen)));
  if (offset >= whole.alen) return Start::Silent;
  Chunk part(mix().Mix_QuickLoad_RAW(whole.abuf + offset, whole.alen - offset));
  if (!part) {
    error = Mix_GetError();
    return Start::Silent;
  }
  const int index = static_cast<int>(free - impl_->voices.begin());
  // Levels go on before the start so the first samples already have them.
  impl_->apply(index, levels);
  // SDL_mixer takes -1 as "loop forever"; the lower limit of 0 turns negative counts into a single
  // play.
  if (mix().Mix_PlayChannel(index, part.get(), std::max(0, loops)) < 0) {
    error = Mix_GetError();
    return Start::Silent;
  }
  // The voice is claimed only once the channel plays. On the failure paths above it stays free and
  // the view is released on return.
  free->inUse = true;
  free->fromOffset = std::move(part);
  voice = index;
  return Start::Playing;
}

void AudioDevice::setLevels(int voice, const VoiceLevels& levels) {
  if (voice < 0 || voice >= voices() || !impl_->voices[static_cast<std::size_t>(voice)].inUse)
    return;
  impl_->apply(voice, levels);
}

void AudioDevice::stop(int voice) {
  if (voice < 0 || voice >= voices()) return;
  Voice& v = impl_->voices[static_cast<std::size_t>(voice)];
  if (!v.inUse) return;
  // Halting waits for the mixing thread, so the samples are free afterwards.
  mix().Mix_HaltChannel(voice);
  v.fromOffset.reset();
  v.inUse = false;
}

void AudioDevice::stopAll() {
  mix().Mix_HaltChannel(-1);
  for (Voice& v : impl_->voices) {
    v.fromOffset.reset();
    v.inUse = false;
  }
}

}  // namespace platform
