#pragma once

#include <array>

#include "games/common/frame/LevelContainer.h"
#include "games/common/levels/LevelEntry.h"
#include "games/whiskit/Step_Whiskit.h"
#include "games/whiskit/levels/machinery/LevelParams.h"

namespace whiskit {

struct ContainerTraits_Whiskit {
  using Step = Step_Whiskit;
  // The class of each level, from level 1, by the level table.
  static constexpr auto levelClasses = common::levels::levelClasses(machinery::kLevelParams);
  static constexpr unsigned kEvents = common::frame::kDown | common::frame::kEnterFrame |
                                      common::frame::kMove | common::frame::kRollOver |
                                      common::frame::kOut | common::frame::kOver;
  static int currentLevel();
};

// Holds the level of the current level number: creates the level class that
// `Whiskit::currentLevel` names, starts it on its frame 1 and forwards the
// pointer and frame events registered on the container to it. A new container
// is made for every start of a level; removeListeners() discards the level.
class Container_Whiskit : public common::frame::LevelContainer<ContainerTraits_Whiskit> {};

}  // namespace whiskit
