// The level-up panel of Whiskit's levels: its entrance, its stars by the
// rating, and the moment its buttons start to work.

#include <gtest/gtest.h>

#include <memory>

#include "engine/code/Domain.h"
#include "engine/display/Stage.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/clips/LevelUpPanel.h"
#include "support/Headless.h"

namespace {

using whiskit::Whiskit;

// Fixture that runs the two registered clip classes on a small in-memory library, without the game
// around them. Whiskit's rating and click flag are static, so they are reset both before and after
// each test.
class WhiskitPanel : public ::testing::Test {
 protected:
  WhiskitPanel()
      : rt_(support::quietOptions()), domain_(std::make_shared<engine::Domain>(rt_.rootDomain())) {
    Whiskit::resetState();
    // No symbol here lists stops, so a star clip that rests before its last frame is halted by its
    // class, not by the library data.
    auto load = engine::SymbolLibrary::fromJson(R"({"symbols": [
      {"name": "star_appe4_01_293", "frames": 18},
      {"name": "Box", "frames": 1, "children": [
        {"name": "levelScore", "text": "0", "w": 80, "h": 20},
        {"name": "bonusScore", "text": "0", "w": 80, "h": 20},
        {"name": "mySmiley", "symbol": "star_appe4_01_293"}]},
      {"name": "Levelup_290", "frames": 15, "labels": {"end": 15},
       "children": [{"name": "scoreBox", "symbol": "Box"},
                    {"name": "btnNext", "box": [0, 0, 80, 30]}]}
    ]})",
                                                "panel.json");
    EXPECT_TRUE(load.ok());
    domain_->addLibrary(load.library);
    // Registered before any create call, so that the panel and the star nested in its box are
    // built with these classes.
    domain_->registerClass<whiskit::clips::Levelup_290>("Levelup_290");
    domain_->registerClass<whiskit::clips::star_appe4_01_293>("star_appe4_01_293");
  }
  ~WhiskitPanel() override { Whiskit::resetState(); }
  engine::Runtime rt_;
  std::shared_ptr<engine::Domain> domain_;
};

// Rated 1 (three stars) the buttons work 29 ticks after the start, rated 2
// after 23, rated 3 after 18; a rating out of range shows three stars.
TEST_F(WhiskitPanel, ButtonsWorkOnceTheStarsOfTheRatingHaveAppeared) {
  // In each row ticks is starFrame plus 11: 18 + 11 = 29, 12 + 11 = 23, 7 + 11 = 18.
  const struct {
    double star;
    int ticks;
    int starFrame;
  } cases[] = {{1, 29, 18}, {2, 23, 12}, {3, 18, 7}, {0, 29, 18}};
  for (const auto& c : cases) {
    Whiskit::star = c.star;
    // Cleared for each case, as a flag left true by the one before would be recorded as usable on
    // tick 1.
    Whiskit::clickLevelup = false;
    auto panel = domain_->create<engine::MovieClip>("Levelup_290", nullptr);
    rt_.stage().addChild(panel);
    rt_.tick();
    EXPECT_EQ(panel->currentFrame(), 1);
    EXPECT_FALSE(panel->mouseEnabled());
    panel->gotoAndPlay(2);
    int end = 0, usable = 0;
    // 40 ticks outlast the slowest case, 29, so the star frame read afterwards is a resting one.
    for (int t = 1; t <= 40; ++t) {
      rt_.tick();
      if (!end && panel->currentLabel() == "end") end = t;
      if (!usable && Whiskit::clickLevelup) usable = t;
    }
    // Play starts on frame 2 and moves one frame a tick, so frame 15 comes on tick 13 whatever the
    // rating.
    EXPECT_EQ(end, 13) << c.star;
    EXPECT_EQ(usable, c.ticks) << c.star;
    EXPECT_TRUE(panel->mouseEnabled());
    auto box = panel->child<engine::MovieClip>("scoreBox");
    EXPECT_EQ(box->child<engine::MovieClip>("mySmiley")->currentFrame(), c.starFrame) << c.star;
    panel->removeFromParent();
  }
}

}  // namespace
