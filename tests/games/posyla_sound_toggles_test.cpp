// Posyla's sound toggles while something is carried, in every level: a tap
// on a toggle then switches nothing (the level's own drop rules see it), and
// once the carried thing is home again the toggle switches as before.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "frame_fixture.h"
#include "frame_tables.h"
#include "games/posyla/Container_Posyla.h"
#include "games/posyla/Posyla.h"

namespace {

using posyla::Posyla;

struct Carry {
  int level;
  const char* before;               // what is played before the carry (paths below the level)
  const char* pickable;             // below the level
  const char* music;                // the music toggle below the level
  const char* after = "tick 60\n";  // what ends the carry (a miss flies home)
};

class PosylaSoundToggles : public frame_test::GameFrame<frame_test::PosylaTable>,
                           public ::testing::WithParamInterface<Carry> {
 protected:
  // A path below the level ("@." in a script row stands for the level).
  std::string at(const char* path) const {
    return "**.@Step" + std::to_string(GetParam().level) + "_Posyla." + path;
  }
  std::string script(std::string lines) const {
    for (std::size_t i; (i = lines.find("@.")) != std::string::npos;) lines.replace(i, 2, at(""));
    return lines;
  }
};

TEST_P(PosylaSoundToggles, SwitchNothingWhileSomethingIsCarried) {
  const Carry& c = GetParam();
  start();
  Posyla::currentLevel = c.level;
  play("tap **.BtnPlay\ntap **.btnStart\ntick 10\n");
  ASSERT_FALSE(Posyla::musicOff);
  play(script(c.before));
  play("tap " + at(c.pickable) + "\ntick 1\n");
  play("tap " + at(c.music) + "\ntick 1\n");
  EXPECT_FALSE(Posyla::musicOff) << "a tap on the music toggle during a carry switched it";
  play(script(c.after));
  play("tap " + at(c.music) + "\ntick 1\n");
  EXPECT_TRUE(Posyla::musicOff) << "the music toggle no longer switches after a carry";
}

const Carry kCarries[] = {
    {1, "", "doll", "soundBn"},
    {2, "", "spatula", "soundPannel.soundBn"},
    // The child, carried to her place once dad is in.
    {3, "tap @.dad3\ntap @.hitDad\nuntil @.bubble.label == \"canAct\" within 600\n", "baby",
     "soundBn", "tap @.hitPlace\ntick 60\n"},
    {4, "", "mtroffy", "soundBn"},
};

INSTANTIATE_TEST_SUITE_P(Levels, PosylaSoundToggles, ::testing::ValuesIn(kCarries),
                         [](const ::testing::TestParamInfo<Carry>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
