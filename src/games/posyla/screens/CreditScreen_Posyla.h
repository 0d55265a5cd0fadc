#pragma once

#include <string>

#include "games/common/screens/BackScreen.h"
#include "games/posyla/screens/ScreenBase.h"

namespace posyla {

class Posyla;

// The credits: back, the maker's site and the two portals.
class CreditScreen_Posyla : public common::screens::BackScreen<Posyla> {
 public:
  CreditScreen_Posyla();

 protected:
  void onOtherButton(const std::string& name, Posyla& game) override;
};

}  // namespace posyla

extern template class common::screens::BackScreen<posyla::Posyla>;
