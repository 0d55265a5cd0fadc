#pragma once

#include "games/common/screens/SettingScreen.h"
#include "games/zorbo/screens/LinkPages_Zorbo.h"

namespace zorbo {

class Zorbo;

// The settings screen, laid over the welcome screen.
class SettingScreen_Zorbo
    : public common::screens::SettingScreen<Zorbo, LinkPages_Zorbo,
                                            common::screens::SettingStyle{.rateButton = "BtnRate",
                                                                          .showsPointer = true}> {};

}  // namespace zorbo
