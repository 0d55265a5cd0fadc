// The hint bubble of levels 1 and 3 to 5 at every place the level puts it, in
// the facing it has there: it covers none of the things the player taps or drops
// on, so each stays in sight and tappable whichever demand is open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/whiskit/Container_Whiskit.h"
#include "games/whiskit/levels/machinery/LevelHost.h"
#include "games/whiskit/levels/machinery/LevelMachinery.h"
#include "whiskit_fixture.h"

namespace {

using whiskit::Whiskit;

struct Place {
  double x, y;
  bool mirrored;  // horizontal scale negated from the placed bubble's
};

struct LevelCase {
  int level;
  int frame;  // the level's frame that shows the scene
  std::vector<Place> places;
  // Characters sent to a label that shows them with their hit areas.
  std::vector<std::pair<std::string, std::string>> shown;
  std::vector<std::string> targets;  // paths below the level
};

TEST_F(WhiskitGame, TheBubbleCoversNoTargetAtAnyOfItsPlaces) {
  const LevelCase cases[] = {
      {1,
       1,
       {{290, 100, false}, {470, 165, false}, {198, 220, true}, {440, 127, false}},
       {{"tovi2", "normal"}},
       {"tovi1.tovihit", "tovi2.tovihit", "toys", "bag", "droptovi2", "droptoys", "hintArrow"}},
      {1, 2, {{215, 235, true}}, {{"outtovi", "normal"}}, {"outtovi.tovihit", "hitdoor"}},
      {3,
       1,
       {{240, 150, false}, {420, 120, true}},
       {{"tovi2", "normal"}},
       {"tovi1.tovihit", "tovi2.tovihit", "butter", "sheet", "plate", "bowl", "drag_gloves",
        "drag_spoon", "ovenhit", "ovenbutton", "droptovi1", "droptovi2", "panel"}},
      {4,
       1,
       {{222, 160, false}, {320, 170, false}, {557, 117, true}, {225, 140, false}},
       {{"tovi2", "Expnormalfruit"}},
       {"tovi1.tovihit", "tovi2.tovihit", "hitfridgedoor", "droptovi1", "droptovi2", "shelf1",
        "shelf2", "drag_cuttingboard", "drag_cutter", "drag_tray", "drag_stick", "cuttingboard",
        "fruitpiece", "fruitplate", "plate", "tray", "water", "hitglass"}},
      {5,
       1,
       {{455, 125, false}, {310, 215, false}, {195, 160, false}},
       {{"tovi2", "normal"}, {"bunny", "normal"}, {"bird", "normal"}, {"mom1", "normal"}},
       {"tovi1.tovihit", "tovi2.tovihit", "droptovi1", "basket", "drag_mini", "drag_chilli",
        "drag_kabab", "bunny.bunnyhit", "bird.charliehit", "mom1.mhit"}},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.level);
    Whiskit::currentLevel = c.level;
    root->startGame();
    root->container->step->gotoAndStop(c.frame);
    auto* host = dynamic_cast<whiskit::machinery::LevelHost*>(root->container->step.get());
    ASSERT_TRUE(host);
    whiskit::machinery::LevelMachinery& m = host->machinery();
    for (const auto& [name, label] : c.shown) m.clip(name)->gotoAndStop(label);
    engine::MovieClip* bubble = m.clip("hint");
    ASSERT_TRUE(bubble);
    const double placedScale = bubble->scaleX();
    for (const Place& p : c.places) {
      bubble->setX(p.x);
      bubble->setY(p.y);
      bubble->setScaleX(p.mirrored ? -placedScale : placedScale);
      const engine::Rectangle area = bubble->getBounds(root.get());
      for (const std::string& path : c.targets) {
        const engine::DisplayObject* target = m.find(path);
        ASSERT_TRUE(target) << path;
        EXPECT_FALSE(area.intersects(target->getBounds(root.get())))
            << path << " lies under the bubble at (" << p.x << ", " << p.y << ")"
            << (p.mirrored ? ", mirrored" : "");
      }
    }
  }
}

}  // namespace
