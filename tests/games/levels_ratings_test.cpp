// Every game's rating of a level from the seconds left at its end, and the
// bonus where its level-up gives one: one table, one row a case, each played
// through that game's own machinery (the shared rating is in the pieces' test).

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "crumpla_machinery_rig.h"
#include "engine/display/MovieClip.h"
#include "games/pannik/levels/machinery/LevelMachinery.h"
#include "games/zorbo/levels/machinery/ActivityMachinery.h"
#include "whiskit_machinery_rig.h"

namespace {

struct Case {
  std::string_view game;
  int secondsLeft = 0;
  int score = 0;                   // the level's score, which the bonus reads
  std::optional<int> rating = {};  // as the game counts it: Pannik's and Whiskit's 1,
                                   // Crumpla's and Zorbo's 3 stars are the best
  std::optional<int> bonus = {};
  std::optional<int> smiley = {};  // the face the level-up panel shows
  const char* why = "";
};

const Case kCases[] = {
    // Pannik's rating from its kitchen machinery.
    {.game = "Pannik", .secondsLeft = 360, .rating = 1},
    {.game = "Pannik", .secondsLeft = 31, .rating = 1},
    {.game = "Pannik", .secondsLeft = 30, .rating = 2},
    {.game = "Pannik", .secondsLeft = 16, .rating = 2},
    {.game = "Pannik", .secondsLeft = 15, .rating = 3},
    {.game = "Pannik", .secondsLeft = 0, .rating = 3},
    // Whiskit's level-up of level 2 with 2900 points: 5 a second.
    {.game = "Whiskit", .secondsLeft = 31, .score = 2900, .rating = 1, .bonus = 155},
    {.game = "Whiskit", .secondsLeft = 30, .score = 2900, .rating = 2, .bonus = 150},
    {.game = "Whiskit", .secondsLeft = 16, .score = 2900, .rating = 2, .bonus = 80},
    {.game = "Whiskit", .secondsLeft = 15, .score = 2900, .rating = 3, .bonus = 75},
    {.game = "Whiskit", .secondsLeft = 0, .score = 2900, .rating = 3, .bonus = 0},
    // Crumpla's level-up panel of level 1 with 2900 points: 10 a second.
    {.game = "Crumpla", .secondsLeft = 40, .score = 2900, .rating = 3, .bonus = 400, .smiley = 1},
    {.game = "Crumpla", .secondsLeft = 31, .score = 2900, .rating = 3, .bonus = 310, .smiley = 1},
    {.game = "Crumpla", .secondsLeft = 30, .score = 2900, .rating = 2, .bonus = 300, .smiley = 2},
    {.game = "Crumpla", .secondsLeft = 16, .score = 2900, .rating = 2, .bonus = 160, .smiley = 2},
    {.game = "Crumpla", .secondsLeft = 15, .score = 2900, .rating = 1, .bonus = 150, .smiley = 3},
    {.game = "Crumpla", .secondsLeft = 0, .score = 2900, .rating = 1, .bonus = 0, .smiley = 3},
    // Zorbo's stars, and its bonus of 15 a second below the score.
    {.game = "Zorbo", .secondsLeft = 360, .rating = 3},
    {.game = "Zorbo", .secondsLeft = 31, .rating = 3},
    {.game = "Zorbo", .secondsLeft = 30, .rating = 2},
    {.game = "Zorbo", .secondsLeft = 16, .rating = 2},
    {.game = "Zorbo", .secondsLeft = 15, .rating = 1},
    {.game = "Zorbo", .secondsLeft = 1, .rating = 1},
    {.game = "Zorbo", .secondsLeft = 0, .rating = 1},
    {.game = "Zorbo",
     .secondsLeft = 50,
     .score = 700,
     .bonus = 600,
     .why = "750 is not below the score: score - 100"},
    {.game = "Zorbo", .secondsLeft = 20, .score = 900, .bonus = 300, .why = "300"},
    {.game = "Zorbo",
     .secondsLeft = 40,
     .score = 600,
     .bonus = 500,
     .why = "600 equals the score: score - 100"},
    {.game = "Zorbo", .secondsLeft = 100, .score = 900, .bonus = 800, .why = "1500 capped"},
    {.game = "Zorbo", .secondsLeft = 165, .score = 2600, .bonus = 2475, .why = "played promptly"},
    {.game = "Zorbo", .secondsLeft = 300, .score = 2600, .bonus = 2500, .why = "played promptly"},
    {.game = "Zorbo",
     .secondsLeft = 0,
     .score = 900,
     .bonus = 0,
     .why = "no time left: no bonus at all"},
};

void pannikRates(const Case& c) {
  auto holder = engine::make<engine::MovieClip>();
  pannik::machinery::LevelMachinery m(*holder, pannik::machinery::kLevel1Params);
  m.levelTime = c.secondsLeft;
  EXPECT_EQ(m.calculateStar(), *c.rating);
}

// The level-up counts the rating into the stars so far (4 here) and adds
// the bonus to the level's and the chapter's scores.
void whiskitRates(const Case& c) {
  using whiskit::Whiskit;
  whiskit_machinery_test::WhiskitMachineryRig rig;
  Whiskit::starCount = 4;
  Whiskit::levelup = false;
  auto m = rig.start(whiskit::machinery::kLevel2Params);
  m->levelTime = c.secondsLeft;
  m->gameScore = c.score;
  m->countDown();
  EXPECT_EQ(m->bonusScore, *c.bonus);
  EXPECT_EQ(Whiskit::star, *c.rating);
  EXPECT_EQ(Whiskit::starCount, 4 + *c.rating);
  EXPECT_TRUE(Whiskit::levelup);
  m->showScore();
  EXPECT_EQ(Whiskit::levelScore2, 2900 + *c.bonus);
  EXPECT_EQ(Whiskit::totalScore2, 3600 + *c.bonus);
}

// The panel is shown and its stars counted once, whatever calls it again.
void crumplaRates(const Case& c) {
  using crumpla::Crumpla;
  crumpla_machinery_test::CrumplaMachineryRig rig;
  rig.start(crumpla::machinery::kLevel1Params);
  auto& m = *rig.m_;
  Crumpla::starCount = 0;
  m.levelTime = c.secondsLeft;
  m.ShowLevelUp();
  EXPECT_EQ(m.bonusScore, *c.bonus);
  EXPECT_EQ(Crumpla::star, *c.rating);
  EXPECT_EQ(Crumpla::starCount, *c.rating);
  EXPECT_EQ(m.clip("levelUp.scoreBox.mySmiley")->currentFrame(), *c.smiley);
  EXPECT_EQ(m.text("levelUp.scoreBox.bonusScore")->text(), std::to_string(*c.bonus));
  m.ShowLevelUp();
  EXPECT_EQ(Crumpla::starCount, *c.rating);
  m.gameScore = c.score;
  m.showScore();
  EXPECT_EQ(Crumpla::totalScore1, 2900 + *c.bonus);
  rig.level_->removeFromParent();
}

void zorboRates(const Case& c) {
  namespace zm = zorbo::machinery;
  if (c.rating) {
    EXPECT_EQ(zm::starsFor(c.secondsLeft), *c.rating);
  }
  if (c.bonus) {
    EXPECT_EQ(zm::levelUpBonus(c.secondsLeft, c.score, 15), *c.bonus) << c.why;
  }
}

TEST(LevelRatings, EveryGameRatesTheSecondsLeftAndGivesItsBonus) {
  const struct {
    std::string_view game;
    void (*rates)(const Case&);
  } games[] = {{"Pannik", pannikRates},
               {"Whiskit", whiskitRates},
               {"Crumpla", crumplaRates},
               {"Zorbo", zorboRates}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.game) + " with " + std::to_string(c.secondsLeft) + " s left, " +
                 std::to_string(c.score) + " points");
    bool found = false;
    for (const auto& g : games) {
      if (g.game != c.game) continue;
      found = true;
      g.rates(c);
    }
    EXPECT_TRUE(found) << "no game " << c.game;
  }
}

}  // namespace
