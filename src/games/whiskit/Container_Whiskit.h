#pragma once

#include <array>

#include "games/common/frame/LevelContainer.h"
#include "games/whiskit/Step_Whiskit.h"

namespace whiskit {

struct ContainerTraits_Whiskit {
  using Step = Step_Whiskit;
  // Level 1 is Step5_Whiskit; levels 2 to 5 are Step1_Whiskit to Step4_Whiskit.
  static constexpr std::array<const char*, 5> levelClasses = {
      "Step5_Whiskit", "Step1_Whiskit", "Step2_Whiskit", "Step3_Whiskit", "Step4_Whiskit"};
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
