#pragma once

#include "games/common/frame/LevelContainer.h"
#include "games/common/frame/LevelContainerTraits.h"
#include "games/crumpla/Step_Crumpla.h"
#include "games/crumpla/levels/machinery/LevelParams.h"

namespace crumpla {

class Crumpla;

struct ContainerTraits_Crumpla
    : common::frame::LevelContainerTraits<Step_Crumpla, machinery::kLevelParams, Crumpla> {
  static constexpr unsigned kEvents = common::frame::kDown | common::frame::kEnterFrame |
                                      common::frame::kMove | common::frame::kRollOver |
                                      common::frame::kOut;
  static constexpr const char* kContainerName = "Container_Crumpla";
  // The document class muted the music when it took the tutorial off.
  static void levelStarted();
};

// The level screen: created anew for every level. It builds the level class
// of the current level, starts it, and passes the pointer and frame-tick
// events it receives to it. The same in both builds.
class Container_Crumpla : public common::frame::LevelContainer<ContainerTraits_Crumpla> {};

}  // namespace crumpla
