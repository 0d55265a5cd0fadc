// The Whiskit module's entry point: registers the game in the code space it is loaded into.

#include "engine/code/ModuleApi.h"
#include "games/whiskit/Registration.h"

TOVI_MODULE(whiskit::registerModule);
