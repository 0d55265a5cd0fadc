/*
 * Instantiates the shared result screen once, for both the win and the lose screen.
 */
#include "games/posyla/screens/ResultScreen_Posyla.h"

#include "games/posyla/Posyla.h"

template class common::screens::ResultScreen<posyla::Posyla>;
