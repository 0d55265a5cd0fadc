/*
 * Runs a placeholder level: init clears the level-over flag and the clock, onEnter advances the
 * clock, and onDown turns taps on named boxes into the ways a level can end. Each ending sets
 * Crumpla::levelup, the flag onEnter tests, so the clock stops with it.
 */
#include "games/crumpla/levels/StandInLevel.h"

#include "engine/display/TextField.h"
#include "games/crumpla/Crumpla.h"

namespace crumpla {

void StandInLevel::init() {
  Crumpla::levelup = false;
  ticks_ = 0;
  if (auto text = child<engine::TextField>("clock")) text->setText("0");
}

Crumpla* StandInLevel::document() const {
  return parent() ? dynamic_cast<Crumpla*>(parent()->parent()) : nullptr;
}

void StandInLevel::onDown(engine::MouseEvent& e) {
  auto* target = dynamic_cast<engine::DisplayObject*>(e.target());
  Crumpla* doc = document();
  if (!target || !doc) return;
  const std::string& name = target->name();
  if (name == "testLevelUp") {
    Crumpla::isLevelUp = true;
    Crumpla::levelup = true;
  } else if (name == "testWin") {
    Crumpla::isLevelUp = false;
    Crumpla::levelup = true;
    // With a maxLevel of 4, level 3 sets currentLevel to 4 and opens its tutorial, while level 4
    // sets 5 and goes to startGame.
    if (level_ < doc->maxLevel) {
      Crumpla::currentLevel = level_ + 1;
      doc->createTutorial();
    } else {
      Crumpla::currentLevel = level_ + 1;
      doc->startGame();
    }
  } else if (name == "testLose") {
    Crumpla::levelup = true;
    doc->createYouLose();
  }
}

void StandInLevel::onEnter(engine::Event&) {
  if (Crumpla::Paused || Crumpla::levelup) return;
  ++ticks_;
  if (auto text = child<engine::TextField>("clock")) text->setText(std::to_string(ticks_));
}

}  // namespace crumpla
