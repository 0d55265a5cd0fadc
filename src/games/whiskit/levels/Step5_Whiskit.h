#pragma once

#include <string>
#include <string_view>

#include "games/whiskit/Step_Whiskit.h"
#include "games/whiskit/levels/machinery/LevelHost.h"
#include "games/whiskit/levels/machinery/LevelMachinery.h"

namespace whiskit {

// Level 1 at home: Tovi is put on the floor, the toys tidied, the bird and
// the bunny sent to the crib, the bag handed over, the car called and Tovi put
// into it; seven successes, then level 2 at once. The story between the
// demands is told by the clips placed in the characters; the level answers
// the player's taps and the clips' callbacks.
class Step5_Whiskit : public Step_Whiskit,
                      public machinery::LevelHost,
                      public machinery::LevelHooks {
 public:
  std::span<const machinery::Cue> cues() const override;
  Step5_Whiskit();

  void init() override;
  void onEnter(engine::Event& e) override;
  void onDown(engine::MouseEvent& e) override;

  // --- LevelHost ---
  void playEffects(const std::string& cue) override { m.playEffects(cue); }
  bool callLevel(const std::string& method) override;
  machinery::LevelMachinery& machinery() override { return m; }
  int* counter(std::string_view name) override;

  // Clips count their loops here.
  int talkCount = 0;
  int thinkCount = 0;
  int clapCount = 0;
  int laughCount = 0;
  int actionCount = 0;
  int jumpCount = 0;

  machinery::LevelMachinery m;

 private:
  void setInitState();
  void setHand() override;
  bool dropTests() override;
  void clickActivity(const std::string& name) override;
  std::optional<machinery::Pick> pick(const std::string& name,
                                      const machinery::Pick& byName) override;
  bool namedButton(const std::string& name) override;
  // Level frame 2: outside, the car is called.
  void goOutside();
  // The carried copy overlaps the instance at `path`.
  bool overlaps(const std::string& path) const;
  void takesTaps(const std::string& path, bool taps);
};

}  // namespace whiskit
