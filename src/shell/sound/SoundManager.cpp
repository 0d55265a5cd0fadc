/*
 * Plays one looping ambient sound, single sounds, interface sounds, queued game sounds and sounds
 * on numbered channels. What to play arrives as a SoundValue, which may be a sound, a factory, an
 * alias or a list; playOne resolves it and starts it. Game code queues requests, and
 * playSoundRequests works through them, using the lists from setSound and a clock that it advances
 * itself. The playing and mapping calls do nothing before initialize. Part of the state is static
 * and part belongs to the instance, so reset has to clear both.
 */
#include "shell/sound/SoundManager.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/system/SystemServices.h"

namespace shell {
namespace {

// Shortest time between two plays of the same taxonomy and type, in the unit of the delta passed
// to playSoundRequests. A type not listed has no wait.
const std::map<std::string, double>& cooldowns() {
  static const std::map<std::string, double> kCooldowns = {
      {"step", 0.2}, {"attack", 0.2}, {"impact", 0.1}, {"die", 0.1},  {"mumble", 5},
      {"gui", 0.1},  {"fire", 0.3},   {"ice", 0.3},    {"elec", 0.3}, {"speech", 1},
  };
  return kCooldowns;
}

// A random index below n from the runtime's one random source.
std::size_t randomIndex(std::size_t n) {
  auto* rt = engine::Runtime::currentOrNull();
  double r = rt ? rt->random().next() : 0;
  // With n = 4, r = 0.75 gives index 3, and the minimum keeps r = 1 in range too. The caller must
  // make sure n is not 0, since n - 1 would wrap around. Without a runtime the first entry is
  // taken.
  return std::min(n - 1, static_cast<std::size_t>(r * static_cast<double>(n)));
}

}  // namespace

void SoundManager::initialize() {
  // A second call keeps the existing instance with its assets and mappings.
  if (!sInstance) sInstance.reset(new SoundManager());
}

void SoundManager::reset() {
  // The static members outlive the instance, so each is cleared by name, and a new one must be
  // added here. The clock and sLastPlayed belong together: a play time of 50 left over against a
  // clock of 0 would hold that sound back until the clock caught up.
  sInstance.reset();
  sAmbient.reset();
  sMuted = false;
  sLastAmbient = {};
  sSoundLists.clear();
  sRequests.clear();
  sHandled.clear();
  sGuiObjects.clear();
  sAliases.clear();
  sLastPlayed.clear();
  sClock = 0;
}

void SoundManager::pause() {
  if (!sInstance) return;
  if (sAmbient) sAmbient->stop();
  // sLastAmbient stays, and resume starts the ambient sound again from it.
  sAmbient.reset();
}

void SoundManager::resume() {
  if (!sInstance) return;
  if (!sAmbient || !sAmbient->isPlaying()) {
    sAmbient.reset();
    if (!sLastAmbient.isNone()) playAmbient(sLastAmbient);
  }
  // playAmbient starts at its own fixed volume, so the level is corrected afterwards, to silence
  // while muted. ambientVolume_ is a percentage: 40 becomes 0.4.
  if (sAmbient) setAmbientVolume(sMuted ? 0 : sInstance->ambientVolume_ / 100);
}

// Takes a fraction, unlike the play calls, whose volume is a percentage. The transform is a copy,
// so it has to be set back on the channel; its other settings are kept.
void SoundManager::setAmbientVolume(double volume) {
  if (!sAmbient) return;
  engine::SoundTransform t = sAmbient->soundTransform();
  t.volume = volume;
  sAmbient->setSoundTransform(t);
}

std::shared_ptr<engine::SoundChannel> SoundManager::playAmbient(const SoundValue& sound,
                                                                int /*channel*/) {
  if (!sInstance) return nullptr;
  // No sound means the last one again. The choice is copied before sLastAmbient is written, as
  // resume and recover pass in sLastAmbient itself.
  SoundValue chosen = sound.isNone() ? sLastAmbient : sound;
  if (sAmbient) sAmbient->stop();
  sAmbient.reset();
  sLastAmbient = chosen;
  if (chosen.isNone()) return nullptr;
  sAmbient = playOne(chosen, kAmbientLoops, 0, kAmbientVolume, -1);
  return sAmbient;
}

// Gives null for an empty factory, an unknown alias or a value of any other kind. A factory is
// called anew for each play.
std::shared_ptr<engine::Sound> SoundManager::resolve(const SoundValue& sound) {
  const auto& v = sound.value();
  if (auto* s = std::get_if<std::shared_ptr<engine::Sound>>(&v)) return *s;
  if (auto* f = std::get_if<SoundFactory>(&v)) return *f ? (*f)() : nullptr;
  if (auto* alias = std::get_if<std::string>(&v)) {
    auto it = sAliases.find(*alias);
    if (it == sAliases.end()) {
      engine::systemConsoleLine("SoundManager: no sound named \"" + *alias + "\"");
      return nullptr;
    }
    // An alias names a sound or a sound class, never another alias.
    if (std::holds_alternative<std::string>(it->second.value())) return nullptr;
    return resolve(it->second);
  }
  return nullptr;
}

// The callers check sInstance first, because the ambient case reads it. A sound object given
// directly on AMBIENT_CHANNEL plays at ambientVolume_ in place of the volume passed in; an alias
// or factory keeps the passed volume.
std::shared_ptr<engine::SoundChannel> SoundManager::playOne(const SoundValue& sound, int loops,
                                                            double startTime, double volume,
                                                            int channelSpec) {
  std::shared_ptr<engine::Sound> s = resolve(sound);
  if (!s) return nullptr;
  bool direct = std::holds_alternative<std::shared_ptr<engine::Sound>>(sound.value());
  if (direct && channelSpec == AMBIENT_CHANNEL) volume = sInstance->ambientVolume_;
  engine::SoundTransform t;
  t.volume = volume / 100;
  return s->play(startTime, loops, t);
}

std::shared_ptr<engine::SoundChannel> SoundManager::playSound(const SoundValue& sound, int loops,
                                                              double startTime, double volume,
                                                              bool fadeIn, int channelSpec) {
  if (!sInstance || sMuted || sound.isNone()) return nullptr;
  if (!sound.isList()) return playOne(sound, loops, startTime, volume, channelSpec);

  const SoundValue::List& given = sound.list();
  if (given.empty()) return nullptr;
  // A short list takes the call's own arguments for the positions it lacks.
  SoundValue::List args = given;
  // The order matches the parameters of this method. A list of a sound and the number 3 sets loops
  // to 3 and takes the start time, volume and the rest from the call.
  const SoundValue defaults[] = {SoundValue(), loops, startTime, volume, fadeIn, channelSpec};
  for (std::size_t i = args.size(); i < 6; ++i) args.push_back(defaults[i]);

  // Three numbers after a sound mark an argument list. Two sounds in a row fail the test at the
  // second position and count as a choice, while a list with just one sound is filled up with the
  // call's numbers and plays with them.
  if (args[0].isSoundLike() && args[1].isNumber() && args[2].isNumber() && args[3].isNumber()) {
    return playOne(args[0], static_cast<int>(args[1].number()), args[2].number(), args[3].number(),
                   static_cast<int>(args[5].number(-1)));
  }
  // Any other list is a choice of sounds.
  const SoundValue& pick = given[randomIndex(given.size())];
  // Choices go one level deep; a list inside the list plays nothing.
  if (pick.isList()) return nullptr;
  return playOne(pick, 0, 0, 50, -1);
}

void SoundManager::mute() {
  if (!sInstance) return;
  // The flag stops new sounds from playSound and playChannel. The ambient sound keeps running at
  // volume 0.
  sMuted = true;
  setAmbientVolume(0);
}

void SoundManager::recover() {
  if (!sInstance) return;
  sMuted = false;
  // The ambient sound may have ended or been dropped by pause in the meantime, so it is started
  // again before its volume is set.
  if ((!sAmbient || !sAmbient->isPlaying()) && !sLastAmbient.isNone()) playAmbient(sLastAmbient);
  setAmbientVolume(kRecoveredAmbientVolume);
}

void SoundManager::mapGUI(const std::shared_ptr<engine::DisplayObject>& target,
                          const SoundValue& sound) {
  if (!sInstance || !target) return;
  // Replaces an earlier sound for the same object and clears out objects that no longer exist, so
  // a living object has one entry at most.
  std::erase_if(sGuiObjects, [&](const GuiObject& g) {
    auto o = g.object.lock();
    return !o || o == target;
  });
  sGuiObjects.push_back({target, sound});
}

void SoundManager::mapClass(std::type_index type,
                            std::function<bool(const engine::DisplayObject&)> isInstance,
                            const SoundValue& sound) {
  if (!sInstance) return;
  auto& classes = sInstance->guiClasses_;
  // Mapping a type again moves it to the end of the list, which gives it precedence in the last
  // search of playGuiSound.
  std::erase_if(classes, [&](const GuiClass& c) { return c.type == type; });
  classes.push_back({type, std::move(isInstance), sound});
}

// Looks for the object itself, then for its exact class, then for a class it is an instance of,
// and the first match decides. The last search runs from the newest mapping back, so a base class
// should be mapped before its derived classes if those are to win.
std::shared_ptr<engine::SoundChannel> SoundManager::playGuiSound(
    const engine::DisplayObject& guiObject) {
  if (!sInstance) return nullptr;
  for (const auto& g : sGuiObjects) {
    if (g.object.lock().get() == &guiObject) return playSound(g.sound);
  }
  const auto& classes = sInstance->guiClasses_;
  std::type_index own(typeid(guiObject));
  for (const auto& c : classes) {
    if (c.type == own) return playSound(c.sound);
  }
  for (auto it = classes.rbegin(); it != classes.rend(); ++it) {
    if (it->isInstance(guiObject)) return playSound(it->sound);
  }
  return nullptr;
}

void SoundManager::registSoundAlias(const std::string& a, const SoundValue& sound) {
  if (!sInstance) return;
  // The value is not checked here; an alias that points to another alias is turned down when it is
  // played.
  sAliases[a] = sound;
}

void SoundManager::setSound(const std::string& clazz, const std::string& type,
                            const SoundValue& sound) {
  if (!sInstance) return;
  sSoundLists[clazz][type] = sound;
}

void SoundManager::addRequest(const SoundRequest& request) {
  if (!sInstance) return;
  sRequests.push_back(request);
}

double SoundManager::cooldown(const std::string& type) {
  auto it = cooldowns().find(type);
  return it == cooldowns().end() ? 0 : it->second;
}

void SoundManager::playSoundRequests(double delta) {
  if (!sInstance) return;
  // The clock moves only here, so cooldowns stand still while this method is not called.
  sClock += delta;
  sHandled.clear();
  for (const auto& r : sRequests) {
    if (r.distanceToHero > kFarthest) break;
    auto kind = sSoundLists.find(r.taxonomy);
    const SoundValue* list = nullptr;
    if (kind != sSoundLists.end()) {
      auto t = kind->second.find(r.type);
      if (t != kind->second.end()) list = &t->second;
    }
    if (!list) {
      engine::systemConsoleLine("sound missing : " + r.taxonomy + " " + r.type);
      break;
    }
    // The line break keeps the two parts apart, so "ab" with "c" and "a" with "bc" give different
    // keys.
    std::string key = r.taxonomy + "\n" + r.type;
    if (std::find(sHandled.begin(), sHandled.end(), key) != sHandled.end()) break;
    sHandled.push_back(key);

    auto last = sLastPlayed.find(key);
    // A "step" played at 3.0 is skipped at 3.1, since 0.1 is below 0.2, and plays again at 3.3. A
    // key without an entry has not been played yet and passes.
    if (last != sLastPlayed.end() && sClock - last->second < cooldown(r.type)) continue;
    double volume = std::max(50.0, (1400 - r.distanceToHero) * 0.017);
    if (list->isList()) {
      const auto& items = list->list();
      if (items.empty()) continue;
      playOne(items[randomIndex(items.size())], 0, 0, volume, -1);
    } else {
      playOne(*list, 0, 0, volume, -1);
    }
    sLastPlayed[key] = sClock;
  }
  // Nothing carries over: a request that was not played now is dropped.
  sRequests.clear();
}

void SoundManager::loadAssets(const std::vector<std::string>& soundAssets) {
  if (!sInstance) return;
  for (const auto& name : soundAssets) {
    sInstance->assets_[name] = engine::make<engine::Sound>(name);
  }
}

void SoundManager::setChannelMap(const std::map<int, std::string>& map) {
  if (!sInstance) return;
  // This also drops sounds set through mapChannel, so call that one afterwards.
  sInstance->channels_.clear();
  for (const auto& [channel, name] : map) sInstance->channels_[channel] = {name, nullptr};
}

void SoundManager::mapChannel(int channel, const std::shared_ptr<engine::Sound>& sound) {
  if (!sInstance) return;
  // Creates the channel if needed and leaves its asset name in place; a null sound makes getSound
  // fall back to that name.
  sInstance->channels_[channel].sound = sound;
}

std::shared_ptr<engine::Sound> SoundManager::getSound(int channel) {
  if (!sInstance) return nullptr;
  auto it = sInstance->channels_.find(channel);
  if (it == sInstance->channels_.end()) return nullptr;
  if (it->second.sound) return it->second.sound;
  // The name is looked up at this moment, so assets may be loaded before or after the channel map
  // is set.
  auto asset = sInstance->assets_.find(it->second.assetName);
  return asset == sInstance->assets_.end() ? nullptr : asset->second;
}

std::shared_ptr<engine::SoundChannel> SoundManager::playChannel(int channel, int loops,
                                                                double volume) {
  if (!sInstance || sMuted) return nullptr;
  auto sound = getSound(channel);
  if (!sound) return nullptr;
  // The channel number doubles as the channel setting of playOne, so on AMBIENT_CHANNEL the
  // ambient volume replaces the one given.
  return playOne(sound, loops, 0, volume, channel);
}

// Empties assets and mappings but keeps the instance, the ambient sound, the mute flag and the
// cooldown times, which reset would clear as well.
void SoundManager::clear() {
  if (!sInstance) return;
  sInstance->assets_.clear();
  sInstance->channels_.clear();
  sInstance->guiClasses_.clear();
  sGuiObjects.clear();
  sAliases.clear();
  sSoundLists.clear();
}

}  // namespace shell
