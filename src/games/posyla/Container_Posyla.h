#pragma once

#include <array>

#include "games/common/frame/LevelContainer.h"
#include "games/posyla/Step_Posyla.h"

namespace posyla {

struct ContainerTraits_Posyla {
  using Step = Step_Posyla;
  static constexpr std::array<const char*, 4> levelClasses = {"Step1_Posyla", "Step2_Posyla",
                                                              "Step3_Posyla", "Step4_Posyla"};
  static int currentLevel();
};

// The level screen: creates the level class of the current level, starts it
// and passes it the pointer-down, frame-tick and pointer-move events it
// receives. A new container is made for every start of a level.
class Container_Posyla : public common::frame::LevelContainer<ContainerTraits_Posyla> {};

}  // namespace posyla
