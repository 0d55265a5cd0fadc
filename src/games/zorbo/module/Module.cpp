// The Zorbo module's entry point: registers the game in the code space it is loaded into.

#include "engine/code/ModuleApi.h"
#include "games/zorbo/Registration.h"

TOVI_MODULE(zorbo::registerModule);
