// The game's frame: the shared story frame made for this game's classes, and
// what only this game has.

#include "games/whiskit/Whiskit.h"

#include "games/common/frame/StoryGameImpl.h"
#include "games/whiskit/Container_Whiskit.h"
#include "games/whiskit/screens/CreditScreen_Whiskit.h"
#include "games/whiskit/screens/Instruction_Whiskit.h"
#include "games/whiskit/screens/PauseScreen_Whiskit.h"
#include "games/whiskit/screens/SettingScreen_Whiskit.h"
#include "games/whiskit/screens/Tutorial_Whiskit.h"
#include "games/whiskit/screens/Welcome_Whiskit.h"
#include "games/whiskit/screens/YouLose_Whiskit.h"
#include "games/whiskit/screens/YouWin_Whiskit.h"
#include "games/whiskit/sound/SoundController_Whiskit.h"

template class common::frame::StoryGame<whiskit::Whiskit, whiskit::WhiskitFrame>;
