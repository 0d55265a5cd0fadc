#pragma once

#include <string>

#include "games/common/screens/BackScreen.h"
#include "games/haybell/screens/ScreenBase.h"

namespace haybell {

class Haybell;

// The credits: back, the maker's site and the two portals.
class CreditScreen_Haybell : public common::screens::BackScreen<Haybell> {
 public:
  CreditScreen_Haybell();

 protected:
  void onOtherButton(const std::string& name, Haybell& game) override;
};

}  // namespace haybell

extern template class common::screens::BackScreen<haybell::Haybell>;
