// The standalone Crumpla build's entry point: registers the game in the code
// space its host loads it into.

#include "engine/code/ModuleApi.h"
#include "games/crumpla/standalone/Registration.h"

TOVI_MODULE(crumpla::standalone::registerModule);
