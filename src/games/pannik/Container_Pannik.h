#pragma once

#include "games/common/frame/LevelContainer.h"
#include "games/common/frame/LevelContainerTraits.h"
#include "games/pannik/Step_Pannik.h"
#include "games/pannik/levels/machinery/LevelParams.h"

namespace pannik {

class Pannik;

// The level screen: creates the level class of the current level, starts it
// and passes it the pointer-down, frame-tick and pointer-move events it
// receives. A new container is made for every start of a level.
class Container_Pannik
    : public common::frame::LevelContainer<
          common::frame::LevelContainerTraits<Step_Pannik, machinery::kLevelParams, Pannik>> {};

}  // namespace pannik
