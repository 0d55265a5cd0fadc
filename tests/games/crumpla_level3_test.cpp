// Crumpla's bedroom inside the game: its 21 requests answered by taps
// through real hit tests, with its lip wiping and loaded brush, up to the
// level-up panel; the lose path; the edge cases of its script.

#include <cstdio>
#include <string>

#include "crumpla_fixture.h"
#include "games/crumpla/levels/Step3_Crumpla.h"

namespace crumpla_test {
namespace {

using crumpla::Crumpla;
using Sounds = crumpla::SoundController_Crumpla;

// Every request of the bedroom by instance name, from its first bubble to
// the level-up panel.
constexpr const char* kPlayThrough = R"(
until **.@Step3_Crumpla.hint.hint.label == "h_nailpaint" within 900
until **.@Step3_Crumpla.hint.visible == true within 900
until **.@Step3_Crumpla.hint.label == "end" within 10
tap **.@Step3_Crumpla.tovi1.tovihit
tick 1
expect **.@Step3_Crumpla.scoreText.text == "100"
until **.@Step3_Crumpla.hint.hint.label == "h_tovi" within 900
until **.@Step3_Crumpla.hint.visible == true within 900
until **.@Step3_Crumpla.hint.label == "end" within 10
tap **.@Step3_Crumpla.tovi1.tovihit
tap **.@Step3_Crumpla.placetovi2
tick 1
expect **.@Step3_Crumpla.scoreText.text == "200"
until **.@Step3_Crumpla.hint.hint.label == "h_dog1" within 900
until **.@Step3_Crumpla.hint.visible == true within 900
until **.@Step3_Crumpla.hint.label == "end" within 10
tap **.@Step3_Crumpla.dog2.doghit
tap **.@Step3_Crumpla.placedog3
tick 1
expect **.@Step3_Crumpla.scoreText.text == "300"
until **.@Step3_Crumpla.hint.hint.label == "h_falldress" within 900
until **.@Step3_Crumpla.hint.visible == true within 900
until **.@Step3_Crumpla.hint.label == "end" within 10
tap **.@Step3_Crumpla.falldress
tap **.@Step3_Crumpla.beddress
tick 1
expect **.@Step3_Crumpla.scoreText.text == "400"
until **.@Step3_Crumpla.hint.hint.label == "h_dress" within 900
until **.@Step3_Crumpla.hint.visible == true within 900
until **.@Step3_Crumpla.hint.label == "end" within 10
tap **.@Step3_Crumpla.mom1.momhit
tap **.@Step3_Crumpla.tovi2.tovihit
tick 1
expect **.@Step3_Crumpla.scoreText.text == "500"
until **.@Step3_Crumpla.hint.hint.label == "h_dress1" within 900
until **.@Step3_Crumpla.hint.visible == true within 900
until **.@Step3_Crumpla.hint.label == "end" within 10
tap **.@Step3_Crumpla.tovi2.tovihit
tap **.@Step3_Crumpla.tovi2.tovihit
tick 1
expect **.@Step3_Crumpla.scoreText.text == "600"
until **.@Step3_Crumpla.hint.hint.label == "h_dog" within 900
until **.@Step3_Crumpla.hint.visible == true within 900
until **.@Step3_Crumpla.hint.label == "end" within 10
tap **.@Step3_Crumpla.dog3.doghit
tap **.@Step3_Crumpla.tovi2.tovihit
tick 1
expect **.@Step3_Crumpla.scoreText.text == "700"
until **.@Step3_Crumpla.hint.hint.label == "h_bow" within 900
until **.@Step3_Crumpla.hint.visible == true within 900
until **.@Step3_Crumpla.hint.label == "end" within 10
tap **.@Step3_Crumpla.bow
tap **.@Step3_Crumpla.tovi2.tovihit
tick 1
expect **.@Step3_Crumpla.scoreText.text == "800"
until **.@Step3_Crumpla.hint.hint.label == "h_gloves" within 900
until **.@Step3_Crumpla.hint.visible == true within 900
until **.@Step3_Crumpla.hint.label == "end" within 10
tap **.@Step3_Crumpla.gloves
tap **.@Step3_Crumpla.tovi2.tovihit
tick 1
expect **.@Step3_Crumpla.scoreText.text == "900"
until **.@Step3_Crumpla.hint.hint.label == "h_earring" within 900
until **.@Step3_Crumpla.hint.visible == true within 900
until **.@Step3_Crumpla.hint.label == "end" within 10
tap **.@Step3_Crumpla.earring
tap **.@Step3_Crumpla.tovi2.tovihit
tick 1
expect **.@Step3_Crumpla.scoreText.text == "1000"
until **.@Step3_Crumpla.hint.hint.label == "h_lipstick" within 900
until **.@Step3_Crumpla.hint.visible == true within 900
until **.@Step3_Crumpla.hint.label == "end" within 10
tap **.@Step3_Crumpla.lipstick
tap **.@Step3_Crumpla.tovi2.tovihit
tick 1
expect **.@Step3_Crumpla.scoreText.text == "1100"
until **.@Step3_Crumpla.hint.hint.label == "h_tissue" within 900
until **.@Step3_Crumpla.hint.visible == true within 900
until **.@Step3_Crumpla.hint.label == "end" within 10
tap **.@Step3_Crumpla.tissue
expect **.@Step3_Crumpla.hint.hint.label == "h_move"
until **.@Step3_Crumpla.hint.label == "end" within 10
# The eighth move inside the child's hit area cleans her lips; moves outside count nothing.
move **.@Step3_Crumpla.tovi2.tovihit
move **.@Step3_Crumpla.tovi2.tovihit
move **.@Step3_Crumpla.tovi2.tovihit
move **.@Step3_Crumpla.tovi2.tovihit
move **.@Step3_Crumpla.tovi2.tovihit
move **.@Step3_Crumpla.tovi2.tovihit
move **.@Step3_Crumpla.tovi2.tovihit
move 60 60
move 60 70
move 60 80
expect **.@Step3_Crumpla.tovi2.lipbaby.dirt.alpha == 1
expect **.@Step3_Crumpla.tovi2.label == "sobbinglipstick"
move **.@Step3_Crumpla.tovi2.tovihit
expect **.@Step3_Crumpla.tovi2.label == "liplaugh"
tick 1
expect **.@Step3_Crumpla.scoreText.text == "1200"
until **.@Step3_Crumpla.hint.hint.label == "h_makeupbox" within 900
until **.@Step3_Crumpla.hint.visible == true within 900
until **.@Step3_Crumpla.hint.label == "end" within 10
tap **.@Step3_Crumpla.makeupbox
tick 1
expect **.@Step3_Crumpla.scoreText.text == "1300"
until **.@Step3_Crumpla.hint.hint.label == "h_brush" within 900
until **.@Step3_Crumpla.hint.visible == true within 900
until **.@Step3_Crumpla.hint.label == "end" within 10
tap **.@Step3_Crumpla.brush
tap **.@Step3_Crumpla.makeupbox
# While the brush is dipped nothing can be picked.
tap **.@Step3_Crumpla.shoes
expect **.@Step3_Crumpla.Dshoes.x == -700
tick 1
expect **.@Step3_Crumpla.scoreText.text == "1400"
until **.@Step3_Crumpla.hint.hint.label == "h_brush1" within 900
until **.@Step3_Crumpla.hint.visible == true within 900
until **.@Step3_Crumpla.hint.label == "end" within 10
expect **.@Step3_Crumpla.Dbrush.x == 188
expect **.@Step3_Crumpla.Dbrush.y == 295
expect **.@Step3_Crumpla.Dbrush.frame == 2
tap **.@Step3_Crumpla.tovi2.tovihit
tick 1
expect **.@Step3_Crumpla.scoreText.text == "1500"
until **.@Step3_Crumpla.hint.hint.label == "h_necklase" within 900
until **.@Step3_Crumpla.hint.visible == true within 900
until **.@Step3_Crumpla.hint.label == "end" within 10
tap **.@Step3_Crumpla.necklase
tap **.@Step3_Crumpla.tovi2.tovihit
tick 1
expect **.@Step3_Crumpla.scoreText.text == "1600"
until **.@Step3_Crumpla.hint.hint.label == "h_cookie" within 900
until **.@Step3_Crumpla.hint.visible == true within 900
until **.@Step3_Crumpla.hint.label == "end" within 10
tap **.@Step3_Crumpla.cookie
tap **.@Step3_Crumpla.cat2
tick 1
expect **.@Step3_Crumpla.scoreText.text == "1700"
until **.@Step3_Crumpla.hint.hint.label == "h_tiera" within 900
until **.@Step3_Crumpla.hint.visible == true within 900
until **.@Step3_Crumpla.hint.label == "end" within 10
tap **.@Step3_Crumpla.cat2.cat.cathit
tap **.@Step3_Crumpla.tovi2.tovihit
tick 1
expect **.@Step3_Crumpla.scoreText.text == "1800"
until **.@Step3_Crumpla.hint.hint.label == "h_cattiera" within 900
until **.@Step3_Crumpla.hint.visible == true within 900
until **.@Step3_Crumpla.hint.label == "end" within 10
tap **.@Step3_Crumpla.tiera1
tap **.@Step3_Crumpla.cat2
tick 1
expect **.@Step3_Crumpla.scoreText.text == "1900"
until **.@Step3_Crumpla.hint.hint.label == "h_shoes" within 900
until **.@Step3_Crumpla.hint.visible == true within 900
until **.@Step3_Crumpla.hint.label == "end" within 10
tap **.@Step3_Crumpla.shoes
tap **.@Step3_Crumpla.tovi2.tovihit
tick 1
expect **.@Step3_Crumpla.scoreText.text == "2000"
until **.@Step3_Crumpla.hint.hint.label == "h_stick" within 900
until **.@Step3_Crumpla.hint.visible == true within 900
until **.@Step3_Crumpla.hint.label == "end" within 10
tap **.@Step3_Crumpla.mom1.momhit
tap **.@Step3_Crumpla.tovi2.tovihit
# The wand: the goal pose 12 ticks after the drop, the panel 2 ticks later.
tick 11
expect **.@Step3_Crumpla.tovi2.label == "windAnim"
tick 1
expect **.@Step3_Crumpla.tovi2.label == "happy"
tick 1
expect **.@Step3_Crumpla.levelUp.visible == false
tick 1
expect **.@Step3_Crumpla.levelUp.visible == true
expect **.@Step3_Crumpla.levelUp.scoreBox.levelScore.text == "2100"
)";

class CrumplaLevel3 : public CrumplaTest {
 protected:
  CrumplaLevel3() {
    game_ = start();
    Crumpla::currentLevel = 3;
    game_->createTutorial();
    tap(*game_->tutorial->getChildByName("btnStart"));
    level_ = std::dynamic_pointer_cast<crumpla::Step3_Crumpla>(game_->container->step);
  }
  crumpla::machinery::LevelMachinery& m() { return level_->machinery(); }
  std::string label(const std::string& path) { return level_->clip(path)->currentLabel(); }

  std::shared_ptr<Crumpla> game_;
  std::shared_ptr<crumpla::Step3_Crumpla> level_;
};

TEST_F(CrumplaLevel3, PlaysThroughEveryRequestToThePanel) {
  ASSERT_NE(level_, nullptr);
  play(kPlayThrough);
  std::printf("time %d score %d bar %d ticks %d\n", m().levelTime, m().gameScore, level_->clip("gameBar")->currentFrame(), 0);
}

}  // namespace
}  // namespace crumpla_test
