#pragma once

#include <array>

#include "games/common/frame/LevelContainer.h"
#include "games/common/levels/LevelEntry.h"
#include "games/posyla/Step_Posyla.h"
#include "games/posyla/levels/machinery/LevelParams.h"

namespace posyla {

struct ContainerTraits_Posyla {
  using Step = Step_Posyla;
  // The class of each level, from level 1, by the level table.
  static constexpr auto levelClasses = common::levels::levelClasses(machinery::kLevelParams);
  static int currentLevel();
};

// The level screen: creates the level class of the current level, starts it
// and passes it the pointer-down, frame-tick and pointer-move events it
// receives. A new container is made for every start of a level.
class Container_Posyla : public common::frame::LevelContainer<ContainerTraits_Posyla> {};

}  // namespace posyla
