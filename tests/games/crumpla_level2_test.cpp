// Crumpla's kitchen inside the game: mom's demand left open does not let the
// story run past it, a wrong drop under mom's demand costs nothing, and the
// hover tips.

#include <string>

#include "crumpla_fixture.h"
#include "games/crumpla/levels/Step2_Crumpla.h"

namespace crumpla_test {
namespace {

using crumpla::Crumpla;

class CrumplaLevel2 : public CrumplaTest {
 protected:
  CrumplaLevel2() {
    game_ = start();
    Crumpla::currentLevel = 2;
    game_->createTutorial();
    tap(*game_->tutorial->getChildByName("btnStart"));
    level_ = std::dynamic_pointer_cast<crumpla::Step2_Crumpla>(game_->container->step);
  }
  crumpla::machinery::LevelMachinery& m() { return level_->machinery(); }
  std::string label(const std::string& path) { return level_->clip(path)->currentLabel(); }

  std::shared_ptr<Crumpla> game_;
  std::shared_ptr<crumpla::Step2_Crumpla> level_;
};

// The first four demands, up to the wafer's drop on the heroine.
constexpr const char* kToTheWafer = R"(
until **.@Step2_Crumpla.mhint.hint.label == "h_hibbiscus" within 600
until **.@Step2_Crumpla.mhint.label == "end" within 10
expect **.@Step2_Crumpla.mhint.visible == true
tap **.@Step2_Crumpla.hibbiscus
tap **.@Step2_Crumpla.mom1.momhit
tick 1
expect **.@Step2_Crumpla.scoreText.text == "100"
until **.@Step2_Crumpla.hint.hint.label == "h_tovi" within 600
until **.@Step2_Crumpla.hint.visible == true within 600
until **.@Step2_Crumpla.hint.label == "end" within 10
tap **.@Step2_Crumpla.tovi1.tovihit
tap **.@Step2_Crumpla.placetovi2
tick 1
expect **.@Step2_Crumpla.scoreText.text == "200"
until **.@Step2_Crumpla.hint.hint.label == "h_sugar" within 600
until **.@Step2_Crumpla.hint.visible == true within 600
until **.@Step2_Crumpla.hint.label == "end" within 10
tap **.@Step2_Crumpla.sugar
tap **.@Step2_Crumpla.tovi2.tovihit
tick 1
expect **.@Step2_Crumpla.scoreText.text == "300"
until **.@Step2_Crumpla.hint.hint.label == "h_wafer" within 600
until **.@Step2_Crumpla.hint.visible == true within 600
until **.@Step2_Crumpla.hint.label == "end" within 10
tap **.@Step2_Crumpla.wafer
)";

// Mom asks for herself after the wafer; left open, the ant's part of the
// story (which follows the spoon) never starts on its own.
TEST_F(CrumplaLevel2, MomsDemandLeftOpenHoldsTheStory) {
  ASSERT_NE(level_, nullptr);
  play(kToTheWafer);
  play(
      "tap **.@Step2_Crumpla.tovi2.tovihit\n"
      "until **.@Step2_Crumpla.mhint.hint.label == \"h_mom\" within 600\n");
  rt_.ticks(600);
  EXPECT_EQ(label("mhint.hint"), "h_mom");
  EXPECT_NE(label("hint.hint"), "h_magnifier");
  EXPECT_NE(label("tovi2"), "shock");
  EXPECT_EQ(m().gameScore, 400);
}

// Under mom's demand the heroine does not wait: a wrong drop flies home and
// costs no bar frames and no step.
TEST_F(CrumplaLevel2, WrongDropUnderMomsDemandCostsNothing) {
  rt_.ticks(2);  // a new level's clips advance from its second tick
  ASSERT_EQ(label("mhint"), "end");
  level_->clip("gameBar")->gotoAndStop(10);
  tap(*m().find("sugar"));
  ASSERT_EQ(m().carried(), "Dsugar");
  tap(*m().find("mom1.momhit"));
  EXPECT_TRUE(m().flying());
  EXPECT_EQ(level_->clip("gameBar")->currentFrame(), 10);
  EXPECT_EQ(label("tovi1"), "applyjam");
  EXPECT_EQ(m().gameScore, 0);
}

// Hovering shows the object's tip at its place; while something is carried
// no tip shows.
TEST_F(CrumplaLevel2, HoverTipsOnlyWhileNothingIsCarried) {
  const auto hover = [this](const std::string& name) {
    const engine::Rectangle b = m().find(name)->getBounds(&rt_.stage());
    rt_.pointer().move(b.x + b.width / 2, b.y + b.height / 2);
  };
  hover("sugar");
  EXPECT_EQ(label("tool"), "sugar");
  EXPECT_EQ(m().find("tool")->x(), 310);
  EXPECT_EQ(m().find("tool")->y(), 385);
  hover("wafer");
  EXPECT_EQ(label("tool"), "wafers");
  tap(*m().find("wafer"));
  EXPECT_EQ(m().find("tool")->x(), -1000) << "every pick puts the tip away";
  hover("sugar");
  EXPECT_EQ(m().find("tool")->x(), -1000);
}

}  // namespace
}  // namespace crumpla_test
