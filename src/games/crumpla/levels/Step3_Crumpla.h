#pragma once

#include <string>

#include "games/crumpla/levels/LipWiping.h"
#include "games/crumpla/levels/machinery/LevelHost.h"

namespace crumpla {

// Level 3, the bedroom: the heroine gets ready for the party in 21 requests
// asked in one fixed order: her nails, the dog and the fallen dress, mom's new
// dress, the dog's bow, gloves, earrings and lipstick, the lips wiped with a
// tissue, make-up with a brush dipped in the box, the necklace, the tiara won
// back from the cat with a cookie, shoes and mom's wand; the goal is `tovi2`
// at "happy". The machinery runs clock, bar, bubble, ladders and end; this
// class holds the level's tables, the lip wiping and the loaded brush.
class Step3_Crumpla : public machinery::LevelHost {
 public:
  Step3_Crumpla();

  void onMove(engine::MouseEvent& e) override;

  // --- what the clips call ---
  // The dipped brush goes on the pointer, with its own request at once.
  void attachBrusher();

  // The level has no request queue: `busy` stays set.
  bool busy = true;
  int orderTime = 30;

  // --- counters of the level's clips ---
  int laughCount = 0;
  int talkCount = 0;
  int jumpCount = 0;
  int pamperCount = 0;
  int danceCount = 0;
  int moveCount = 0;
  int catnoCount = 0;

  int moveTimer() const { return wiping_.moveTimer; }
  // Ticks towards the cats' next meow (the machinery's pet ladder counts them).
  int& petresponseTime() { return m.catresponseTime; }

 private:
  void setInitState() override;
  bool drop(const std::string& copy) override;
  void clickActivity(const std::string& name) override;
  bool specialPick(const std::string& name) override;
  void setHand() override;
  void success();
  void lipsClean();

  LipWiping wiping_;
};

}  // namespace crumpla
