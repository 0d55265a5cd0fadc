// Whiskit's win and lose screens (their sums and the star display for
// averages), the end-screen rigs, and which link buttons open pages.

#include <gtest/gtest.h>

#include <string>

#include "engine/display/TextField.h"
#include "games/whiskit/screens/YouLose_Whiskit.h"
#include "games/whiskit/screens/YouWin_Whiskit.h"
#include "platform/device/UrlOpener.h"
#include "whiskit_fixture.h"

using whiskit::Whiskit;

namespace {
void setTotals() {
  Whiskit::totalScore1 = 1;
  Whiskit::levelScore2 = 20;
  Whiskit::totalScore2 = 700;
  Whiskit::totalScore3 = 3000;
  Whiskit::totalScore4 = 40000;
  Whiskit::totalScore5 = 500000;
}
}  // namespace

TEST_F(WhiskitGame, EndScreensSumTheirOwnTotals) {
  setTotals();
  Whiskit::currentLevel = 4;
  root->createYouLose();
  play(R"(
expect state.Whiskit.finalScore == 543021
expect **.@YouLose_Whiskit.finalScore.text == "543021"
expect state.Whiskit.currentLevel == 1
)");
  setTotals();
  Whiskit::currentLevel = 5;
  root->createYouWin();
  play(R"(
expect state.Whiskit.finalScore == 543700
expect **.@YouWin_Whiskit.finalScore.text == "543700"
expect state.Whiskit.currentLevel == 1
)");
  // Without its text field a screen keeps the stored sum, and still rates.
  auto win = root->domain()->create<whiskit::YouWin_Whiskit>("YouWin_Whiskit");
  win->removeChild(win->getChildByName("finalScore").get());
  Whiskit::finalScore = 7;
  Whiskit::starCount = 8;
  win->updateScore();
  EXPECT_EQ(Whiskit::finalScore, 7);
  EXPECT_EQ(Whiskit::star, 2);
}

TEST_F(WhiskitGame, StarDisplayStopsAtTheNearestRatingItCanShow) {
  // starCount, the stored average, the frame the display rests on (star 1
  // is the best: three stars on frame 18; star 3 one star on frame 7).
  const struct {
    int starCount;
    double star;
    int frame;
  } cases[] = {{4, 1, 18}, {5, 1.25, 18}, {6, 1.5, 12}, {8, 2, 12}, {10, 2.5, 7}, {12, 3, 7}};
  for (auto& c : cases) {
    Whiskit::starCount = c.starCount;
    root->createYouWin();
    auto stars = root->youWin->child<engine::MovieClip>("mySmiley");
    rt().ticks(25);
    EXPECT_EQ(Whiskit::star, c.star) << c.starCount;
    EXPECT_EQ(stars->currentFrame(), c.frame) << c.starCount;
    play("tap **.@YouWin_Whiskit.BtnPlayAgain\nexpect exists **.@Welcome_Whiskit");
    EXPECT_EQ(stars->currentFrame(), 1) << "rewound when the screen goes";
  }
}

TEST_F(WhiskitGame, EndScreenRigsPlayOnlyWhereTheyBelong) {
  root->createYouWin();
  auto baby = root->youWin->child<engine::MovieClip>("animbaby");
  auto watching = baby->child<engine::MovieClip>("inbaby");
  ASSERT_TRUE(watching);
  rt().ticks(30);
  EXPECT_TRUE(watching->isPlaying()) << "loops frames 2 to 13 on the win screen";
  EXPECT_GE(watching->currentFrame(), 2);
  EXPECT_LE(watching->currentFrame(), 13);

  // The broken egg moves the lose screen's baby on at its end.
  root->createYouLose();
  auto loseBaby = root->youLose->child<engine::MovieClip>("animbaby");
  EXPECT_EQ(loseBaby->currentFrame(), 1);
  rt().ticks(20);
  EXPECT_EQ(loseBaby->currentFrame(), 2);
}

TEST_F(WhiskitGame, HandlerLinksOpenNothingWhileFixedPagesOpen) {
  auto* opener = services().headlessUrlOpener();
  ASSERT_TRUE(opener);
  root->createCreditScreen();
  rt().ticks(1);  // the link clips listen from their frame action
  // Through the link handler: an advert request, no page.
  for (auto* path :
       {"**.@CreditScreen_Whiskit.ourURL", "**.@CreditScreen_Whiskit.fnpLink.funNestPlays",
        "**.@CreditScreen_Whiskit.googlePlayBtn"}) {
    play(std::string("tap ") + path);
    EXPECT_EQ(opener->lastOpened(), "") << path;
  }
  // Fixed pages open directly.
  play("tap **.@CreditScreen_Whiskit.fbLink.button_FB");
  EXPECT_EQ(opener->lastOpened(), "https://www.facebook.com/fnp.portal.example");
  play("tap **.@CreditScreen_Whiskit.btnRAZUrl\nexpect exists **.@CreditScreen_Whiskit");
  EXPECT_EQ(opener->lastOpened(), "https://www.raz-portal.example/");
}
