// Crumpla's living room inside the game: the lose path and its total, wrong
// drops before and after the bubble opens, the next button before the panel
// rests, a time-out while a copy flies home, the carried heroine's silence,
// and the heroine's state clips keeping only their own voice.

#include <string>

#include "crumpla_fixture.h"
#include "games/crumpla/levels/Step1_Crumpla.h"

namespace crumpla_test {
namespace {

using crumpla::Crumpla;
using SC = crumpla::SoundController_Crumpla;

class CrumplaLevel1 : public CrumplaTest {
 protected:
  CrumplaLevel1() {
    game_ = start();
    game_->createTutorial();
    tap(*game_->tutorial->getChildByName("btnStart"));
    level_ = std::dynamic_pointer_cast<crumpla::Step1_Crumpla>(game_->container->step);
  }
  crumpla::machinery::LevelMachinery& m() { return level_->machinery(); }
  engine::MovieClip& clip(const std::string& path) { return *level_->clip(path); }
  void tapAt(const std::string& path) { tap(*level_->machinery().find(path)); }
  // Ticks until the bubble stands open at "end".
  void openBubble() {
    for (int n = 0; n < 10 && clip("hint").currentLabel() != "end"; ++n) rt_.tick();
    ASSERT_EQ(clip("hint").currentLabel(), "end");
  }

  std::shared_ptr<Crumpla> game_;
  std::shared_ptr<crumpla::Step1_Crumpla> level_;
};

// The level is lost on its 7500th tick; the total keeps the points without a
// bonus, and the lose screen shows the sum of the totals.
TEST_F(CrumplaLevel1, LostOnTick7500WithThePointsWithoutBonus) {
  ASSERT_NE(level_, nullptr);
  openBubble();
  tapAt("comb");
  tapAt("tovi1.tovihit");
  EXPECT_EQ(m().gameScore, 100);
  rt_.ticks(7500 - 6 - 1);
  ASSERT_NE(game_->container, nullptr);
  rt_.tick();
  EXPECT_EQ(game_->container, nullptr);
  ASSERT_NE(game_->youLose, nullptr);
  EXPECT_EQ(Crumpla::totalScore1, 100);
  EXPECT_EQ(Crumpla::currentLevel, 1);
  play(
      "expect **.@YouLose_Crumpla.mySmiley.frame == 4\n"
      "expect **.@YouLose_Crumpla.finalScore.text == \"100\"\n");
}

// Before the bubble opens a wrong drop only flies home; once it has opened
// the heroine climbs a step and the bar loses 2 frames.
TEST_F(CrumplaLevel1, WrongDropCostsOnlyOnceTheWaitingBubbleHasOpened) {
  clip("gameBar").gotoAndStop(10);
  tapAt("mirror1");
  ASSERT_EQ(m().carried(), "Dmirror1");
  tapAt("placesofatovi");
  EXPECT_TRUE(m().flying());
  EXPECT_EQ(clip("tovi1").currentLabel(), "normal");
  EXPECT_EQ(clip("gameBar").currentFrame(), 10);
  rt_.ticks(30);
  EXPECT_EQ(m().carried(), "");
  EXPECT_EQ(clip("mirror1").currentFrame(), 1);

  openBubble();
  ASSERT_TRUE(m().toviHintCalled);
  tapAt("mirror1");
  tapAt("placesofatovi");
  EXPECT_EQ(clip("tovi1").currentLabel(), "tense");
  EXPECT_EQ(clip("gameBar").currentFrame(), 8);
  EXPECT_EQ(m().gameScore, 0);
}

TEST_F(CrumplaLevel1, NextButtonActsOnlyOnceThePanelRests) {
  m().ShowLevelUp();
  rt_.ticks(5);
  level_->machinery().onDown("btnNext");
  EXPECT_NE(game_->container, nullptr) << "the panel is still opening";
  winLevel(*level_);
  EXPECT_EQ(game_->container, nullptr);
  EXPECT_EQ(Crumpla::currentLevel, 2);
}

// The clock runs out while a wrongly dropped copy flies home: the level is
// taken apart and the flight ends nowhere.
TEST_F(CrumplaLevel1, TimeOutDuringAFlyBackEndsCleanly) {
  m().levelTime = 1;
  m().tempTime = 20;
  tapAt("comb");
  tapAt("placesofatovi");
  ASSERT_TRUE(m().flying());
  rt_.ticks(5);
  EXPECT_NE(game_->youLose, nullptr);
  std::weak_ptr<crumpla::Step1_Crumpla> gone = level_;
  level_.reset();
  EXPECT_TRUE(gone.expired());
  rt_.ticks(30);
  EXPECT_NE(game_->youLose, nullptr);
}

// While the heroine herself is carried her voices stay silent.
TEST_F(CrumplaLevel1, CarriedHeroineIsSilent) {
  level_->showHint("h_tovi");
  rt_.ticks(5);
  openBubble();
  tapAt("tovi1.tovihit");
  ASSERT_EQ(m().carried(), "Dbaby");
  m().playEffects("cry");
  m().playEffects("laugh");
  ASSERT_TRUE(effectPlaying(SC::SOUND_CRY));
  rt_.tick();
  EXPECT_FALSE(effectPlaying(SC::SOUND_CRY));
  EXPECT_FALSE(effectPlaying(SC::SOUND_LAUGH));
  tapAt("placesofamom");  // a wrong place: she stays on the pointer
  EXPECT_EQ(m().carried(), "Dbaby");
  EXPECT_FALSE(m().flying());
}

// Arriving at a pose stops the other expression sounds and leaves its own.
TEST_F(CrumplaLevel1, StateClipsKeepOnlyTheirPosesVoice) {
  const struct {
    const char* clip;
    const char* label;
    int kept;  // -1: none
  } cases[] = {
      {"tovi1", "sobbing", SC::SOUND_SOB},
      {"tovi1", "cry", SC::SOUND_CRY},
      {"tovi1", "tvlaugh", SC::SOUND_LAUGH},
      {"tovi1", "Exptensecomb", SC::SOUND_TENSED},
      {"tovi1", "lookmom", -1},
      {"tovi2", "watchcardb", SC::SOUND_WATCH},
      {"tovi2", "crycardgpaper", SC::SOUND_CRY},
      {"tovi2", "clap", SC::SOUND_CLAP},
  };
  const int voices[] = {SC::SOUND_WATCH, SC::SOUND_TENSED, SC::SOUND_SOB,
                        SC::SOUND_CRY,   SC::SOUND_CLAP,   SC::SOUND_LAUGH};
  for (const auto& c : cases) {
    clip(c.clip).gotoAndStop("blank");
    for (int id : voices) sound().playSound(id);
    clip(c.clip).gotoAndStop(c.label);
    for (int id : voices)
      EXPECT_EQ(effectPlaying(id), id == c.kept) << c.clip << " " << c.label << " sound " << id;
  }
}

}  // namespace
}  // namespace crumpla_test
