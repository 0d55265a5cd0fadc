#pragma once

#include <array>

#include "games/common/frame/LevelContainer.h"
#include "games/zorbo/Step_Zorbo.h"

namespace zorbo {

struct ContainerTraits_Zorbo {
  using Step = Step_Zorbo;
  static constexpr std::array<const char*, 11> levelClasses = {
      "Step1_Zorbo",   "Step2_Zorbo",   "Step3_Zorbo",   "Step4_Zorbo",
      "Step5_Zorbo",   "Step6_Zorbo",   "Step7_Zorbo",   "LeavingRoom_Zorbo",
      "BedRoom_Zorbo", "Kitchen_Zorbo", "BathRoom_Zorbo"};
  static constexpr unsigned kEvents =
      common::frame::kDown | common::frame::kEnterFrame | common::frame::kMove |
      common::frame::kRollOver | common::frame::kOut | common::frame::kOver | common::frame::kUp;
  static int currentLevel();
};

// Holds the level of the current level number: creates the level class that
// `Zorbo::currentLevel` names, starts it on its frame 1 and forwards the
// pointer and frame events registered on the container to it. A new container
// is made for every start of a level; removeListeners() discards the level.
class Container_Zorbo : public common::frame::LevelContainer<ContainerTraits_Zorbo> {};

}  // namespace zorbo
