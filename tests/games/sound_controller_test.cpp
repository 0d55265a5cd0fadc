// The sound controller's operations over real game tables: current ids,
// music that is not restarted, muting by volume, empty slots, the on flags,
// the script keys, and two games' controllers side by side.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "engine/runtime/Runtime.h"
#include "engine/sound/SoundMixer.h"
#include "games/crumpla/sound/SoundController_Crumpla.h"
#include "games/haybell/sound/SoundController_Haybell.h"
#include "games/pannik/sound/SoundController_Pannik.h"
#include "games/whiskit/sound/SoundController_Whiskit.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"
#include "support/Headless.h"

namespace {

using PannikSounds = pannik::SoundController_Pannik;
using CrumplaSounds = crumpla::SoundController_Crumpla;

// Checks the controllers by playing ids from their tables and then looking at three places: the
// controller's current ids and transforms, the slot's _channel, and the mixer's list of channels.
// A controller is built after a Runtime, whose mixer receives what it plays and whose ticks move
// positions on. The volume heard on a channel is the controller's level times the sound's own
// factor, which is where the expected numbers come from. Channels are often held in locals,
// because stopping a sound clears the slot's pointer while the test still has to see that the old
// channel fell silent.
int playingCount(engine::Runtime& rt) {
  int n = 0;
  for (auto& c : rt.sound().channels()) n += c.playing ? 1 : 0;
  return n;
}

// Returns a reference to the slot itself, so a caller that keeps it sees later changes to the
// slot. It makes no range check: the id must lie inside the table, and an empty slot comes back as
// a null pointer.
template <class Table>
auto& at(Table& table, int id) {
  return table[static_cast<std::size_t>(id)];
}

TEST(SoundController, NewControllerStartsEmptyHandedAndIdleOperationsDoNothing) {
  engine::Runtime rt(support::quietOptions());
  PannikSounds c;
  EXPECT_EQ(c.currentMusicIndex, -1);
  EXPECT_EQ(c.currentSoundIndex, -1);
  EXPECT_TRUE(c.isMusicOn);
  EXPECT_TRUE(c.isSoundOn);
  // The level applied to playback starts at 0.6 while the stored musicVolume and soundVolume start
  // at 0.7. setMusicVolume later gives both music values the same number.
  EXPECT_DOUBLE_EQ(c._musicTransform.volume, 0.6);
  EXPECT_DOUBLE_EQ(c._soundTransform.volume, 0.6);
  EXPECT_DOUBLE_EQ(c.musicVolume, 0.7);
  EXPECT_DOUBLE_EQ(c.soundVolume, 0.7);
  // The current ids are still -1, so none of these calls may use them as a table index.
  c.stopMusic();
  c.stopCurrentMusic();
  c.stopCurrentSound();
  c.startCurrentMusic();
  c.setNormalMusicVolume();
  c.reduseMusicVolume(5);
  EXPECT_TRUE(rt.sound().channels().empty());
}

TEST(SoundController, CurrentMusicAskedForAgainIsNeitherRestartedNorReleveled) {
  engine::Runtime rt(support::quietOptions());
  PannikSounds c;
  c.playMusic(PannikSounds::MUSIC_WELCOME);
  // Moves the position off zero, so that a restart would show in the comparison below.
  rt.ticks(4);
  auto channel = at(c.musics, PannikSounds::MUSIC_WELCOME)->_channel;
  const double pos = channel->position();
  c._musicTransform.volume = 1;  // a volume the second call must not apply
  c.playMusic(PannikSounds::MUSIC_WELCOME);
  EXPECT_EQ(at(c.musics, PannikSounds::MUSIC_WELCOME)->_channel, channel);
  EXPECT_DOUBLE_EQ(channel->position(), pos);
  // Default level 0.6 x the track's factor 0.5 = 0.3. Had the second call applied the new level 1,
  // this would read 0.5.
  EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0.3);
  EXPECT_EQ(rt.sound().channels().size(), 1u);
}

TEST(SoundController, NewMusicStopsTheCurrentOne) {
  engine::Runtime rt(support::quietOptions());
  PannikSounds c;
  c.playMusic(PannikSounds::MUSIC_WELCOME);
  auto welcome = at(c.musics, PannikSounds::MUSIC_WELCOME)->_channel;
  c.playMusic(PannikSounds::MUSIC_INGAME1);
  EXPECT_FALSE(welcome->isPlaying());
  EXPECT_FALSE(at(c.musics, PannikSounds::MUSIC_WELCOME)->_channel);
  EXPECT_EQ(c.currentMusicIndex, PannikSounds::MUSIC_INGAME1);
  EXPECT_TRUE(at(c.musics, PannikSounds::MUSIC_INGAME1)->_channel->isPlaying());
  EXPECT_EQ(playingCount(rt), 1);
}

TEST(SoundController, StopMusicStopsTheCurrentMusicWhateverIdItIsGiven) {
  engine::Runtime rt(support::quietOptions());
  CrumplaSounds c;
  c.playMusic(CrumplaSounds::MUSIC_YOUWIN);
  rt.ticks(3);
  auto& win = at(c.musics, CrumplaSounds::MUSIC_YOUWIN);
  auto first = win->_channel;
  // The id names a track that is not playing, yet the current one stops. The current id stays, but
  // its channel is gone, so the next playMusic with that same id starts afresh at position 0
  // instead of being skipped as already playing.
  c.stopMusic(CrumplaSounds::MUSIC_GAMEOVER);
  EXPECT_FALSE(first->isPlaying());
  EXPECT_EQ(c.currentMusicIndex, CrumplaSounds::MUSIC_YOUWIN);
  c.playMusic(CrumplaSounds::MUSIC_YOUWIN);
  ASSERT_TRUE(win->_channel);
  EXPECT_NE(win->_channel, first);
  EXPECT_EQ(win->_channel->position(), 0);

  // The same after every music was stopped.
  rt.ticks(3);
  c.stopAllMusics();
  c.playMusic(CrumplaSounds::MUSIC_YOUWIN);
  EXPECT_TRUE(win->_channel && win->_channel->isPlaying());
}

TEST(SoundController, MusicVolumeMutesWithoutStoppingAndIsClampedToItsScale) {
  engine::Runtime rt(support::quietOptions());
  PannikSounds c;
  c.playMusic(PannikSounds::MUSIC_INGAME2);
  auto channel = at(c.musics, PannikSounds::MUSIC_INGAME2)->_channel;
  rt.ticks(2);
  // Level 0 leaves the channel running, so raising the level again continues the same channel from
  // where it has got to.
  c.setMusicVolume(0);
  EXPECT_TRUE(channel->isPlaying());
  EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0);
  rt.ticks(2);
  c.setMusicVolume(80);
  EXPECT_EQ(at(c.musics, PannikSounds::MUSIC_INGAME2)->_channel, channel);
  EXPECT_GT(channel->position(), 0);
  EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0.4);  // 0.8 x factor 0.5

  struct Case {
    int given;
    double transform;
  };
  // Music levels are given as percentages and held to 0 to 100: 120 becomes 1.0, -3 becomes 0.0,
  // and 45 passes through as 0.45.
  for (Case k : {Case{120, 1.0}, Case{-3, 0.0}, Case{45, 0.45}}) {
    c.setMusicVolume(k.given);
    EXPECT_DOUBLE_EQ(c._musicTransform.volume, k.transform) << k.given;
    EXPECT_DOUBLE_EQ(c.musicVolume, k.transform) << k.given;
  }
}

TEST(SoundController, EffectsVolumeReachesSoundingEffectsOnlyOnceAnEffectWasPlayed) {
  engine::Runtime rt(support::quietOptions());
  PannikSounds c;
  // Nothing sounds yet, so only the stored transform changes; the clap then starts with that 0.
  c.setSoundVolume(0);
  EXPECT_DOUBLE_EQ(c._soundTransform.volume, 0);
  c.playSound(PannikSounds::SOUND_CLAP);
  auto& clap = at(c.sounds, PannikSounds::SOUND_CLAP);
  EXPECT_DOUBLE_EQ(clap->_channel->soundTransform().volume, 0);
  c.playSound(PannikSounds::SOUND_UGLY);
  c.setSoundVolume(100);
  // The level is now 1.0, so the channels show the bare factors, 2 for the clap and 4 for
  // SOUND_UGLY. The clap is no longer the current effect and is still reached.
  EXPECT_DOUBLE_EQ(clap->_channel->soundTransform().volume, 2);
  EXPECT_DOUBLE_EQ(at(c.sounds, PannikSounds::SOUND_UGLY)->_channel->soundTransform().volume, 4);
  // The upper end is not clamped for effects.
  c.setSoundVolume(150);
  EXPECT_DOUBLE_EQ(c._soundTransform.volume, 1.5);
}

TEST(SoundController, PlaySoundNeverStopsAnotherEffectAndStopSoundKeepsTheCurrentId) {
  engine::Runtime rt(support::quietOptions());
  whiskit::SoundController_Whiskit c;
  using W = whiskit::SoundController_Whiskit;
  c.playSound(W::SOUND_LAUGH);
  c.playSound(W::SOUND_WELLAUGH);
  rt.ticks(3);
  auto loop = at(c.sounds, W::SOUND_LAUGH)->_channel;
  auto once = at(c.sounds, W::SOUND_WELLAUGH)->_channel;
  c.playSound(W::SOUND_LAUGH);
  c.playSound(W::SOUND_WELLAUGH);
  // Playing again keeps the channel of a looping effect but gives a one-shot a new one.
  EXPECT_EQ(at(c.sounds, W::SOUND_LAUGH)->_channel, loop);
  EXPECT_NE(at(c.sounds, W::SOUND_WELLAUGH)->_channel, once);
  // Stops by id and leaves currentSoundIndex alone: it still names SOUND_WELLAUGH, the last effect
  // played, so stopCurrentSound below ends that one.
  c.stopSound(W::SOUND_LAUGH);
  EXPECT_FALSE(loop->isPlaying());
  EXPECT_TRUE(at(c.sounds, W::SOUND_WELLAUGH)->_channel->isPlaying());
  EXPECT_EQ(c.currentSoundIndex, W::SOUND_WELLAUGH);
  c.stopCurrentSound();
  EXPECT_FALSE(at(c.sounds, W::SOUND_WELLAUGH)->_channel);
  EXPECT_EQ(c.currentSoundIndex, W::SOUND_WELLAUGH);
}

TEST(SoundController, EmptySlotsAreRecordedButPlayNothing) {
  engine::Runtime rt(support::quietOptions());
  whiskit::SoundController_Whiskit w;
  // SOUND_CRY is an empty slot. It still becomes the current id, so stopCurrentSound then meets a
  // slot without a sound and has to pass over it.
  w.playSound(whiskit::SoundController_Whiskit::SOUND_CRY);
  EXPECT_EQ(w.currentSoundIndex, whiskit::SoundController_Whiskit::SOUND_CRY);
  w.stopCurrentSound();
  // One id past the end of the table and one below its start: both are ignored.
  w.playSound(999);
  w.stopSound(-1);
  EXPECT_TRUE(rt.sound().channels().empty());

  CrumplaSounds c;
  c.playMusic(CrumplaSounds::MUSIC_WELCOME);
  auto welcome = at(c.musics, CrumplaSounds::MUSIC_WELCOME)->_channel;
  c.playMusic(CrumplaSounds::MUSIC_INGAME5);  // no sound: still stops the previous one
  EXPECT_FALSE(welcome->isPlaying());
  EXPECT_EQ(c.currentMusicIndex, CrumplaSounds::MUSIC_INGAME5);
  // The current id is now 7 in a music table of seven slots, one past the end, so both calls must
  // check the range before they touch the table. The level is stored all the same.
  c.setMusicVolume(50);
  c.startCurrentMusic();
  EXPECT_DOUBLE_EQ(c._musicTransform.volume, 0.5);

  haybell::SoundController_Haybell h;
  // Id 4 is left out because it is Haybell's empty music slot.
  for (int id : {0, 1, 2, 3, 5, 6}) {
    h.playMusic(id);
    h.stopAllMusics();
    for (auto& m : h.musics)
      if (m) {
        EXPECT_FALSE(m->_channel) << id;
      }
  }
  EXPECT_EQ(playingCount(rt), 0);
}

TEST(SoundController, OffFlagsRecordIdsAndVolumeCallsTurnThemBackOn) {
  engine::Runtime rt(support::quietOptions());
  PannikSounds c;
  c.playMusic(PannikSounds::MUSIC_WELCOME);
  c.toggleMusic();
  EXPECT_FALSE(c.isMusicOn);
  EXPECT_FALSE(at(c.musics, PannikSounds::MUSIC_WELCOME)->_channel);
  // While music is off, playMusic only records the id, so the track started later is this one and
  // not MUSIC_WELCOME.
  c.playMusic(PannikSounds::MUSIC_INGAME3);
  EXPECT_EQ(c.currentMusicIndex, PannikSounds::MUSIC_INGAME3);
  EXPECT_EQ(playingCount(rt), 0);
  // Besides setting the level, this turns music on and starts the recorded track at 0.8 x factor
  // 0.5 = 0.4.
  c.setMusicVolume(80);
  EXPECT_TRUE(c.isMusicOn);
  auto& track = at(c.musics, PannikSounds::MUSIC_INGAME3);
  ASSERT_TRUE(track->_channel);
  EXPECT_DOUBLE_EQ(track->_channel->soundTransform().volume, 0.4);

  c.toggleSound();
  c.playSound(PannikSounds::SOUND_CLICK);
  EXPECT_EQ(c.currentSoundIndex, PannikSounds::SOUND_CLICK);
  EXPECT_FALSE(at(c.sounds, PannikSounds::SOUND_CLICK)->_channel);
  c.setSoundVolume(50);
  EXPECT_TRUE(c.isSoundOn);
  c.playSound(PannikSounds::SOUND_CLICK);
  EXPECT_DOUBLE_EQ(at(c.sounds, PannikSounds::SOUND_CLICK)->_channel->soundTransform().volume, 1);
}

TEST(SoundController, ZorboTracksReleveledBySlotChangeOnlyWhilePlaying) {
  engine::Runtime rt(support::quietOptions());
  zorbo::SoundController_Zorbo c;
  // Slot 5 is MUSIC_LEVEL1.
  auto& level1 = c.musics[5];
  level1->setVolume(10);
  EXPECT_FALSE(level1->_channel);
  c.setMusicVolume(60);
  c.playMusic(zorbo::SoundController_Zorbo::MUSIC_LEVEL1);
  // 0.6 x the track's factor 0.7 = 0.42. The slot's own setVolume(10) then gives 0.1 x 0.7 = 0.07
  // on this channel and leaves the controller's level at 0.6.
  EXPECT_DOUBLE_EQ(level1->_channel->soundTransform().volume, 0.42);
  level1->setVolume(10);
  EXPECT_DOUBLE_EQ(level1->_channel->soundTransform().volume, 0.07);
  EXPECT_DOUBLE_EQ(c._musicTransform.volume, 0.6);
}

TEST(SoundController, ScriptKeysFollowTheLiveControllerOfEachGame) {
  engine::Runtime rt(support::quietOptions());
  auto& keys = rt.sounds();
  // Held by pointer so that the test decides when each controller is destroyed.
  auto pannikOld = std::make_unique<PannikSounds>();
  haybell::SoundController_Haybell haybell;
  pannikOld->playSound(PannikSounds::SOUND_CLAP);
  EXPECT_TRUE(keys.get("Pannik.SOUND_CLAP.playing")->truth());
  // Default level 0.6 x factor 2 = 1.2.
  EXPECT_DOUBLE_EQ(keys.get("Pannik.SOUND_CLAP.volume")->number(), 1.2);
  EXPECT_FALSE(keys.get("Haybell.SOUND_CLAP.playing")->truth());
  EXPECT_TRUE(keys.has("Pannik.MUSIC_GAMEOVER.volume"));

  // A successor is built before the old controller goes: its keys stay.
  auto pannikNew = std::make_unique<PannikSounds>();
  // Old and new controller use the same key names, so the old one's destruction must not remove
  // keys that now belong to the new one. The key reads false afterwards because the new controller
  // has played nothing.
  pannikOld.reset();
  ASSERT_TRUE(keys.get("Pannik.SOUND_CLAP.playing"));
  EXPECT_FALSE(keys.get("Pannik.SOUND_CLAP.playing")->truth());
  pannikNew.reset();
  EXPECT_FALSE(keys.has("Pannik.SOUND_CLAP.playing"));
  EXPECT_TRUE(keys.has("Haybell.SOUND_CLAP.playing"));
}

TEST(SoundController, TwoGamesKeepApartInOneProgram) {
  static_assert(!std::is_same_v<pannik::CustomSound, haybell::CustomSound>);
  engine::Runtime rt(support::quietOptions());
  PannikSounds p;
  haybell::SoundController_Haybell h;
  p.playMusic(PannikSounds::MUSIC_WELCOME);
  h.playMusic(haybell::SoundController_Haybell::MUSIC_WELCOME);
  // Mutes Pannik only. Its channel keeps running at 0, which is why two channels still count as
  // playing.
  p.setMusicVolume(0);
  EXPECT_TRUE(at(h.musics, 0)->_channel->isPlaying());
  EXPECT_DOUBLE_EQ(at(h.musics, 0)->_channel->soundTransform().volume, 0.6);
  EXPECT_DOUBLE_EQ(at(p.musics, 0)->_channel->soundTransform().volume, 0);
  EXPECT_EQ(playingCount(rt), 2);
}

}  // namespace
