#pragma once

namespace common::frame {

// The classes a game's frame table names, in one list: its sound controller,
// link handler, screens, level container and pause screen.
template <class SoundControllerT, class URLHandlerT, class WelcomeT, class InstructionT,
          class CreditScreenT, class TutorialT, class YouWinT, class YouLoseT, class ContainerT,
          class PauseScreenT>
struct ScreenClasses {
  using SoundController = SoundControllerT;
  using URLHandler = URLHandlerT;
  using Welcome = WelcomeT;
  using Instruction = InstructionT;
  using CreditScreen = CreditScreenT;
  using Tutorial = TutorialT;
  using YouWin = YouWinT;
  using YouLose = YouLoseT;
  using Container = ContainerT;
  using PauseScreen = PauseScreenT;
};

}  // namespace common::frame
