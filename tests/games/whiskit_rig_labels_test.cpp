// The labels of the game's expression rigs, as the scenes place them: each
// stands on a frame whose voice fits what the levels start with the move
// (the ladder's "watch", "tense" and "sobbing" on their own voices, a laugh
// or clap on theirs, everything else on a frame that silences them), and each
// "Expnormal" label is followed by its tense and sobbing frames.

#include <gtest/gtest.h>

#include <string>

#include "engine/code/Domain.h"
#include "games/whiskit/clips/Rigs.h"
#include "whiskit_fixture.h"

namespace {

// The frame kind a label needs (see the rig's letters), or 0 when it needs a
// silencing frame.
char kindFor(const std::string& label) {
  if (label == "watch") return 'W';
  if (label == "tense" || label.find("Exptense") == 0) return 'T';
  if (label == "sobbing" || label.find("Expsobbing") == 0) return 'S';
  if (label == "laugh" || label == "cutterlaugh" || label == "happy") return 'L';
  if (label == "clap") return 'C';
  return 0;
}

TEST_F(WhiskitGame, RigLabelsStandOnFramesOfTheirKind) {
  int rigs = 0;
  for (const char* name : {"Mc_QXstanding6step7_856", "Mc_Babystndstep5R_647_fruit",
                           "Mc_QXstanding7_114", "Mc_Babystndstep6L_841"}) {
    const std::string_view kinds = whiskit::clips::rigKinds(name);
    auto symbol = root->domain()->findSymbol(name);
    ASSERT_TRUE(symbol) << name;
    ++rigs;
    EXPECT_EQ(symbol->frames, static_cast<int>(kinds.size())) << name;
    for (const auto& label : symbol->labels) {
      ASSERT_LE(label.frame, static_cast<int>(kinds.size())) << name << " " << label.name;
      const char kind = kinds[label.frame - 1];
      const char wanted = kindFor(label.name);
      if (wanted)
        EXPECT_EQ(kind, wanted) << name << " \"" << label.name << "\" on frame " << label.frame;
      else
        EXPECT_TRUE(kind == '-' || kind == 'H' || kind == '.')
            << name << " \"" << label.name << "\" on frame " << label.frame << " of kind " << kind;
      if (label.name.find("Expnormal") != 0) continue;
      const std::string prop = label.name.substr(9);
      EXPECT_EQ(symbol->labelFrame("Exptense" + prop), label.frame + 1) << name;
      EXPECT_EQ(symbol->labelFrame("Expsobbing" + prop), label.frame + 2) << name;
    }
  }
  EXPECT_EQ(rigs, 4);
}

}  // namespace
