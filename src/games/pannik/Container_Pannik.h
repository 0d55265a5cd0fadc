#pragma once

#include <array>

#include "games/common/frame/LevelContainer.h"
#include "games/pannik/Step_Pannik.h"

namespace pannik {

struct ContainerTraits_Pannik {
  using Step = Step_Pannik;
  static constexpr std::array<const char*, 4> levelClasses = {"Step1_Pannik", "Step2_Pannik",
                                                              "Step3_Pannik", "Step4_Pannik"};
  static int currentLevel();
};

// The level screen: creates the level class of the current level, starts it
// and passes it the pointer-down, frame-tick and pointer-move events it
// receives. A new container is made for every start of a level.
class Container_Pannik : public common::frame::LevelContainer<ContainerTraits_Pannik> {};

}  // namespace pannik
