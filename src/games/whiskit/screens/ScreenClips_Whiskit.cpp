/*
 * Joins the end screens' clips and the link clips in one registration call.
 */
#include "games/whiskit/screens/ScreenClips_Whiskit.h"

#include "games/whiskit/screens/EndScreenClips_Whiskit.h"
#include "games/whiskit/screens/LinkClips_Whiskit.h"

namespace whiskit {

void registerScreenClips(engine::ModuleRegistrar& r) {
  registerEndScreenClips(r);
  registerLinkClips(r);
}

}  // namespace whiskit
