/*
 * Plays sounds by the clock: positions are worked out from elapsed time, while the voice calls
 * handle the output. A channel enters playing_ in play, and advanceTo moves it on until its
 * repetitions are used up, then sends the completion event; stop and stopAll end it early without
 * that event. playing_ owns its channels, whereas started_ holds weak references, so channels()
 * also reports stopped ones that are still referenced elsewhere.
 */
#include "engine/sound/SoundMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/sound/SoundChannel.h"

namespace engine {

namespace {
// Runs fn with errors reported through the runtime, so no output or handler
// error escapes the mixer.
template <class Fn>
void guarded(const char* where, const Object* source, Fn&& fn) {
  if (Runtime* rt = Runtime::currentOrNull()) {
    rt->guard(where, source, fn);
  } else {
    // With no runtime there is nowhere to report an error, so it is dropped.
    try {
      fn();
    } catch (...) {
    }
  }
}
}  // namespace

SoundMixer::SoundMixer() : link_(std::make_shared<Link>(Link{this})) {}

SoundMixer::~SoundMixer() {
  // Channels hold the link weakly, so one that outlives the mixer finds it expired and does not
  // call into a dead object.
  link_.reset();
  for (auto& ch : playing_) ch->playing_ = false;
}

void SoundMixer::setSoundDirectory(std::string directory) {
  directory_ = std::move(directory);
  // Cached assets belong to the old folder. Clearing them also ends references given out by
  // asset(), but playing channels have their own copy of the length.
  assets_.clear();
}

SoundAsset SoundMixer::findAsset(const std::string& name) const {
  return findSoundAsset(directory_, name);
}

const SoundAsset& SoundMixer::asset(const std::string& name) {
  auto it = assets_.find(name);
  if (it == assets_.end()) it = assets_.emplace(name, findAsset(name)).first;
  return it->second;
}

std::shared_ptr<SoundChannel> SoundMixer::play(const std::string& name, double startMs, int loops,
                                               const SoundTransform& transform) {
  if (playingCount() >= channelLimit()) return nullptr;
  const SoundAsset& a = asset(name);
  auto ch = std::make_shared<SoundChannel>();
  ch->id_ = ++serial_;
  ch->asset_ = name;
  ch->lengthMs_ = std::max(0.0, a.lengthMs);
  ch->lengthUnits_ = unitsFromMs(ch->lengthMs_);
  // NaN and infinity start at 0. A start past the end is pulled back to the length, which leaves
  // nothing to play, so the next advanceTo ends the channel.
  ch->startMs_ = std::isfinite(startMs) ? std::clamp(startMs, 0.0, ch->lengthMs_) : 0.0;
  ch->startUnits_ = std::min(unitsFromMs(ch->startMs_), ch->lengthUnits_);
  ch->loops_ = std::max(loops, 0);
  ch->transform_ = transform;
  Runtime* rt = Runtime::currentOrNull();
  // now_ is only as recent as the last advanceTo, so the runtime's clock is preferred.
  ch->startedAt_ = rt ? rt->now() : now_;
  ch->positionMs_ = ch->startMs_;
  ch->playing_ = true;
  ch->mixer_ = link_;
  // The channel is filled in before its voice starts, and one whose voice fails never reaches
  // either list.
  if (!startVoice(*ch, a)) {
    ch->playing_ = false;
    return nullptr;
  }
  playing_.push_back(ch);
  // Dropping dead entries at each start keeps started_ from growing with every sound ever played.
  std::erase_if(started_, [](const std::weak_ptr<SoundChannel>& w) { return w.expired(); });
  started_.push_back(ch);
  return ch;
}

void SoundMixer::silence(SoundChannel& channel) {
  // The flag is cleared first, so the channel counts as stopped even if the output throws.
  channel.playing_ = false;
  guarded("sound output", &channel, [&] { stopVoice(channel); });
}

void SoundMixer::stop(SoundChannel& channel) {
  if (!channel.playing_) return;
  auto it = std::find_if(playing_.begin(), playing_.end(),
                         [&](const auto& p) { return p.get() == &channel; });
  // Holds what may be the last reference, so the channel outlives its removal from the list.
  std::shared_ptr<SoundChannel> keep;
  if (it != playing_.end()) {
    keep = std::move(*it);
    playing_.erase(it);
  }
  silence(channel);
}

void SoundMixer::transformChanged(SoundChannel& channel) {
  if (!channel.playing_) return;
  guarded("sound output", &channel, [&] { setVoiceTransform(channel, channel.transform_); });
}

void SoundMixer::advanceTo(TimeUnits now) {
  now_ = now;
  std::vector<std::shared_ptr<SoundChannel>> ended;
  for (auto& ch : playing_) {
    const TimeUnits elapsed = std::max<TimeUnits>(0, now - ch->startedAt_);
    const TimeUnits repetition = ch->lengthUnits_ - ch->startUnits_;
    // For a 1000 ms sound started at 200 with 2 loops, a repetition is 800 ms. After 1700 ms two
    // are done and the position is 200 + 100 = 300; at 2400 ms the quotient 3 exceeds 2 and the
    // channel ends.
    if (repetition <= 0 || elapsed / repetition > ch->loops_) {
      ch->positionMs_ = ch->lengthMs_;
      ended.push_back(ch);
    } else {
      ch->positionMs_ = ch->startMs_ + msFromUnits(elapsed % repetition);
    }
  }
  if (ended.empty()) return;
  std::erase_if(playing_, [&](const auto& ch) {
    return std::find(ended.begin(), ended.end(), ch) != ended.end();
  });
  for (auto& ch : ended) silence(*ch);
  // Handlers run after the bookkeeping, so they may start and stop channels freely.
  for (auto& ch : ended) {
    guarded("sound complete", ch.get(), [&] {
      Event e(Event::SOUND_COMPLETE);
      ch->dispatchEvent(e);
    });
  }
}

void SoundMixer::stopAll() {
  // Moving the list out keeps the channels alive while playing_ is already empty during the voice
  // calls.
  auto stopped = std::move(playing_);
  playing_.clear();
  for (auto& ch : stopped) silence(*ch);
}

std::vector<SoundMixer::ChannelInfo> SoundMixer::channels() const {
  std::vector<ChannelInfo> out;
  for (const auto& w : started_) {
    auto ch = w.lock();
    if (!ch) continue;
    out.push_back({ch->id_, ch->asset_, ch->transform_.volume, ch->transform_.pan, ch->positionMs_,
                   ch->loops_, ch->playing_});
  }
  return out;
}

}  // namespace engine
