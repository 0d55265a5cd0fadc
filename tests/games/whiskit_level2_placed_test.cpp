// Level 2's story clips played where the scenes hold them: the arrival laugh
// that shows the icon and leaves Tovi impatient for its tap, and the pet-food
// chain on the mall-floor Tovi (thinking, telling, snapping her fingers).

#include <gtest/gtest.h>

#include <string>

#include "games/whiskit/Container_Whiskit.h"
#include "games/whiskit/levels/Step1_Whiskit.h"
#include "whiskit_fixture.h"

namespace {

using whiskit::Step1_Whiskit;
using whiskit::Whiskit;

const std::string L = "**.@Step1_Whiskit";

class WhiskitLevel2Placed : public WhiskitGame {
 protected:
  void SetUp() override {
    WhiskitGame::SetUp();
    Whiskit::currentTime = 300;
    Whiskit::currentLevel = 2;
    root->startGame();
    level = dynamic_cast<Step1_Whiskit*>(root->container->step.get());
    ASSERT_TRUE(level);
    // Tovi out of the car and on her spot; the car drives off.
    play("until " + L + ".hand.frame == 2 within 40\ntap " + L + ".hitdoor\nuntil " + L +
         ".hint.label == \"end\" within 10\ntap " + L + ".car.tovihit\nmove " + L +
         ".droptovi1\ntick 1\ntap " + L + ".droptovi1\nuntil " + L +
         ".tovi1.label == \"laugh\" within 60");
  }
  // Ticks until `done` holds (at most 200); how many it took.
  template <class Done>
  int ticksUntil(Done done) {
    int n = 0;
    while (!done() && n < 200) {
      rt().ticks(1);
      ++n;
    }
    EXPECT_TRUE(done());
    return n;
  }
  Step1_Whiskit* level = nullptr;
};

TEST_F(WhiskitLevel2Placed, TheArrivalLaughShowsTheIconAndArmsTheLadder) {
  play("expect " + L + ".tovi1.act.class == \"Babystndstp5laughcopy_554\"");
  EXPECT_EQ(level->laughCount, 1);
  // A pass of 13 frames per laugh; the third pass ends on the icon.
  const int second = ticksUntil([&] { return level->laughCount == 2; });
  const int third = ticksUntil([&] { return level->laughCount == 3; });
  EXPECT_EQ(third, 12);
  auto* icon = level->m.find("btnIcon");
  ASSERT_TRUE(icon);
  EXPECT_FALSE(icon->visible());
  EXPECT_EQ(ticksUntil([&] { return icon->visible(); }), 12);
  EXPECT_LE(second, 12);
  EXPECT_EQ(level->laughCount, 0);
  EXPECT_TRUE(level->m.toviHintCalled);
  EXPECT_LE(level->m.responseTime, 1);  // reset by the clip, then the ladder's tick
  play("expect " + L +
       ".tovi1.label == \"normal\"\nexpect sound.Whiskit.SOUND_HIGHLIGHT.playing == true");
  // Waiting for the icon, she climbs past "watch" to "tense" and "sobbing".
  play("until " + L + ".tovi1.label == \"watch\" within 70\nuntil " + L +
       ".tovi1.label == \"tense\" within 70\nuntil " + L + ".tovi1.label == \"sobbing\" within 70");
  play("tap " + L + ".btnIcon");
  EXPECT_FALSE(level->m.toviHintCalled);
  play("until " + L +
       ".frame == 5 within 10\nexpect not console contains \"Frame label\"\nexpect not console "
       "contains \"Missing \"");
}

TEST_F(WhiskitLevel2Placed, ThePetFoodChainOnTheMallFloorAsksForThePetFood) {
  play("until " + L + ".btnIcon.visible == true within 60\ntap " + L + ".btnIcon\nuntil " + L +
       ".frame == 5 within 10\ntick 2");
  // Nothing of the level sends her there; the scene holds the chain all the same.
  auto* tovi = level->m.clip("fronttovi");
  ASSERT_TRUE(tovi);
  level->thinkCount = 0;
  tovi->gotoAndStop("thinkpetfood");
  play("expect " + L + ".fronttovi.act.class == \"QX_Think2petfood_574\"");
  EXPECT_EQ(level->thinkCount, 1);
  level->m.responseTime = 30;
  // Three passes of nine frames, then she tells what she forgot.
  EXPECT_EQ(ticksUntil([&] { return level->thinkCount == 3; }), 16);
  EXPECT_EQ(ticksUntil([&] { return tovi->currentLabel() == "forgottalk"; }), 8);
  EXPECT_EQ(level->thinkCount, 0);
  EXPECT_LE(level->m.responseTime, 1);
  // She talks twice, snaps her fingers, and the pet-food demand opens.
  play("until " + L + ".fronttovi.label == \"fingerclap\" within 60\nuntil " + L +
       ".fronttovi.label == \"normal\" within 20");
  EXPECT_EQ(level->talkCount, 0);
  EXPECT_EQ(level->m.hintLabel(), "h_petfoodsec");
  play("until " + L + ".hint.label == \"end\" within 10\nexpect " + L +
       ".hand.frame == 9\nexpect not console contains \"Frame label\"\nexpect not console contains "
       "\"Missing \"");
}

}  // namespace
