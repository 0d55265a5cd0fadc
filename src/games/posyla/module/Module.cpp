// The Posyla module's entry point: registers the game in the code space it is loaded into.

#include "engine/code/ModuleApi.h"
#include "games/posyla/Registration.h"

TOVI_MODULE(posyla::registerModule);
