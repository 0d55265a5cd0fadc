#pragma once

#include <memory>
#include <string>

#include "engine/code/ModuleApi.h"
#include "games/crumpla/screens/InfoScreens_Crumpla.h"
#include "games/crumpla/screens/LinkClips_Crumpla.h"
#include "games/crumpla/screens/PauseScreen_Crumpla.h"
#include "games/crumpla/screens/ResultScreens_Crumpla.h"
#include "games/crumpla/screens/Tutorial_Crumpla.h"
#include "games/crumpla/screens/WelcomeBaby_Crumpla.h"
#include "games/crumpla/screens/Welcome_Crumpla.h"

namespace crumpla {

// A screen class whose link buttons use `Handler`'s operations.
template <class Screen, class Handler>
void registerScreen(engine::ModuleRegistrar& r, const std::string& name) {
  r.registerClass(name, [] {
    auto screen = std::make_shared<Screen>();
    screen->setLinks(linkOperationsOf<Handler>);
    return std::static_pointer_cast<engine::Object>(screen);
  });
}

// Registers the screens and the clips that serve them, with the link
// handler of the build: each build calls it with its own.
template <class Handler>
void registerScreens(engine::ModuleRegistrar& r) {
  registerScreen<Welcome_Crumpla, Handler>(r, "Welcome_Crumpla");
  registerScreen<Instruction_Crumpla, Handler>(r, "Instruction_Crumpla");
  registerScreen<CreditScreen_Crumpla, Handler>(r, "CreditScreen_Crumpla");
  registerScreen<Tutorial_Crumpla, Handler>(r, "Tutorial_Crumpla");
  registerScreen<YouWin_Crumpla, Handler>(r, "YouWin_Crumpla");
  registerScreen<YouLose_Crumpla, Handler>(r, "YouLose_Crumpla");
  registerScreen<PauseScreen_Crumpla, Handler>(r, "PauseScreen_Crumpla");
  r.registerClass<bodyBabynormal_welcome_1413>("bodyBabynormal_welcome_1413");
  r.registerClass<imglink2_1461<Handler>>("imglink2_1461");
  r.registerClass<imglink2copy_1463<Handler>>("imglink2copy_1463");
  r.registerClass<moregames_1428<Handler>>("moregames_1428");
}

}  // namespace crumpla
