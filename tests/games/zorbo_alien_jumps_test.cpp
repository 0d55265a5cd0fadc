// The alien's jumping clips by owner: on the planet and in the cockpit two
// passes counted on the scene's laughCnt and then the scene's next step; on
// the win screen a jump that goes on for as long as the screen shows; under
// any other owner a single jump that stops.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "games/zorbo/levels/Step4_Zorbo.h"
#include "games/zorbo/levels/Step5_Zorbo.h"
#include "games/zorbo/screens/YouWin_Zorbo.h"
#include "zorbo_fixture.h"

namespace {

using engine::MovieClip;

class ZorboAlienJumps : public ZorboGame {
 protected:
  std::shared_ptr<MovieClip> create(const std::string& symbol) {
    auto clip = root->domain()->create<MovieClip>(symbol);
    EXPECT_TRUE(clip) << symbol;
    return clip;
  }

  // A scene of class `Scene`, on the stage but not started, with the jump
  // clip `symbol` placed in its alien seat `seat`, which stands at
  // "jump&clap" (the seat's own jump there held at its first frame).
  template <class Scene>
  std::shared_ptr<MovieClip> placeInScene(const char* sceneClass, const char* seat,
                                          const std::string& symbol, Scene*& scene) {
    auto level = root->domain()->create<Scene>(sceneClass);
    if (!level) return nullptr;
    rt().stage().addChild(level);
    levels_.push_back(level);
    auto* alien = level->m.clip(seat);
    if (!alien) return nullptr;
    alien->gotoAndStop("jump&clap");
    for (int i = 0; i < alien->numChildren(); ++i)
      if (auto* own = alien->getChildAt(i)->asMovieClip()) own->stop();
    level->currentAlien = alien;
    auto jump = create(symbol);
    alien->addChild(jump);
    scene = level.get();
    return jump;
  }

  ~ZorboAlienJumps() override {
    for (auto& level : levels_) level->removeFromParent();
  }

  std::vector<std::shared_ptr<MovieClip>> levels_;
};

// From frame 2 back to the last frame `last`.
int passAgain(int last) {
  return last - 2;
}

template <class Scene>
void expectTwoPasses(ZorboAlienJumps& t, Scene* scene, MovieClip& jump, int last,
                     const char* demand, const std::string& what) {
  // A clip just placed shows its first frame for a tick before it plays on.
  int ticks = 0;
  while (scene->laughCnt == 0 && ticks <= last) {
    t.rt().tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, last) << what << ": the first pass ends at the last frame";
  EXPECT_EQ(scene->laughCnt, 1) << what << ": the first pass";
  EXPECT_EQ(jump.currentFrame(), 2) << what << ": it jumps again";
  EXPECT_TRUE(jump.isPlaying()) << what;
  t.rt().ticks(passAgain(last) - 1);
  EXPECT_EQ(scene->laughCnt, 1) << what;
  EXPECT_EQ(scene->currentAlien->currentLabel(), "jump&clap") << what;
  t.rt().tick();
  EXPECT_EQ(scene->laughCnt, 0) << what << ": the second pass resets the count";
  EXPECT_EQ(scene->currentAlien->currentLabel(), "normal") << what << ": the scene goes on";
  EXPECT_EQ(scene->m.currentDemand, demand) << what;
  EXPECT_FALSE(jump.isPlaying()) << what;
}

TEST_F(ZorboAlienJumps, OnThePlanetAndInTheCockpitTheJumpCountsTwoPassesThenTheSceneGoesOn) {
  const struct {
    const char* symbol;
    int last;
  } jumps[] = {{"Mc_alien_Jumping_704", 46},
               {"Mc_alien_Jumpingcopy_1162", 66},
               {"Mc_alien_jump___clap_719", 39}};
  for (const auto& j : jumps) {
    zorbo::Step4_Zorbo* planet = nullptr;
    auto onPlanet = placeInScene("Step4_Zorbo", "alien", j.symbol, planet);
    ASSERT_TRUE(onPlanet && planet) << j.symbol;
    expectTwoPasses(*this, planet, *onPlanet, j.last, "alienRunAway",
                    std::string(j.symbol) + " on the planet");

    zorbo::Step5_Zorbo* cockpit = nullptr;
    auto inCockpit = placeInScene("Step5_Zorbo", "alien1", j.symbol, cockpit);
    ASSERT_TRUE(inCockpit && cockpit) << j.symbol;
    expectTwoPasses(*this, cockpit, *inCockpit, j.last, "planetScreen",
                    std::string(j.symbol) + " in the cockpit");
  }
}

// How many times each clip went back to an earlier frame over `ticks` ticks.
std::vector<int> wrapsOver(engine::Runtime& rt, const std::vector<MovieClip*>& clips, int ticks) {
  std::vector<int> wraps(clips.size(), 0);
  std::vector<int> last;
  for (auto* c : clips) last.push_back(c->currentFrame());
  for (int t = 0; t < ticks; ++t) {
    rt.tick();
    for (std::size_t i = 0; i < clips.size(); ++i) {
      if (clips[i]->currentFrame() < last[i]) ++wraps[i];
      last[i] = clips[i]->currentFrame();
    }
  }
  return wraps;
}

TEST_F(ZorboAlienJumps, OnTheWinScreenTheAlienJumpsForAsLongAsTheScreenShows) {
  root->createYouWin();
  auto alien = root->youWin->child<MovieClip>("alien");
  ASSERT_TRUE(alien);
  EXPECT_EQ(alien->currentLabel(), "jump");
  auto jumping = alien->child<MovieClip>("jumping");
  ASSERT_TRUE(jumping);
  EXPECT_EQ(jumping->className(), "Mc_alien_Jumping_704");
  // The level's other jump, placed beside it on the screen, jumps on too.
  auto other = create("Mc_alien_Jumpingcopy_1162");
  alien->addChild(other);

  // 45 ticks to the first end, then 44 a pass from frame 2; 64 for the other.
  EXPECT_EQ(wrapsOver(rt(), {jumping.get(), other.get()}, 45 + 3 * 44), (std::vector<int>{4, 2}));
  EXPECT_TRUE(jumping->isPlaying());
  EXPECT_TRUE(other->isPlaying());
  EXPECT_EQ(alien->currentLabel(), "jump") << "nothing of the screen is called";

  // Once the screen is gone the jump no longer goes on.
  root->createWelcome();
  ASSERT_FALSE(shown(root->youWin));
  EXPECT_EQ(wrapsOver(rt(), {jumping.get()}, 100), std::vector<int>{0});
}

TEST_F(ZorboAlienJumps, UnderAnyOtherOwnerTheJumpStopsAtItsLastFrame) {
  auto seat = engine::make<MovieClip>();
  auto holder = engine::make<MovieClip>();
  holder->addChild(seat);
  rt().stage().addChild(holder);
  auto jump = create("Mc_alien_Jumping_704");
  seat->addChild(jump);
  rt().ticks(46 + 20);
  EXPECT_EQ(jump->currentFrame(), 46);
  EXPECT_FALSE(jump->isPlaying());
  holder->removeFromParent();
}

}  // namespace
