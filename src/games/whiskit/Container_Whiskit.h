#pragma once

#include "games/common/frame/LevelContainer.h"
#include "games/common/frame/LevelContainerTraits.h"
#include "games/whiskit/Step_Whiskit.h"
#include "games/whiskit/levels/machinery/LevelParams.h"

namespace whiskit {

class Whiskit;

struct ContainerTraits_Whiskit
    : common::frame::LevelContainerTraits<Step_Whiskit, machinery::kLevelParams, Whiskit> {
  static constexpr unsigned kEvents = common::frame::kDown | common::frame::kEnterFrame |
                                      common::frame::kMove | common::frame::kRollOver |
                                      common::frame::kOut | common::frame::kOver;
};

// Holds the level of the current level number: creates the level class that
// `Whiskit::currentLevel` names, starts it on its frame 1 and forwards the
// pointer and frame events registered on the container to it. A new container
// is made for every start of a level; removeListeners() discards the level.
class Container_Whiskit : public common::frame::LevelContainer<ContainerTraits_Whiskit> {};

}  // namespace whiskit
