#pragma once

#include "games/common/frame/LevelContainer.h"
#include "games/common/frame/LevelContainerTraits.h"
#include "games/haybell/Step_Haybell.h"
#include "games/haybell/levels/machinery/LevelParams.h"

namespace haybell {

class Haybell;

// The level screen: creates the level class of the current level, starts it
// and passes it the pointer-down, frame-tick and pointer-move events it
// receives. A new container is made for every start of a level.
class Container_Haybell
    : public common::frame::LevelContainer<
          common::frame::LevelContainerTraits<Step_Haybell, machinery::kLevelParams, Haybell>> {};

}  // namespace haybell
