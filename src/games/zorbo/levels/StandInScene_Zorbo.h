#pragma once

#include "games/zorbo/Step_Zorbo.h"

namespace zorbo {

class Zorbo;

// A stand-in for a scene of the story until the scene itself is built: a box
// with buttons that end the scene the way the real one does. "testNext" moves
// the story on from the current beat (a hand-over within the chapter, or the
// level-up panel's next button at a chapter's end), "testLose" is the clock
// running out, "testPause" the pause button, "testReplay" and "testHome" the
// level-up panel's other buttons. Its clip "spinner" keeps playing.
class StandInScene_Zorbo : public Step_Zorbo {
 public:
  explicit StandInScene_Zorbo(int level) : level_(level) {}

  void init() override;
  void onDown(engine::MouseEvent& e) override;
  void onEnter(engine::Event& e) override;

  int score = 0;
  int bar = 1;
  int timeLeft = 360;
  int ticks = 0;

 private:
  // The document class, the parent of the container.
  Zorbo* game() const;
  int subLevel() const;
  int chapter() const;
  bool chapterEnds() const;
  void handOver(Zorbo& game);
  void endChapter(Zorbo& game);
  void replay(Zorbo& game);
  void carry();
  void writeChapterTotal();

  int level_;
};

}  // namespace zorbo
