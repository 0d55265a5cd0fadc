#pragma once

#include <array>

#include "games/common/frame/LevelContainer.h"
#include "games/haybell/Step_Haybell.h"

namespace haybell {

struct ContainerTraits_Haybell {
  using Step = Step_Haybell;
  static constexpr std::array<const char*, 3> levelClasses = {"Step1_Haybell", "Step2_Haybell",
                                                              "Step3_Haybell"};
  static int currentLevel();
};

// The level screen: creates the level class of the current level, starts it
// and passes it the pointer-down, frame-tick and pointer-move events it
// receives. A new container is made for every start of a level.
class Container_Haybell : public common::frame::LevelContainer<ContainerTraits_Haybell> {};

}  // namespace haybell
