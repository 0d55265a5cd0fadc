#pragma once

#include <string>

#include "games/common/screens/BackScreen.h"
#include "games/pannik/screens/ScreenBase.h"

namespace pannik {

class Pannik;

// The credits: back, the maker's site, the two portals and more games.
class CreditScreen_Pannik : public common::screens::BackScreen<Pannik> {
 public:
  CreditScreen_Pannik();

 protected:
  void onOtherButton(const std::string& name, Pannik& game) override;
};

}  // namespace pannik

extern template class common::screens::BackScreen<pannik::Pannik>;
