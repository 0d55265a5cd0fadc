#pragma once

#include "games/common/frame/LevelContainer.h"
#include "games/common/frame/LevelContainerTraits.h"
#include "games/posyla/Step_Posyla.h"
#include "games/posyla/levels/machinery/LevelParams.h"

namespace posyla {

class Posyla;

// The level screen: creates the level class of the current level, starts it
// and passes it the pointer-down, frame-tick and pointer-move events it
// receives. A new container is made for every start of a level.
class Container_Posyla
    : public common::frame::LevelContainer<
          common::frame::LevelContainerTraits<Step_Posyla, machinery::kLevelParams, Posyla>> {};

}  // namespace posyla
