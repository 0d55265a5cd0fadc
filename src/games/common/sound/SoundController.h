#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/script/ScriptValue.h"
#include "engine/sound/SoundTransform.h"
#include "games/common/sound/CustomSound.h"
#include "games/common/sound/SoundEntry.h"

namespace common {

// A game's sound controller: one CustomSound per music id and per effect id
// of the game's tables, all made by the constructor and kept for the
// controller's life. Ids index `musics` and `sounds`; an id without a sound,
// an index outside a table and -1 read as empty slots, which every operation
// passes over. Volumes are whole numbers 0..100; muting is volume 0.
//
// `Tag` names the game (Tag::kGame, e.g. "Pannik"): scripts read every id as
// "<Game>.<ID>.playing" and "<Game>.<ID>.volume" while the controller lives.
template <class Tag>
class SoundController {
 public:
  using Sound = CustomSound<Tag>;

  SoundController(const SoundController&) = delete;
  SoundController& operator=(const SoundController&) = delete;

  bool isSoundOn = true;
  bool isMusicOn = true;
  double soundVolume = 0.7;
  double musicVolume = 0.7;
  int currentSoundIndex = -1;
  int currentMusicIndex = -1;
  std::vector<std::shared_ptr<Sound>> sounds;
  std::vector<std::shared_ptr<Sound>> musics;
  engine::SoundTransform _soundTransform{0.6, 0};
  engine::SoundTransform _musicTransform{0.6, 0};

  // Builds the music object of `id` from the music table; every music loops.
  void createMusicObject(int id) {
    if (const SoundEntry* e = find(musicTable_, id)) place(musics, *e, true);
  }
  // Builds the effect object of `id`; only rows marked as looping loop.
  void createSoundObject(int id) {
    if (const SoundEntry* e = find(soundTable_, id)) place(sounds, *e, e->loops);
  }

  void stopAllMusics() {
    for (auto& m : musics)
      if (m) m->stopSound();
  }
  void stopAllSoundEffects() {
    for (auto& s : sounds)
      if (s) s->stopSound();
  }
  void stopCurrentMusic() { stopMusic(currentMusicIndex); }
  void stopCurrentSound() { stopSound(currentSoundIndex); }
  void stopSound(int id) {
    if (Sound* s = slot(sounds, id)) s->stopSound();
  }
  // Starts the current music; does not look at isMusicOn.
  void startCurrentMusic() {
    if (Sound* m = slot(musics, currentMusicIndex)) m->playSound(_musicTransform);
  }
  // Stops the current music whatever id is given; it stays the current one.
  void stopMusic(int /*id*/ = -1) {
    if (Sound* m = slot(musics, currentMusicIndex)) m->stopSound();
  }

  // Makes `id` the current music and, while music is on, starts it unless it
  // is the current one and still has a channel.
  void playMusic(int id) {
    if (isMusicOn) {
      if (currentMusicIndex != -1 && currentMusicIndex != id) stopMusic(currentMusicIndex);
      Sound* m = slot(musics, id);
      if (m && id != currentMusicIndex) m->playSound(_musicTransform);
      // A start that gave no channel, or a music stopped since, starts (again).
      if (m && !m->_channel) m->playSound(_musicTransform);
    }
    currentMusicIndex = id;
  }

  // Makes `id` the current effect and, while effects are on, starts it.
  void playSound(int id) {
    currentSoundIndex = id;
    if (!isSoundOn) return;
    if (Sound* s = slot(sounds, id)) s->playSound(_soundTransform);
  }

  void setMusicVolume(int v) {
    v = std::clamp(v, 0, 100);
    musicVolume = v / 100.0;
    _musicTransform.volume = v / 100.0;
    if (Sound* m = slot(musics, currentMusicIndex)) m->setVolume(v);
    if (!isMusicOn) {
      isMusicOn = true;
      startCurrentMusic();
    }
  }

  // Lowers the current music's live volume by a fixed step while it stays at
  // or above `upto` times the music volume. The first argument is unused.
  void reduseMusicVolume(int /*v*/, double upto = 0) {
    Sound* m = slot(musics, currentMusicIndex);
    if (!m || !m->_transform) return;
    const double reduced = 95 * m->_transform->volume;
    if (reduced >= upto * _musicTransform.volume) m->setVolume(reduced);
  }

  void setNormalMusicVolume() {
    if (Sound* m = slot(musics, currentMusicIndex)) m->setVolume(100 * _musicTransform.volume);
  }

  void setSoundVolume(int v) {
    v = std::max(v, 0);
    soundVolume = v / 100.0;
    _soundTransform.volume = v / 100.0;
    isSoundOn = true;
    if (currentSoundIndex == -1) return;
    for (auto& s : sounds)
      if (s) s->setVolume(v);
  }

  void toggleMusic() {
    if (isMusicOn) {
      isMusicOn = false;
      stopCurrentMusic();
    } else {
      isMusicOn = true;
      startCurrentMusic();
    }
  }
  void toggleSound() { isSoundOn = !isSoundOn; }

 protected:
  // Tables of static storage: the game's rows, each id once.
  SoundController(std::span<const SoundEntry> musicTable, std::span<const SoundEntry> soundTable)
      : musicTable_(musicTable), soundTable_(soundTable) {
    for (const SoundEntry& e : musicTable_) createMusicObject(e.id);
    for (const SoundEntry& e : soundTable_) createSoundObject(e.id);
    registerForScripts();
  }

  ~SoundController() { unregisterForScripts(); }

 private:
  static const SoundEntry* find(std::span<const SoundEntry> table, int id) {
    for (const SoundEntry& e : table)
      if (e.id == id) return e.asset ? &e : nullptr;
    return nullptr;
  }

  static void place(std::vector<std::shared_ptr<Sound>>& table, const SoundEntry& e, bool loop) {
    if (e.id < 0) return;
    const auto index = static_cast<std::size_t>(e.id);
    if (table.size() <= index) table.resize(index + 1);
    auto sound = std::make_shared<Sound>(e.asset);
    sound->setCustomVolume(e.customVolume);
    if (loop) sound->setLoop(true);
    table[index] = std::move(sound);
  }

  static Sound* slot(const std::vector<std::shared_ptr<Sound>>& table, int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= table.size()) return nullptr;
    return table[static_cast<std::size_t>(id)].get();
  }

  static std::string key(const SoundEntry& e, const char* field) {
    return std::string(Tag::kGame) + "." + e.name + "." + field;
  }

  void registerForScripts() {
    engine::Runtime* rt = engine::Runtime::currentOrNull();
    if (!rt) return;
    registerTable(rt->sounds(), musicTable_, musics);
    registerTable(rt->sounds(), soundTable_, sounds);
  }

  void registerTable(engine::StateRegistry& registry, std::span<const SoundEntry> rows,
                     const std::vector<std::shared_ptr<Sound>>& table) {
    using Answer = std::optional<engine::ScriptValue>;
    std::weak_ptr<const int> alive = life_;
    for (const SoundEntry& e : rows) {
      const int id = e.id;
      const auto* tablePtr = &table;
      registry.set(key(e, "playing"), [alive, tablePtr, id]() -> Answer {
        if (alive.expired()) return std::nullopt;
        const Sound* s = slot(*tablePtr, id);
        return engine::ScriptValue(s && s->_channel && s->_channel->isPlaying());
      });
      registry.set(key(e, "volume"), [alive, tablePtr, id]() -> Answer {
        if (alive.expired()) return std::nullopt;
        const Sound* s = slot(*tablePtr, id);
        if (!s || !s->_channel) return engine::ScriptValue(0.0);
        return engine::ScriptValue(s->_channel->soundTransform().volume);
      });
    }
  }

  // Removes this controller's keys. A newer controller of the same game may
  // have registered the same keys already (it is built before the old one is
  // let go); its getters still answer, so only keys that no longer answer go.
  void unregisterForScripts() {
    life_.reset();
    engine::Runtime* rt = engine::Runtime::currentOrNull();
    if (!rt) return;
    engine::StateRegistry& registry = rt->sounds();
    for (auto rows : {musicTable_, soundTable_}) {
      for (const SoundEntry& e : rows) {
        for (const char* field : {"playing", "volume"}) {
          const std::string k = key(e, field);
          if (registry.has(k) && !registry.get(k)) registry.remove(k);
        }
      }
    }
  }

  std::span<const SoundEntry> musicTable_;
  std::span<const SoundEntry> soundTable_;
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

}  // namespace common
