#pragma once

#include <memory>
#include <string>

#include "games/crumpla/levels/machinery/LevelHost.h"

namespace crumpla {

// Level 1, the living room: the heroine is groomed on the sofa, makes an
// invitation card at the craft table (twice, after the cat's visit), hands
// the cards to dad, watches television, unpacks mom's shopping and gets the
// tea set as a surprise; the goal is `tovi1` at "happy". The machinery runs
// the clock, bar, bubble, ladder and the end; this class holds the level's
// own tables: its starting scene, drops, taps, special picks, hand frames
// and cues. Its timeline clips drive the story between two demands.
class Step1_Crumpla : public machinery::LevelHost {
 public:
  Step1_Crumpla();

  // --- what the clips call ---
  // Opens the bubble at once on `label`, without the delay.
  void openHintNow(const std::string& label);
  // Multiplies the bubble's horizontal scale by -1.
  void mirrorHint();
  void moveHint(double x, double y);

  // --- counters of the level's clips ---
  int combCount = 0;
  int laughCount = 0;
  int clapCount = 0;
  int talkCount = 0;
  int thinkCount = 0;
  int pamperCount = 0;
  int hurrayCount = 0;

 private:
  void setInitState() override;
  bool drop(const std::string& copy) override;
  void clickActivity(const std::string& name) override;
  bool specialPick(const std::string& name) override;
  void setHand() override;
  // A successful drop's common part: bubble hidden, hand 1, copy parked,
  // +100 and the bar, the demand no longer waiting.
  void dropDone();
  void tapDone();
  void show(const std::string& name, bool on);
  void takesTaps(const std::string& name, bool on);
  void to(const std::string& name, const std::string& label);
};

}  // namespace crumpla
