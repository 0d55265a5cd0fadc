#pragma once

#include <array>

#include "games/common/frame/LevelContainer.h"
#include "games/common/levels/LevelEntry.h"
#include "games/pannik/Step_Pannik.h"
#include "games/pannik/levels/machinery/LevelParams.h"

namespace pannik {

struct ContainerTraits_Pannik {
  using Step = Step_Pannik;
  // The class of each level, from level 1, by the level table.
  static constexpr auto levelClasses = common::levels::levelClasses(machinery::kLevelParams);
  static int currentLevel();
};

// The level screen: creates the level class of the current level, starts it
// and passes it the pointer-down, frame-tick and pointer-move events it
// receives. A new container is made for every start of a level.
class Container_Pannik : public common::frame::LevelContainer<ContainerTraits_Pannik> {};

}  // namespace pannik
