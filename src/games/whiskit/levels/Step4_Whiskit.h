#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/whiskit/levels/Step4_Whiskit_Mom.h"
#include "games/whiskit/levels/machinery/Level.h"

namespace whiskit {

// Level 5, serving the family, the game's last level: Tovi is put on her
// chair, feeds the bunny (who refuses a banana and an apple and eats two
// carrots) and the bird (two chillies), eats two minis and her kebab, and
// serves mom the last mini; Tovi's thanks end the level. Eleven successes,
// always in the same order; its Next leads to the win screen.
class Step4_Whiskit : public machinery::Level {
 public:
  Step4_Whiskit();

  // --- LevelHost ---
  bool ownCall(const std::string& method) override;
  int* counter(std::string_view name) override;

  // After the first chilli the second one; after the second mini the kebab.
  void afterLaugh();

  // Minis Tovi has eaten.
  int askCount = 0;
  // Clips count their loops and events here.
  int laughCount = 0;
  int thinkCount = 0;
  int talkCount = 0;
  int yummyCount = 0;
  int bunnyeatCount = 0;
  int birdeatCount = 0;

  MomReaction mom{m};
  void afterLadder() override { mom.momReaction(); }
  void afterWrongDrop() override { mom.wrongDrop(); }

 private:
  void setInitState() override;
  void setHand(engine::MovieClip& hand, const machinery::Demand& bubble) override;
  bool dropTests(const machinery::Demand& bubble) override;
  std::optional<machinery::Pick> pick(const std::string& name,
                                      const machinery::Pick& byName) override;
  void success();
};

}  // namespace whiskit
