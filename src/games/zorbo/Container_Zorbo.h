#pragma once

#include <array>

#include "games/common/frame/LevelContainer.h"
#include "games/common/levels/LevelEntry.h"
#include "games/zorbo/Step_Zorbo.h"
#include "games/zorbo/levels/machinery/ActivityValues.h"

namespace zorbo {

struct ContainerTraits_Zorbo {
  using Step = Step_Zorbo;
  // The class of each level, from level 1: the steps, then the rooms.
  static constexpr auto levelClasses = common::levels::levelClasses(machinery::kActivities);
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
