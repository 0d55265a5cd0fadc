/*
 * Instantiates the shared pause screen for Posyla, which the header declares extern.
 */
#include "games/posyla/screens/PauseScreen_Posyla.h"

#include "games/posyla/Posyla.h"

template class common::screens::PauseScreen<posyla::Posyla>;
