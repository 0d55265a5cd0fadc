#pragma once

#include <span>
#include <string>

#include "games/common/screens/ScreenBase.h"

namespace common::screens {

// A button that opens one fixed page.
struct PageButton {
  const char* name;
  const char* url;
};

// A screen the player leaves by "BtnBack" to the welcome (the instructions,
// the credits), with the game's page buttons and any buttons of its own.
//
// `Game` is the document class (createWelcome). The member functions are
// defined below the class; each game instantiates them once in its own
// source file and names that instantiation `extern` in its headers.
template <class Game>
class BackScreen : public ScreenBase<Game> {
 public:
  void init() { this->armListeners(); }
  void removeListeners() { this->disarmListeners(); }

 protected:
  // `pages` outlives the screen (a constant table of the game).
  explicit BackScreen(std::span<const PageButton> pages = {}) : pages_(pages) {}
  void onButton(const std::string& name, Game& game) override;
  // Every name that is neither "BtnBack" nor a page button.
  virtual void onOtherButton(const std::string& /*name*/, Game& /*game*/) {}

 private:
  std::span<const PageButton> pages_;
};

template <class Game>
void BackScreen<Game>::onButton(const std::string& name, Game& game) {
  if (name == "BtnBack") {
    removeListeners();
    game.createWelcome();
    this->playClick();
    return;
  }
  for (const PageButton& page : pages_) {
    if (name == page.name) {
      this->openPage(page.url);
      return;
    }
  }
  onOtherButton(name, game);
}

}  // namespace common::screens
