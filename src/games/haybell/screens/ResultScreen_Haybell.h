#pragma once

#include <string>

#include "games/common/screens/ResultScreen.h"
#include "games/haybell/screens/ScreenBase.h"

namespace haybell {

class Haybell;

// The design the win and lose screens share: the run's final score in the
// text field `finalScore`, the face `mySmiley` and the same buttons.
class ResultScreen_Haybell : public common::screens::ResultScreen<Haybell> {
 protected:
  ResultScreen_Haybell() = default;
  // "BtnMoreGame" also opens the more-games page.
  bool onOwnButton(const std::string& name, Haybell& game) override;
};

}  // namespace haybell

extern template class common::screens::ResultScreen<haybell::Haybell>;
