#pragma once

#include "games/common/screens/SettingScreen.h"
#include "games/whiskit/screens/LinkPages_Whiskit.h"

namespace whiskit {

class Whiskit;

// The settings screen, laid over the welcome screen.
class SettingScreen_Whiskit
    : public common::screens::SettingScreen<Whiskit, LinkPages_Whiskit,
                                            common::screens::SettingStyle{.rateButton = "btnStar",
                                                                          .clicks = true}> {};

}  // namespace whiskit
