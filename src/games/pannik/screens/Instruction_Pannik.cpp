/*
 * Hands the base one button with its page, and answers the more-games button itself through the
 * document class. The base template is instantiated in CreditScreen_Pannik.cpp.
 */
#include "games/pannik/screens/Instruction_Pannik.h"

#include "games/common/links/LinkSettings.h"
#include "games/pannik/Pannik.h"

namespace pannik {

namespace {
constexpr common::screens::PageButton kPages[] = {
    {"button_FB", common::links::LinkSettings::kFNPFacebook}};
}  // namespace

Instruction_Pannik::Instruction_Pannik() : BackScreen(kPages) {}

void Instruction_Pannik::onOtherButton(const std::string& name, Pannik& game) {
  if (name == "funNestPlays") game.playMoreGames();
}

}  // namespace pannik
