#pragma once

#include <array>

#include "games/common/frame/LevelContainer.h"
#include "games/common/levels/LevelEntry.h"
#include "games/haybell/Step_Haybell.h"
#include "games/haybell/levels/machinery/LevelParams.h"

namespace haybell {

struct ContainerTraits_Haybell {
  using Step = Step_Haybell;
  // The class of each level, from level 1, by the level table.
  static constexpr auto levelClasses = common::levels::levelClasses(machinery::kLevelParams);
  static int currentLevel();
};

// The level screen: creates the level class of the current level, starts it
// and passes it the pointer-down, frame-tick and pointer-move events it
// receives. A new container is made for every start of a level.
class Container_Haybell : public common::frame::LevelContainer<ContainerTraits_Haybell> {};

}  // namespace haybell
