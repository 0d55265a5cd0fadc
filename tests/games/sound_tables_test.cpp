// The six games' sound tables: slot layout, loop counts and sampled rows
// (asset, custom volume factor as heard at volume 100, loop flag).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "games/crumpla/sound/SoundController_Crumpla.h"
#include "games/haybell/sound/SoundController_Haybell.h"
#include "games/pannik/sound/SoundController_Pannik.h"
#include "games/posyla/sound/SoundController_Posyla.h"
#include "games/whiskit/sound/SoundController_Whiskit.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"
#include "support/Headless.h"

namespace {

// Compares each game's table with expected values written out by hand. A test passes a layout and
// some sample rows to checkTable, which builds the controller in a fresh Runtime, compares the
// slots, then plays the rows one after another and reads asset and volume from the channel that
// results. Ids are positions in the tables, so the static_asserts pin some of them at compile
// time, mostly beside gaps or at a table's end, where a shifted entry would show.
struct Row {
  bool music;
  int id;
  const char* asset;
  double factor;
  bool loops;
};

// Expected shape of one controller's two tables. The slot counts include the empty slots, and the
// two sets list the ids of those.
struct Layout {
  std::size_t musicSlots;
  std::set<int> emptyMusic;
  std::size_t soundSlots;
  std::set<int> emptySounds;
  int loopingEffects;
};

// Collects the ids whose slot holds no sound. Ids past the end of the table are not reported, so a
// constant beyond it does not appear here.
template <class Table>
std::set<int> emptySlots(const Table& table) {
  std::set<int> out;
  for (std::size_t i = 0; i < table.size(); ++i)
    if (!table[i]) out.insert(static_cast<int>(i));
  return out;
}

// Must return void, because the ASSERT macros leave the function with a plain return. A row that
// fails one therefore ends the check, and the rows after it are not played.
template <class Controller>
void checkTable(const Layout& layout, const std::vector<Row>& rows) {
  engine::Runtime rt(support::quietOptions());
  Controller c;
  EXPECT_EQ(c.musics.size(), layout.musicSlots);
  EXPECT_EQ(emptySlots(c.musics), layout.emptyMusic);
  EXPECT_EQ(c.sounds.size(), layout.soundSlots);
  EXPECT_EQ(emptySlots(c.sounds), layout.emptySounds);
  for (auto& m : c.musics)
    if (m) {
      EXPECT_TRUE(m->isLooping) << m->assetName();
    }
  EXPECT_EQ(
      std::count_if(c.sounds.begin(), c.sounds.end(), [](auto& s) { return s && s->isLooping; }),
      layout.loopingEffects);

  // Level 100 is a transform of 1.0, so each channel's volume equals the factor itself, even far
  // above 1: Haybell's SOUND_MUDR reads 17.
  c.setMusicVolume(100);
  c.setSoundVolume(100);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.asset);
    auto& table = r.music ? c.musics : c.sounds;
    // Has to come before the indexing below, which makes no range check of its own.
    ASSERT_LT(static_cast<std::size_t>(r.id), table.size());
    auto& sound = table[static_cast<std::size_t>(r.id)];
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->assetName(), r.asset);
    EXPECT_EQ(sound->isLooping, r.loops);
    if (r.music)
      c.playMusic(r.id);
    else
      c.playSound(r.id);
    ASSERT_TRUE(sound->_channel);
    // Asks the channel as well as the slot, so the sound that really started is the one the row
    // names.
    EXPECT_EQ(sound->_channel->assetName(), r.asset);
    EXPECT_DOUBLE_EQ(sound->_channel->soundTransform().volume, r.factor);
  }
}

TEST(SoundTables, Zorbo) {
  using C = zorbo::SoundController_Zorbo;
  // Eleven single gaps plus the 26 ids from 175 to 200 make 37 empty slots out of 221.
  std::set<int> empty{13, 14, 20, 21, 22, 23, 25, 45, 46, 47, 48};
  for (int v = 175; v <= 200; ++v) empty.insert(v);
  checkTable<C>({12, {}, 221, empty, 17},
                {{true, C::MUSIC_LEVEL1_SCR2, "BGL1Scr2_Zorbo", 0.2, true},
                 {true, C::MUSIC_LEVEL1, "BGL1_Zorbo", 0.7, true},
                 {true, C::MUSIC_LIVINGROOM, "BGTv_Zorbo", 0.5, true},
                 {false, C::SOUND_OK, "OkSound_Zorbo", 1.5, false},
                 {false, C::SOUND_SHOWER, "showerSound_Zorbo", 0.5, true},
                 {false, C::SOUND_TOVI_BELONGPLANET, "Tovi_BelongToPlanet", 1, false},
                 {false, C::SOUND_SWITCH, "SwitchSound", 1.5, false},
                 {false, C::SOUND_TRYING, "ToviTrySound_Zorbo", 1, false}});
  static_assert(C::MUSIC_LEVEL1 == 5 && C::MUSIC_LIVINGROOM == 11);
  // SOUND_BIRD names an empty slot, SOUND_REPORTER is the first id after the long gap, and
  // SOUND_TRYING is the last slot of 221.
  static_assert(C::SOUND_BIRD == 25 && C::SOUND_REPORTER == 201 && C::SOUND_TRYING == 220);
}

TEST(SoundTables, Haybell) {
  using C = haybell::SoundController_Haybell;
  // The arguments run in Layout's order: 7 music slots with 4 empty, 45 effect slots with 34
  // empty, 11 looping effects.
  checkTable<C>({7, {4}, 45, {34}, 11}, {{true, C::MUSIC_INGAME1, "IngameSound1", 0.8, true},
                                         {true, C::MUSIC_YOUWIN, "WinSound", 1, true},
                                         {true, C::MUSIC_GAMEOVER, "LoseSound", 1, true},
                                         {false, C::SOUND_MUDR, "MudRemove", 17, true},
                                         {false, C::SOUND_MILK, "MilkSound", 9, true},
                                         {false, C::SOUND_EAT1, "EatSound1", 2, false},
                                         {false, C::SOUND_DOLLMILK, "DollDrink", 2, true}});
  // MUSIC_YOUWIN and SOUND_EAT1 come right after the empty slots 4 and 34. Closing either gap
  // would move the sounds behind it away from their ids.
  static_assert(C::MUSIC_YOUWIN == 5 && C::MUSIC_GAMEOVER == 6 && C::SOUND_EAT1 == 35);
}

TEST(SoundTables, Pannik) {
  using C = pannik::SoundController_Pannik;
  // Both sets are empty: each of Pannik's 7 music and 22 effect slots must hold a sound.
  checkTable<C>({7, {}, 22, {}, 9}, {{true, C::MUSIC_WELCOME, "WelcomeSound", 0.5, true},
                                     {true, C::MUSIC_INGAME4, "IngameSound4", 0.5, true},
                                     {false, C::SOUND_UGLY, "UglySound", 4, false},
                                     {false, C::SOUND_DRINK, "MilkSound", 3, true},
                                     {false, C::SOUND_LAUGH, "LaughSound", 2, false},
                                     {false, C::SOUND_SOB, "sobbingSound", 2, true},
                                     {false, C::SOUND_RABBIT, "RabbitSound", 2, false}});
}

TEST(SoundTables, Whiskit) {
  using C = whiskit::SoundController_Whiskit;
  // SOUND_LAUGH and SOUND_WELLAUGH share asset and factor and differ only in the loop flag, so
  // swapping the two ids would change whether the laugh repeats.
  checkTable<C>({7, {}, 87, {2, 3}, 9},
                {{true, C::MUSIC_INGAME1, "IngameSound1_Whiskit", 0.4, true},
                 {true, C::MUSIC_INGAME4, "IngameSound4_Whiskit", 0.5, true},
                 {false, C::SOUND_LAUGH, "LaughSound_Whiskit", 0.8, true},
                 {false, C::SOUND_WELLAUGH, "LaughSound_Whiskit", 0.8, false},
                 {false, C::SOUND_HIGHLIGHT1, "HighlightSound_Whiskit", 1, false},
                 {false, C::SOUND_CLOCK, "ClockSound_Whiskit", 3, true},
                 {false, C::SOUND_STAR3, "Star3_Whiskit", 1, false}});
  // SOUND_CRY is one of the two empty slots, and MUSIC_INGAME4 is the last of the seven music
  // slots.
  static_assert(C::MUSIC_INGAME4 == 6 && C::SOUND_CRY == 2 && C::SOUND_LAUGH == 4);
}

TEST(SoundTables, Posyla) {
  using C = posyla::SoundController_Posyla;
  checkTable<C>({7, {}, 54, {48}, 16}, {{true, C::MUSIC_GAMEOVER, "LoseSound", 1, true},
                                        {false, C::SOUND_DRAWER, "drawerSound", 5, false},
                                        {false, C::SOUND_BEAT, "BeatngSound", 0.6, true},
                                        {false, C::SOUND_CHAIR, "HorseSound", 1, true},
                                        {false, C::SOUND_COIN1, "CoinDrop", 3, false},
                                        {false, C::SOUND_STATUE, "StatueSound", 2, false}});
  // The id exists although its slot, 48, is the empty one in the layout above.
  static_assert(C::SOUND_MOMOK == 48);
}

TEST(SoundTables, Crumpla) {
  using C = crumpla::SoundController_Crumpla;
  // MUSIC_INGAME5 (7) has no sound: the music table ends before it.
  checkTable<C>({7, {}, 70, {3, 7, 60, 61, 62, 63, 64, 65}, 15},
                {{true, C::MUSIC_WELCOME, "WelcomeSound_Crumpla", 0.5, true},
                 {true, C::MUSIC_INGAME4, "IngameSound4_Crumpla", 0.3, true},
                 {false, C::SOUND_CLICK, "ClickSound_Crumpla", 2, false},
                 {false, C::SOUND_JUMP, "JumpSound_Crumpla", 0.6, false},
                 {false, C::SOUND_BOIL, "WaterBoil_Crumpla", 0.8, true},
                 {false, C::SOUND_WELLAUGH, "LaughSound_Crumpla", 0.8, false},
                 {false, C::SOUND_FRNDTHANKS, "FriendThanks_Crumpla", 1, false}});
  // MUSIC_INGAME5 equals the number of music slots, so it lies one past the last valid index.
  // SOUND_NO and SOUND_JASLAUGH lie inside the effects table but name empty slots.
  static_assert(C::MUSIC_INGAME5 == 7 && C::SOUND_NO == 7 && C::SOUND_JASLAUGH == 65);
}

}  // namespace
