#pragma once

#include <string>
#include <string_view>

#include "games/common/levels/CharacterCounters.h"
#include "games/whiskit/levels/machinery/Level.h"

namespace whiskit {

// Level 1 at home: Tovi is put on the floor, the toys tidied, the bird and
// the bunny sent to the crib, the bag handed over, the car called and Tovi put
// into it; seven successes, then level 2 at once. The story between the
// demands is told by the clips placed in the characters; the level answers
// the player's taps and the clips' callbacks.
class Step5_Whiskit : public machinery::Level, public common::levels::CharacterCounters {
 public:
  Step5_Whiskit();

  // --- LevelHost ---
  bool ownCall(const std::string& method) override;
  int* counter(std::string_view name) override;

  // Clips count their loops here (and in the characters' counters).
  int actionCount = 0;
  int jumpCount = 0;

 private:
  void setInitState() override;
  void setHand(engine::MovieClip& hand, const machinery::Demand& bubble) override;
  bool dropTests(const machinery::Demand& bubble) override;
  void clickActivity(const std::string& name) override;
  std::optional<machinery::Pick> pick(const std::string& name,
                                      const machinery::Pick& byName) override;
  bool namedButton(const std::string& name) override;
  // Level frame 2: outside, the car is called.
  void goOutside();
};

}  // namespace whiskit
