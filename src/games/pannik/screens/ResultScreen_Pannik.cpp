/*
 * Sorts the end screens' extra buttons by name into document class calls and directly opened
 * pages, and reports whether the name was known.
 */
#include "games/pannik/screens/ResultScreen_Pannik.h"

#include "games/pannik/Pannik.h"
#include "games/pannik/screens/URLHandler.h"

template class common::screens::ResultScreen<pannik::Pannik>;

namespace pannik {

bool ResultScreen_Pannik::onOwnButton(const std::string& name, Pannik& game) {
  if (name == "BtnAddGame") {
    game.addMoreGames();
    playClick();
  } else if (name == "funNestPlays") {
    game.playMoreGames();
  } else if (name == "button_FB") {
    // On the lose screen the tap opens nothing, yet it still counts as handled.
    if (won_) openPage(common::links::LinkSettings::kFNPFacebook);
  } else if (name == "btnGame1") {
    openPage(PannikLinkSettings::kGame1Page);
  } else if (name == "btnGame2") {
    openPage(PannikLinkSettings::kGame2Page);
  } else {
    return false;
  }
  return true;
}

}  // namespace pannik
