#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/whiskit/levels/machinery/Level.h"

namespace whiskit {

// Level 4, fruit kebabs: Tovi is carried to the fridge for the plate of fruit
// and back, the board and the knife come out of the first cupboard, four
// fruits in a drawn order are laid on the board, cut and put back, then the
// tray, the small plate, the stick and the fruit make the kebab, a glass of
// water and a chilli go on the tray and Tovi cheers. Twenty-seven successes;
// the story between the demands is told by the clips in her rigs.
class Step3_Whiskit : public machinery::Level {
 public:
  Step3_Whiskit();

  // --- LevelHost ---
  bool ownCall(const std::string& method) override;
  int* counter(std::string_view name) override;

  // The next fruit demand, drawn from those still to come.
  void getOrder() override;
  // One more fruit back on the plate; after the fourth the say-yes.
  void checkComplete();
  // The open cutting demand turns into the matching pick demand.
  void afterLaugh();

  std::vector<std::string> orderArray;
  std::string currentDemand;
  int cutCount = 0;
  int openFridge = 0;
  bool startHint = false;
  // Clips count their loops here.
  int laughCount = 0;
  int thinkCount = 0;

 private:
  void setInitState() override;
  void startScheduler();
  void afterTick() override { startScheduler(); }
  void setHand(engine::MovieClip& hand, const machinery::Demand& bubble) override;
  bool dropTests(const machinery::Demand& bubble) override;
  void clickActivity(const std::string& name) override;
  std::optional<machinery::Pick> pick(const std::string& name,
                                      const machinery::Pick& byName) override;
  engine::Point flyBackPoint(engine::Point home) const override;
  // One success: the bubble closed, the copy parked, 100 points and the bar.
  void success();
  // The pointer lies within the instance at `path`.
  bool pointerOver(const std::string& path) const;
};

}  // namespace whiskit
