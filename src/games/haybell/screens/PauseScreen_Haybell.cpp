/*
 * Builds the shared pause screen for this game once, to match the extern declaration in its
 * header.
 */
#include "games/haybell/screens/PauseScreen_Haybell.h"

#include "games/haybell/Haybell.h"

template class common::screens::PauseScreen<haybell::Haybell>;
