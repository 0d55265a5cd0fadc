#pragma once

#include <string>

#include "games/common/screens/ResultScreen.h"
#include "games/pannik/screens/ScreenBase.h"

namespace pannik {

class Pannik;

// The design the win and lose screens share: the run's final score in the
// text field `finalScore`, the face `mySmiley` and the same buttons, with
// this game's links besides.
class ResultScreen_Pannik : public common::screens::ResultScreen<Pannik> {
 protected:
  explicit ResultScreen_Pannik(bool won) : won_(won) {}
  // The add-game, more-plays, game-page buttons, and on the win screen the
  // social page.
  bool onOwnButton(const std::string& name, Pannik& game) override;

 private:
  bool won_;
};

}  // namespace pannik

extern template class common::screens::ResultScreen<pannik::Pannik>;
