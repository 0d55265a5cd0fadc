// Posyla's props act only on themselves: on the frames their scripts name they
// stop and open or close themselves and their parts to taps.

#include <gtest/gtest.h>

#include <memory>

#include "engine/display/MovieClip.h"
#include "frame_fixture.h"
#include "frame_tables.h"
#include "games/posyla/Posyla.h"

namespace {

// Puts one freshly created prop at a time on the running stage, brings it to a frame and compares
// where it stands and its two tap flags with a table row.
class PosylaProps : public frame_test::GameFrame<frame_test::PosylaTable> {};

TEST_F(PosylaProps, EachPropSetsItsTapsOnItsFrames) {
  start();
  const struct {
    const char* symbol;
    int frame;
    bool takesTaps;
    bool partsTakeTaps;
  } rows[] = {
      {"dfgdfgfhfghfghgjh_417", 1, true, false},
      {"Mc_Applecrumblebowl_723", 1, true, false},
      {"Mc_Stockpot_745", 1, true, false},
      {"Mc_Stockpot_745", 6, false, false},
      {"Symbol17jkjkjkjkljkl_593", 1, true, false},
      {"Symbol17jkjkjkjkljkl_593", 2, false, false},
      {"bowlwithstrawberryfrosting_581", 2, false, false},
      {"PLATE_804", 1, true, false},
      {"PLATE_804", 2, false, false},
      {"Symbol132copy_984", 1, false, false},
      {"Symbol1yikyjhkjhkjhk_807", 1, true, false},
      {"Symbol1yikyjhkjhkjhk_807", 5, false, false},
      {"Symbol132_1092", 1, true, true},
      {"Symbol132_1092", 3, false, true},
  };
  for (const auto& r : rows) {
    auto prop = game->domain()->create<engine::MovieClip>(r.symbol);
    // A symbol that cannot be created ends the whole test here, so later rows go unchecked; the
    // expectations below let the loop go on.
    ASSERT_TRUE(prop) << r.symbol;
    rt_.stage().addChild(prop);
    rt_.tick();
    // Rows for frame 1 get no jump, so a clip with more frames must stop itself to be still on 1
    // after four ticks. In the other rows the jump itself stops the clip, and the check shows that
    // nothing moves it on.
    if (r.frame > 1) prop->gotoAndStop(r.frame);
    rt_.ticks(3);
    EXPECT_EQ(prop->currentFrame(), r.frame) << r.symbol << " stops there";
    EXPECT_EQ(prop->mouseEnabled(), r.takesTaps) << r.symbol << " frame " << r.frame;
    EXPECT_EQ(prop->mouseChildren(), r.partsTakeTaps) << r.symbol << " frame " << r.frame;
    prop->removeFromParent();
  }
}

}  // namespace
