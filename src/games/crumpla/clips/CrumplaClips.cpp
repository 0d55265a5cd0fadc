/*
 * Lets clip scripts work on the level that holds them without knowing its class. clipGame() hands
 * out one shared CrumplaGame, whose stage() picks the level class by the owner's number, looks for
 * that level above the clip and wraps it in a Stage. The Stage then turns counter names and hint
 * requests into accesses to that level. A clip without such a level gets no Stage.
 */
#include "games/crumpla/clips/CrumplaClips.h"

#include <memory>
#include <span>
#include <string_view>

#include "games/crumpla/Crumpla.h"
#include "games/crumpla/levels/Step1_Crumpla.h"
#include "games/crumpla/levels/Step2_Crumpla.h"
#include "games/crumpla/levels/Step3_Crumpla.h"
#include "games/crumpla/levels/Step4_Crumpla.h"

namespace crumpla::clips {

namespace {

using common::levels::ClipStage;

// A loop counter of level class `Level`, by the name the clips count in.
template <class Level>
struct Counter {
  std::string_view name;
  // A pointer to member names the field without a level object, so one table serves any instance
  // of the class.
  int Level::*field;
};

// A script can reach only the counters listed for its level: "yipeeCount" is found in kLevel2, but
// on level 1 counter() returns null for it.
constexpr Counter<Step1_Crumpla> kLevel1[] = {
    {"combCount", &Step1_Crumpla::combCount},     {"laughCount", &Step1_Crumpla::laughCount},
    {"clapCount", &Step1_Crumpla::clapCount},     {"talkCount", &Step1_Crumpla::talkCount},
    {"thinkCount", &Step1_Crumpla::thinkCount},   {"pamperCount", &Step1_Crumpla::pamperCount},
    {"hurrayCount", &Step1_Crumpla::hurrayCount},
};
constexpr Counter<Step2_Crumpla> kLevel2[] = {
    {"talkCount", &Step2_Crumpla::talkCount},   {"thinkCount", &Step2_Crumpla::thinkCount},
    {"clapCount", &Step2_Crumpla::clapCount},   {"laughCount", &Step2_Crumpla::laughCount},
    {"yipeeCount", &Step2_Crumpla::yipeeCount},
};
constexpr Counter<Step3_Crumpla> kLevel3[] = {
    {"laughCount", &Step3_Crumpla::laughCount}, {"talkCount", &Step3_Crumpla::talkCount},
    {"jumpCount", &Step3_Crumpla::jumpCount},   {"pamperCount", &Step3_Crumpla::pamperCount},
    {"danceCount", &Step3_Crumpla::danceCount}, {"moveCount", &Step3_Crumpla::moveCount},
    {"catnoCount", &Step3_Crumpla::catnoCount},
};
constexpr Counter<Step4_Crumpla> kLevel4[] = {
    {"eatCount", &Step4_Crumpla::eatCount},       {"ringCount", &Step4_Crumpla::ringCount},
    {"hiCount", &Step4_Crumpla::hiCount},         {"danceCount", &Step4_Crumpla::danceCount},
    {"talkCount", &Step4_Crumpla::talkCount},     {"laughCount", &Step4_Crumpla::laughCount},
    {"eatCount1", &Step4_Crumpla::eatCount1},     {"eatCount2", &Step4_Crumpla::eatCount2},
    {"eatCount3", &Step4_Crumpla::eatCount3},     {"eatCount4", &Step4_Crumpla::eatCount4},
    {"drinkCount1", &Step4_Crumpla::drinkCount1}, {"drinkCount2", &Step4_Crumpla::drinkCount2},
    {"drinkCount3", &Step4_Crumpla::drinkCount3}, {"drinkCount4", &Step4_Crumpla::drinkCount4},
};

template <class Level>
class Stage : public common::levels::LevelStage<Level> {
 public:
  Stage(Level& level, std::span<const Counter<Level>> counters)
      : common::levels::LevelStage<Level>(level), counters_(counters) {}

  // The result points into the level object itself, so a script's change is seen by the level at
  // once, and the pointer must not outlive the level.
  int* counter(std::string_view name) override {
    for (const Counter<Level>& c : counters_)
      if (c.name == name) return &(level_.*c.field);
    return nullptr;
  }
  void showHint(const std::string& key) override { level_.showHint(key); }
  void hintAt(double x, double y) override {
    // The test is made at compile time: for a level class without a matching moveHint the body is
    // empty and the call does nothing. mirrorHint and think work the same way.
    if constexpr (requires { level_.moveHint(x, y); }) level_.moveHint(x, y);
  }
  void mirrorHint() override {
    if constexpr (requires { level_.mirrorHint(); }) level_.mirrorHint();
  }
  void think(const std::string& key) override {
    if constexpr (requires { level_.openHintNow(key); }) level_.openHintNow(key);
  }
  void calm() override { level_.machinery().responseTime = 0; }

 private:
  using common::levels::LevelStage<Level>::level_;
  // A view only; it stays valid because the tables above last as long as the program.
  std::span<const Counter<Level>> counters_;
};

// The counter table must belong to the same level class, which the shared template parameter
// enforces.
template <class Level>
std::unique_ptr<ClipStage> stageOf(const engine::MovieClip& clip, const Owner& owner,
                                   std::span<const Counter<Level>> counters) {
  auto* level = common::levels::owningLevel<Level>(clip, owner.up);
  return level ? std::make_unique<Stage<Level>>(*level, counters) : nullptr;
}

class CrumplaGame : public common::levels::ClipGame {
 public:
  // Builds a new Stage on each successful call, owned by the caller. A level number outside 1 to 4
  // gives null, just like a level that is not found, so callers have one case to test.
  std::unique_ptr<ClipStage> stage(const engine::MovieClip& clip,
                                   const Owner& owner) const override {
    switch (owner.level) {
      case 1:
        return stageOf<Step1_Crumpla>(clip, owner, kLevel1);
      case 2:
        return stageOf<Step2_Crumpla>(clip, owner, kLevel2);
      case 3:
        return stageOf<Step3_Crumpla>(clip, owner, kLevel3);
      case 4:
        return stageOf<Step4_Crumpla>(clip, owner, kLevel4);
      default:
        return nullptr;
    }
  }
  void stopSound(int id) const override {
    if (Crumpla::soundController) Crumpla::soundController->stopSound(id);
  }
};

}  // namespace

// The object is built on the first call and kept until the program ends, so the reference may be
// held.
const common::levels::ClipGame& clipGame() {
  static const CrumplaGame game;
  return game;
}

}  // namespace crumpla::clips
