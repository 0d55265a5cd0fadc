// The music and effects toggles: frames that mirror the document class's
// flags, muting by volume 0 and back without restarting, per-game on-volumes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/code/Domain.h"
#include "engine/code/ModuleApi.h"
#include "engine/code/ModuleLoader.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "games/crumpla/Crumpla.h"
#include "games/crumpla/sound/SoundController_Crumpla.h"
#include "games/crumpla/sound/SoundRegistration.h"
#include "games/crumpla/sound/SoundSymbol1_Crumpla.h"
#include "games/crumpla/sound/SoundSymbol_Crumpla.h"
#include "games/haybell/Haybell.h"
#include "games/haybell/sound/SoundController_Haybell.h"
#include "games/haybell/sound/SoundRegistration.h"
#include "games/haybell/sound/SoundSymbol1_Haybell.h"
#include "games/haybell/sound/SoundSymbol_Haybell.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/sound/SoundRegistration.h"
#include "games/pannik/sound/SoundSymbol.h"
#include "games/pannik/sound/SoundSymbol1.h"
#include "games/posyla/Posyla.h"
#include "games/posyla/sound/SoundController_Posyla.h"
#include "games/posyla/sound/SoundRegistration.h"
#include "games/posyla/sound/SoundSymbol1_Posyla.h"
#include "games/posyla/sound/SoundSymbol_Posyla.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/sound/SoundController_Whiskit.h"
#include "games/whiskit/sound/SoundRegistration.h"
#include "games/whiskit/sound/SoundSymbol1_Whiskit.h"
#include "games/whiskit/sound/SoundSymbol_Whiskit.h"
#include "games/zorbo/Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"
#include "games/zorbo/sound/SoundRegistration.h"
#include "games/zorbo/sound/SoundSymbol1_Zorbo.h"
#include "games/zorbo/sound/SoundSymbol_Zorbo.h"
#include "support/Headless.h"

namespace {

// The first of the two paths that opens wins, so library/sound.json hides sound/sound.json when a
// game has both. With neither, the failure is recorded without ending the test, and the caller
// goes on with an empty text.
std::string readToggleLibrary(const std::string& folder) {
  const std::filesystem::path game = std::filesystem::path(TOVI_SOURCE_DIR) / "src/games" / folder;
  for (const char* at : {"library/sound.json", "sound/sound.json"}) {
    std::ifstream in(game / at);
    if (!in) continue;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  ADD_FAILURE() << "no toggle library for " << folder;
  return {};
}

// A game's class-wide sound state, set up fresh and put back afterwards.
template <class Doc, class Controller>
struct GameSound {
  // The flags and the controller are static members of the game's document class, so state left by
  // one test would reach the next. Construct this before building a toggle: the toggles read the
  // flags as they are built, and this constructor clears them.
  GameSound() {
    Doc::musicOff = false;
    Doc::soundOff = false;
    Doc::soundController = std::make_shared<Controller>();
  }
  // As a local of the test body this is destroyed before the fixture's runtime. A toggle still on
  // the stage therefore outlives the controller, so nothing should tick or tap after this point.
  ~GameSound() {
    Doc::soundController.reset();
    Doc::musicOff = false;
    Doc::soundOff = false;
  }
  // A copy would reset the shared controller and flags on its own destruction, while the first
  // object was still using them.
  GameSound(const GameSound&) = delete;
  GameSound& operator=(const GameSound&) = delete;
  // The reference is good for as long as this object lives, since the destructor drops the static
  // pointer that it is read through.
  Controller& controller() { return *Doc::soundController; }
};

class Toggles : public ::testing::Test {
 protected:
  // One runtime, and so one stage, serves a whole test. Toggles built one after another share that
  // stage until they are removed from it.
  engine::Runtime rt{support::quietOptions()};

  // Makes a toggle the way a game would load it: the game's classes and its sound library go into
  // a new registrar, which is installed in a new domain under the root. Two calls for one game
  // thus give separate domains, but both toggles still work on the same static flags and
  // controller. The result may be null, so callers assert on it before use.
  template <class Toggle>
  std::shared_ptr<Toggle> build(const std::string& folder,
                                void (*registerSound)(engine::ModuleRegistrar&),
                                const std::string& className, double x = 100) {
    engine::ModuleRegistrar r;
    registerSound(r);
    r.addLibrary("sound.json", readToggleLibrary(folder));
    auto install = engine::installModule(r, engine::LoaderContext::childOf(rt.rootDomain()));
    // An expectation does not stop the function, which is why the missing domain still needs its
    // own check below.
    EXPECT_EQ(install.error, "");
    if (!install.domain) return nullptr;
    auto toggle = install.domain->create<Toggle>(className);
    if (toggle) {
      // With the default x of 100 and y of 100, the 60 x 60 button covers 100 to 160 both ways,
      // and its middle is the (130, 130) that tapButton uses. An x of 300 moves that middle to
      // (330, 130).
      toggle->setX(x);
      toggle->setY(100);
      rt.stage().addChild(toggle);
    }
    return toggle;
  }

  // A press and release over a child button (buttons are 60 x 60 at the
  // toggle's origin; the extra s1/s2 of an effects toggle stand beside them).
  void tapButton() { tapAt(130, 130); }
  // Takes stage coordinates. The move comes first so that the pointer is already over the target
  // when the press arrives.
  void tapAt(double x, double y) {
    rt.pointer().move(x, y);
    rt.pointer().down(x, y);
    rt.pointer().up(x, y);
  }
};

TEST_F(Toggles, MusicOffIsSilenceAndOnBringsTheSameTrackBack) {
  GameSound<pannik::Pannik, pannik::SoundController_Pannik> game;
  auto& c = game.controller();
  c.playMusic(pannik::SoundController_Pannik::MUSIC_WELCOME);
  // Kept so that the checks after the tap look at the very channel that was playing before it.
  auto channel = c.musics[0]->_channel;
  auto toggle = build<pannik::SoundSymbol>("pannik", pannik::registerSoundClasses, "SoundSymbol");
  ASSERT_TRUE(toggle);
  EXPECT_EQ(toggle->currentFrame(), 1);
  EXPECT_FALSE(toggle->isPlaying());
  EXPECT_TRUE(toggle->buttonMode());

  tapButton();  // s1
  EXPECT_EQ(toggle->currentFrame(), 2);
  EXPECT_TRUE(pannik::Pannik::musicOff);
  EXPECT_DOUBLE_EQ(c._musicTransform.volume, 0);
  // Off means volume 0 on a channel that keeps running; stopping it would lose the place in the
  // track.
  EXPECT_TRUE(channel->isPlaying());
  EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0);
  // The ticks let the track advance, so a position above 0 shows that it moves on while silent.
  rt.ticks(3);
  const double pos = channel->position();
  EXPECT_GT(pos, 0);
  // A track started while music is off starts silent.
  c.playMusic(pannik::SoundController_Pannik::MUSIC_INGAME1);
  EXPECT_DOUBLE_EQ(c.musics[1]->_channel->soundTransform().volume, 0);
  c.playMusic(pannik::SoundController_Pannik::MUSIC_WELCOME);
  // Playing the welcome track again may give it another channel, so the handle is read afresh
  // before the tap that the comparison below spans.
  channel = c.musics[0]->_channel;

  tapButton();  // s2
  EXPECT_EQ(toggle->currentFrame(), 1);
  EXPECT_FALSE(pannik::Pannik::musicOff);
  // The same channel object before and after the tap means that the track was turned up again, not
  // started anew.
  EXPECT_EQ(c.musics[0]->_channel, channel);
  EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0.5);  // 100 x factor 0.5
  rt.ticks(1);
  EXPECT_TRUE(channel->isPlaying());
}

TEST_F(Toggles, EffectsToggleIgnoresItsMusicNamedChildrenAndStopsAnsweringAfterRemove) {
  GameSound<pannik::Pannik, pannik::SoundController_Pannik> game;
  auto& c = game.controller();
  auto toggle = build<pannik::SoundSymbol1>("pannik", pannik::registerSoundClasses, "SoundSymbol1");
  ASSERT_TRUE(toggle);
  // In the toggle's own coordinates this is (76, 12), outside the button's 60 x 60, so the tap
  // reaches the child beside it.
  tapAt(176, 112);  // the spare s1
  EXPECT_EQ(toggle->currentFrame(), 1);
  EXPECT_FALSE(pannik::Pannik::soundOff);
  // Switching Pannik's effects on sets 1.0, so a volume still at 0.6 shows that neither building
  // the toggle nor this tap applied one.
  EXPECT_DOUBLE_EQ(c._soundTransform.volume, 0.6);

  tapButton();  // s3
  EXPECT_EQ(toggle->currentFrame(), 2);
  EXPECT_TRUE(pannik::Pannik::soundOff);
  EXPECT_DOUBLE_EQ(c._soundTransform.volume, 0);
  // The second call checks that removing twice does no harm. The test holds its own pointer, so
  // the toggle's frame can still be read afterwards.
  toggle->remove();
  toggle->remove();
  tapButton();  // s4, unheard
  // Had the toggle still been listening, this tap would have brought back frame 1 and cleared the
  // flag.
  EXPECT_EQ(toggle->currentFrame(), 2);
  EXPECT_TRUE(pannik::Pannik::soundOff);
}

TEST_F(Toggles, ToggleBuiltWhileItsFlagIsSetShowsOffAtOnce) {
  GameSound<pannik::Pannik, pannik::SoundController_Pannik> game;
  // Must follow the construction of `game`, which clears the flag, and come before the build,
  // which reads it.
  pannik::Pannik::musicOff = true;
  auto toggle = build<pannik::SoundSymbol>("pannik", pannik::registerSoundClasses, "SoundSymbol");
  ASSERT_TRUE(toggle);
  EXPECT_EQ(toggle->currentFrame(), 2);
  // Pannik's toggle takes its frame from the flag but leaves the controller's volume alone until a
  // tap, unlike the Crumpla toggles tested further down.
  EXPECT_DOUBLE_EQ(game.controller()._musicTransform.volume, 0.6);  // nothing applied
  tapButton();                                                      // s2
  EXPECT_DOUBLE_EQ(game.controller()._musicTransform.volume, 1.0);
}

TEST_F(Toggles, OnVolumesOfEachGame) {
  // The controller's two transform volumes expected once both toggles have been switched off and
  // on again.
  struct Case {
    const char* name;
    double music;
    double effects;
  };
  // Generic because the controller and toggle types differ from game to game. A failed assertion
  // leaves just this lambda, so the games after it are still tried.
  auto check = [&](auto& game, auto music, auto effects, const Case& k) {
    SCOPED_TRACE(k.name);
    ASSERT_TRUE(music && effects);
    tapButton();      // s1 on the music toggle
    tapAt(330, 130);  // s3 on the effects toggle
    // Both toggles are off before either goes back on, so the volumes checked last must have been
    // set by the second pair of taps.
    EXPECT_DOUBLE_EQ(game.controller()._musicTransform.volume, 0);
    EXPECT_DOUBLE_EQ(game.controller()._soundTransform.volume, 0);
    tapButton();      // s2
    tapAt(330, 130);  // s4
    EXPECT_DOUBLE_EQ(game.controller()._musicTransform.volume, k.music);
    EXPECT_DOUBLE_EQ(game.controller()._soundTransform.volume, k.effects);
    // All six games use the same stage and the same two spots. A toggle left behind would lie
    // where the next game's toggle is tapped, with its own controller already gone.
    music->parent()->removeChild(music);
    effects->parent()->removeChild(effects);
  };
  {
    // The block ends this game's sound state before the next game sets up its own.
    GameSound<zorbo::Zorbo, zorbo::SoundController_Zorbo> game;
    auto m =
        build<zorbo::SoundSymbol_Zorbo>("zorbo", zorbo::registerSoundClasses, "SoundSymbol_Zorbo");
    auto e = build<zorbo::SoundSymbol1_Zorbo>("zorbo", zorbo::registerSoundClasses,
                                              "SoundSymbol1_Zorbo", 300);
    check(game, m, e, {"Zorbo", 0.8, 0.8});
  }
  {
    GameSound<pannik::Pannik, pannik::SoundController_Pannik> game;
    auto m = build<pannik::SoundSymbol>("pannik", pannik::registerSoundClasses, "SoundSymbol");
    auto e =
        build<pannik::SoundSymbol1>("pannik", pannik::registerSoundClasses, "SoundSymbol1", 300);
    // These differ from the 0.6 that Pannik's controller starts with, so switching on sets a fixed
    // volume and does not restore the earlier one.
    check(game, m, e, {"Pannik", 1.0, 1.0});
  }
  {
    GameSound<crumpla::Crumpla, crumpla::SoundController_Crumpla> game;
    auto m = build<crumpla::SoundSymbol_Crumpla>("crumpla", crumpla::registerSoundClasses,
                                                 "SoundSymbol_Crumpla");
    auto e = build<crumpla::SoundSymbol1_Crumpla>("crumpla", crumpla::registerSoundClasses,
                                                  "SoundSymbol1_Crumpla", 300);
    // Music and effects differ here, so a toggle that set the other one's volume would fail the
    // check.
    check(game, m, e, {"Crumpla", 0.8, 0.7});
  }
  {
    GameSound<haybell::Haybell, haybell::SoundController_Haybell> game;
    auto m = build<haybell::SoundSymbol_Haybell>("haybell", haybell::registerSoundClasses,
                                                 "SoundSymbol_Haybell");
    auto e = build<haybell::SoundSymbol1_Haybell>("haybell", haybell::registerSoundClasses,
                                                  "SoundSymbol1_Haybell", 300);
    check(game, m, e, {"Haybell", 0.4, 1.0});
  }
  {
    GameSound<posyla::Posyla, posyla::SoundController_Posyla> game;
    auto m = build<posyla::SoundSymbol_Posyla>("posyla", posyla::registerSoundClasses,
                                               "SoundSymbol_Posyla");
    auto e = build<posyla::SoundSymbol1_Posyla>("posyla", posyla::registerSoundClasses,
                                                "SoundSymbol1_Posyla", 300);
    check(game, m, e, {"Posyla", 0.6, 1.0});
  }
  {
    GameSound<whiskit::Whiskit, whiskit::SoundController_Whiskit> game;
    auto m = build<whiskit::SoundSymbol_Whiskit>("whiskit", whiskit::registerSoundClasses,
                                                 "SoundSymbol_Whiskit");
    auto e = build<whiskit::SoundSymbol1_Whiskit>("whiskit", whiskit::registerSoundClasses,
                                                  "SoundSymbol1_Whiskit", 300);
    check(game, m, e, {"Whiskit", 0.8, 0.8});
  }
}

TEST_F(Toggles, CrumplaTogglesApplyTheirStateWhenBuilt) {
  GameSound<crumpla::Crumpla, crumpla::SoundController_Crumpla> game;
  auto& c = game.controller();
  // A starting level other than Crumpla's 0.7, so that finding 0.7 after the build proves the
  // toggle applied it without a tap.
  c.setSoundVolume(30);
  auto on = build<crumpla::SoundSymbol1_Crumpla>("crumpla", crumpla::registerSoundClasses,
                                                 "SoundSymbol1_Crumpla");
  ASSERT_TRUE(on);
  EXPECT_EQ(on->currentFrame(), 1);
  EXPECT_DOUBLE_EQ(c._soundTransform.volume, 0.7);

  // Set directly, not by tapping, so the two toggles built next have the flags as their sole sign
  // that sound is off.
  crumpla::Crumpla::soundOff = true;
  crumpla::Crumpla::musicOff = true;
  auto effectsOff = build<crumpla::SoundSymbol1_Crumpla>("crumpla", crumpla::registerSoundClasses,
                                                         "SoundSymbol1_Crumpla");
  auto musicOff = build<crumpla::SoundSymbol_Crumpla>("crumpla", crumpla::registerSoundClasses,
                                                      "SoundSymbol_Crumpla");
  ASSERT_TRUE(effectsOff && musicOff);
  EXPECT_EQ(effectsOff->currentFrame(), 2);
  EXPECT_EQ(musicOff->currentFrame(), 2);
  EXPECT_DOUBLE_EQ(c._soundTransform.volume, 0);
  EXPECT_DOUBLE_EQ(c._musicTransform.volume, 0);
  // Building applies the flags without flipping them; a toggle that ran its tap handling at this
  // point would have cleared them.
  EXPECT_TRUE(crumpla::Crumpla::soundOff && crumpla::Crumpla::musicOff);
}

TEST_F(Toggles, ZorboMusicOnRelevelsTheTvTracksThatPlay) {
  GameSound<zorbo::Zorbo, zorbo::SoundController_Zorbo> game;
  auto& c = game.controller();
  // With both flags set, switching music on gives the playing track a lower level than the usual
  // 80: 10 for the living room track and 15 for the level 1 track.
  zorbo::Zorbo::isTV = true;
  zorbo::Zorbo::isTV1 = true;
  auto toggle =
      build<zorbo::SoundSymbol_Zorbo>("zorbo", zorbo::registerSoundClasses, "SoundSymbol_Zorbo");
  ASSERT_TRUE(toggle);
  c.playMusic(zorbo::SoundController_Zorbo::MUSIC_LIVINGROOM);
  tapButton();                                                              // s1
  tapButton();                                                              // s2
  // At the usual level of 80 this would be 0.8 x 0.5 = 0.4.
  EXPECT_DOUBLE_EQ(c.musics[11]->_channel->soundTransform().volume, 0.05);  // 10 x 0.5
  // Switching music on must pass over a track without a channel, neither starting it nor reading
  // through the null pointer.
  EXPECT_FALSE(c.musics[5]->_channel);                                      // not playing

  c.playMusic(zorbo::SoundController_Zorbo::MUSIC_LEVEL1);
  tapButton();
  tapButton();
  EXPECT_DOUBLE_EQ(c.musics[5]->_channel->soundTransform().volume, 0.105);  // 15 x 0.7
  // Clearing this flag alone, with isTV still set, is enough to bring the level 1 track back to 80
  // at the next switch on.
  zorbo::Zorbo::isTV1 = false;
  tapButton();
  tapButton();
  EXPECT_DOUBLE_EQ(c.musics[5]->_channel->soundTransform().volume, 0.56);  // 80 x 0.7
  // GameSound does not restore the TV flags, so the test clears them itself; isTV1 was already
  // cleared above.
  zorbo::Zorbo::isTV = false;
}

}  // namespace
