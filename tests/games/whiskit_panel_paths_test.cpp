// The level-up panel's buttons with the columns of levels 3 to 5, inside the
// running game: they wait for the panel's "end" and its stars; Next opens the
// next level's intro (the win screen after level 5); Replay starts the same
// level again.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/library/SymbolLibrary.h"
#include "games/whiskit/Container_Whiskit.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/levels/machinery/LevelHost.h"
#include "games/whiskit/levels/machinery/LevelMachinery.h"
#include "whiskit_fixture.h"

namespace {

namespace wm = whiskit::machinery;
using whiskit::Whiskit;

class WhiskitPanelPaths : public WhiskitGame {
 protected:
  // Starts level `level` and puts a level-up panel into it unless it has one;
  // the level frame of its column runs on the level.
  std::unique_ptr<wm::LevelMachinery> startLevel(int level, const wm::LevelParams& params) {
    Whiskit::currentLevel = level;
    root->startGame();
    rt().tick();
    auto& step = root->container->step;
    EXPECT_TRUE(step);
    // A level whose scene has its own panel keeps it.
    if (auto own = step->child<engine::MovieClip>("levelUp")) {
      panel_ = own;
      return std::make_unique<wm::LevelMachinery>(*step, params);
    }
    if (!panelLoaded_) {
      auto load = engine::SymbolLibrary::fromJson(
          R"({"symbols": [{"name": "PanelFixture", "frames": 15, "stops": [1, 15],
                           "labels": {"end": 15}}]})",
          "panel.json");
      EXPECT_TRUE(load.ok());
      root->domain()->addLibrary(load.library);
      panelLoaded_ = true;
    }
    panel_ = root->domain()->create<engine::MovieClip>("PanelFixture");
    panel_->setName("levelUp");
    step->addChild(panel_);
    return std::make_unique<wm::LevelMachinery>(*step, params);
  }

  std::shared_ptr<engine::MovieClip> panel_;
  bool panelLoaded_ = false;
};

TEST_F(WhiskitPanelPaths, ButtonsWaitForTheStars) {
  auto m = startLevel(3, wm::kLevel3Params);
  for (bool atEnd : {false, true}) {
    for (bool stars : {false, true}) {
      if (atEnd && stars) continue;
      if (atEnd) panel_->gotoAndStop("end");
      Whiskit::clickLevelup = stars;
      for (const char* button : {"btnNext", "btnReplay", "btnHome"}) {
        EXPECT_TRUE(m->panelTap(button));
        EXPECT_EQ(Whiskit::currentLevel, 3) << button;
        EXPECT_FALSE(Whiskit::isReplayCalled) << button;
      }
    }
  }
}

TEST_F(WhiskitPanelPaths, NextOpensTheNextIntroAndAfterLevelFiveTheWinScreen) {
  const struct {
    int level;
    const wm::LevelParams* params;
  } cases[] = {{3, &wm::kLevel3Params}, {4, &wm::kLevel4Params}, {5, &wm::kLevel5Params}};
  for (const auto& c : cases) {
    auto m = startLevel(c.level, *c.params);
    panel_->gotoAndStop("end");
    Whiskit::clickLevelup = true;
    m->gameScore = 1100;
    m->bonusScore = 124;
    EXPECT_TRUE(m->panelTap("btnNext"));
    rt().tick();
    if (c.level < 5) {
      play("expect **.@Tutorial_Whiskit.frame == " + std::to_string(c.level + 1));
    } else {
      play("expect exists **.@YouWin_Whiskit\nexpect not exists **.@Tutorial_Whiskit");
    }
    EXPECT_EQ(Whiskit::totalScore5 + Whiskit::totalScore4 + Whiskit::totalScore3, 1224);
    Whiskit::totalScore3 = Whiskit::totalScore4 = Whiskit::totalScore5 = 0;
  }
}

TEST_F(WhiskitPanelPaths, ReplayStartsTheSameLevelAgain) {
  for (int level : {3, 4, 5}) {
    auto m = startLevel(level, wm::kLevelParams[level - 1]);
    panel_->gotoAndStop("end");
    Whiskit::clickLevelup = true;
    Whiskit::isLevelUp = true;
    EXPECT_TRUE(m->panelTap("btnReplay"));
    EXPECT_EQ(Whiskit::currentLevel, level);
    EXPECT_FALSE(Whiskit::clickLevelup);
    EXPECT_FALSE(Whiskit::isLevelUp);
    rt().tick();
    ASSERT_TRUE(root->container && root->container->step);
    EXPECT_EQ(root->container->step->symbol()->name,
              "Step" + std::to_string(level - 1) + "_Whiskit");
  }
}

// A level that clips can find: the host of the level frame of `params`.
class HostLevel : public engine::MovieClip, public wm::LevelHost {
 public:
  explicit HostLevel(const wm::LevelParams& params) : m(*this, params) {}
  void playEffects(const std::string&) override {}
  bool callLevel(const std::string&) override { return false; }
  wm::LevelMachinery& machinery() override { return m; }
  int* counter(std::string_view) override { return nullptr; }
  wm::LevelMachinery m;
};

// Each level's bubble, at "end", tells its own level that the demand shows,
// and no other level.
TEST_F(WhiskitPanelPaths, EachBubbleActsForItsOwnLevel) {
  auto load = engine::SymbolLibrary::fromJson(R"({"symbols": [
      {"name": "hintbubbletvk2_829", "frames": 3, "labels": {"end": 3}},
      {"name": "hintbubblestep7_905", "frames": 3, "labels": {"end": 3}},
      {"name": "hintbubbletvk3_275", "frames": 3, "labels": {"end": 3}}]})",
                                              "bubbles.json");
  ASSERT_TRUE(load.ok());
  root->domain()->addLibrary(load.library);
  const char* bubbles[] = {"hintbubbletvk2_829", "hintbubblestep7_905", "hintbubbletvk3_275"};
  for (int b = 0; b < 3; ++b) {
    for (int level = 3; level <= 5; ++level) {
      auto host = engine::make<HostLevel>(wm::kLevelParams[level - 1]);
      rt().stage().addChild(host);
      auto bubble = root->domain()->create<engine::MovieClip>(bubbles[b]);
      ASSERT_TRUE(bubble);
      bubble->setName("hint");
      host->addChild(bubble);
      rt().tick();
      EXPECT_EQ(bubble->currentFrame(), 1) << bubbles[b] << " stops closed";
      bubble->gotoAndPlay(2);
      rt().tick();
      EXPECT_EQ(bubble->currentLabel(), "end");
      rt().tick();
      EXPECT_EQ(bubble->currentLabel(), "end") << "it stays open";
      EXPECT_EQ(host->m.toviHintCalled, b + 3 == level) << bubbles[b] << " in level " << level;
      host->removeFromParent();
    }
  }
}

}  // namespace
