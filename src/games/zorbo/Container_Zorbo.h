#pragma once

#include "games/common/frame/LevelContainer.h"
#include "games/common/frame/LevelContainerTraits.h"
#include "games/zorbo/Step_Zorbo.h"
#include "games/zorbo/levels/machinery/ActivityValues.h"

namespace zorbo {

class Zorbo;

// The class of each level, from level 1: the steps, then the rooms.
struct ContainerTraits_Zorbo
    : common::frame::LevelContainerTraits<Step_Zorbo, machinery::kActivities, Zorbo> {
  static constexpr unsigned kEvents =
      common::frame::kDown | common::frame::kEnterFrame | common::frame::kMove |
      common::frame::kRollOver | common::frame::kOut | common::frame::kOver | common::frame::kUp;
};

// Holds the level of the current level number: creates the level class that
// `Zorbo::currentLevel` names, starts it on its frame 1 and forwards the
// pointer and frame events registered on the container to it. A new container
// is made for every start of a level; removeListeners() discards the level.
class Container_Zorbo : public common::frame::LevelContainer<ContainerTraits_Zorbo> {};

}  // namespace zorbo
