// Crumpla's kitchen inside the game: mom's demand left open does not let the
// story run past it, a wrong drop under mom's demand costs nothing, the hover
// tips, the props that decide their own taps, the jam on the bread and the
// heroine's cheer for the party tray, and the icon button's twin.

#include <string>
#include <vector>

#include "crumpla_fixture.h"
#include "games/crumpla/clips/common/StateClips.h"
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

// The cookies on the table and on the tray take a tap on either of their
// frames; the sugar bowl only while it is full, so its taken and its empty
// look pass a tap through.
TEST_F(CrumplaLevel2, PropsTakeTapsOnTheirFramesAsTheirClipsSay) {
  struct Case {
    const char* prop;
    int frame;
    bool tappable;
  };
  const std::vector<Case> cases = {{"cookies", 1, true},     {"cookies", 2, true},
                                   {"traycookies", 1, true}, {"traycookies", 2, true},
                                   {"sugar", 1, true},       {"sugar", 2, false},
                                   {"sugar", 3, false}};
  rt_.ticks(2);
  level_->clip("traycookies")->setVisible(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prop) + " at frame " + std::to_string(c.frame));
    engine::MovieClip& prop = *level_->clip(c.prop);
    prop.gotoAndStop(c.frame);
    const engine::Rectangle b = prop.getBounds(&rt_.stage());
    const auto target = rt_.pointer().hitTarget(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_EQ(target && target->name() == c.prop, c.tappable);
  }
}

// A wrong drop brings the sugar home full and pickable again; once it is in
// the pot its empty bowl picks nothing.
TEST_F(CrumplaLevel2, TheSugarBowlIsPickedOnlyWhileFull) {
  rt_.ticks(2);
  tap(*m().find("sugar"));
  ASSERT_EQ(m().carried(), "Dsugar");
  EXPECT_EQ(level_->clip("sugar")->currentFrame(), 2);
  tap(*m().find("mom1.momhit"));
  rt_.ticks(40);
  ASSERT_FALSE(m().flying());
  EXPECT_EQ(level_->clip("sugar")->currentFrame(), 1);
  tap(*m().find("sugar"));
  EXPECT_EQ(m().carried(), "Dsugar");
  tap(*m().find("mom1.momhit"));
  rt_.ticks(40);
  level_->clip("sugar")->gotoAndStop(3);  // as the sugar's drop leaves it
  tap(*m().find("sugar"));
  EXPECT_EQ(m().carried(), "");
}

// The jam spread at the start leaves the bread at rest on frame 1; the steam
// still sends it to frame 3, whether it comes before the jam is done or after.
TEST_F(CrumplaLevel2, TheJamRunsOnceOnTheBread) {
  rt_.ticks(2);
  engine::MovieClip& bread = *level_->clip("bread");
  ASSERT_EQ(bread.currentFrame(), 2);
  ASSERT_NE(bread.getChildByName("jam"), nullptr);
  rt_.ticks(40);
  EXPECT_EQ(bread.currentFrame(), 1);
  EXPECT_EQ(bread.getChildByName("jam"), nullptr);
  EXPECT_EQ(label("tovi1"), "applyjam");
  tap(*m().find("hibbiscus"));
  tap(*m().find("mom1.momhit"));
  play("until **.@Step2_Crumpla.hint.hint.label == \"h_tovi\" within 600\n");
  EXPECT_EQ(bread.currentFrame(), 3);
}

TEST_F(CrumplaLevel2, TheSteamBeforeTheJamIsDoneLeavesTheBreadOnFrame3) {
  rt_.ticks(2);
  tap(*m().find("hibbiscus"));
  tap(*m().find("mom1.momhit"));
  engine::MovieClip& bread = *level_->clip("bread");
  for (int tick = 0; tick < 80 && bread.currentFrame() != 3; ++tick) {
    rt_.tick();
    ASSERT_NE(bread.currentFrame(), 1) << "the jam was done before the steam came";
  }
  EXPECT_EQ(bread.currentFrame(), 3);
  rt_.ticks(60);
  EXPECT_EQ(bread.currentFrame(), 3);
}

// The heroine's cheer at the party tray, wherever it stands in her clip,
// opens mom's request for the tray and puts her back to normal.
TEST_F(CrumplaLevel2, TheCheerAsksMomForThePartyTray) {
  rt_.ticks(2);
  auto* tovi = level_->clip("tovi1");
  ASSERT_NE(dynamic_cast<crumpla::clips::tjiinkitchen_701*>(tovi), nullptr);
  tovi->gotoAndStop("blank");
  m().responseTime = 30;
  auto cheer = domain_->create<engine::MovieClip>("yippeeanimation_716", tovi);
  ASSERT_NE(cheer, nullptr);
  tovi->addChild(cheer);
  rt_.ticks(9);
  EXPECT_EQ(label("tovi1"), "blank");
  rt_.ticks(1);
  EXPECT_EQ(label("tovi1"), "normal");
  EXPECT_EQ(label("mhint.hint"), "h_tabletray");
  EXPECT_TRUE(level_->clip("mhint")->visible());
  EXPECT_EQ(m().responseTime, 0);
}

// The icon button's twin, wherever it stands, comes to rest on its "end" and
// points its holder's hand at frame 32, whatever the holder; a holder without
// a hand is left alone.
TEST_F(CrumplaLevel2, TheIconsTwinPointsItsHoldersHand) {
  rt_.ticks(2);
  auto bare = std::make_shared<engine::MovieClip>();
  rt_.stage().addChild(bare);
  for (engine::DisplayObjectContainer* holder :
       std::initializer_list<engine::DisplayObjectContainer*>{level_.get(), bare.get()}) {
    auto icon = domain_->create<engine::MovieClip>("Symbol10i_478", holder);
    ASSERT_NE(icon, nullptr);
    holder->addChild(icon);
    EXPECT_EQ(icon->currentFrame(), 1);
    icon->gotoAndPlay(2);
    rt_.ticks(12);
    EXPECT_EQ(icon->currentFrame(), 12);
    EXPECT_EQ(icon->currentLabel(), "end");
    EXPECT_FALSE(icon->mouseChildren());
  }
  EXPECT_EQ(level_->clip("hand")->currentFrame(), 32);
}

}  // namespace
}  // namespace crumpla_test
