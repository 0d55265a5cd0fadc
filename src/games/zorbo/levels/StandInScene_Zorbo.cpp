/*
 * Turns presses on named buttons into the ends a scene can have: the next beat, the next chapter,
 * a loss, a replay or the way home. The score, bar and clock are read from the statics of Zorbo in
 * init, and carry writes them back before a hand-over so that they survive the change of scene.
 * Each frame runs the clock down unless the game is paused or the level is over. The level number
 * and sub-level together select what the story functions do.
 */
#include "games/zorbo/levels/StandInScene_Zorbo.h"

#include "games/zorbo/Zorbo.h"
#include "games/zorbo/levels/story/StoryOrder.h"

namespace zorbo {

namespace {
constexpr int kTicksPerSecond = 25;
constexpr int kChapterTime = 360;
}  // namespace

Zorbo* StandInScene_Zorbo::game() const {
  auto* holder = parent();
  return holder ? dynamic_cast<Zorbo*>(holder->parent()) : nullptr;
}

void StandInScene_Zorbo::init() {
  Zorbo::levelup = false;
  score = Zorbo::commonGameScore;
  bar = Zorbo::commonBar;
  // A carried time of 0 means no clock was handed over, so the scene starts with the full 360.
  timeLeft = Zorbo::commonTime != 0 ? Zorbo::commonTime : kChapterTime;
}

void StandInScene_Zorbo::onEnter(engine::Event&) {
  if (Zorbo::Paused || Zorbo::levelup) return;
  // Paused frames are not counted, so the rhythm resumes where it stopped: ticks 25, 50 and 75
  // each take one off, and the clock rests at 0.
  if (++ticks % kTicksPerSecond == 0 && timeLeft > 0) --timeLeft;
}

int StandInScene_Zorbo::subLevel() const {
  return story::subLevel(level_);
}

int StandInScene_Zorbo::chapter() const {
  return story::chapterOf(level_, subLevel());
}

bool StandInScene_Zorbo::chapterEnds() const {
  return story::endsChapter(level_, subLevel());
}

void StandInScene_Zorbo::onDown(engine::MouseEvent& e) {
  auto* target = dynamic_cast<engine::DisplayObject*>(e.target());
  Zorbo* g = game();
  if (!target || !g) return;
  const std::string& name = target->name();
  // Tested before the paused branch below, which swallows the other buttons while the game is
  // paused.
  if (name == "testPause") {
    if (!Zorbo::Paused && Zorbo::startPause) {
      g->pauseGame();
      Zorbo::Paused = true;
    }
  } else if (Zorbo::Paused) {
    return;
  } else if (name == "testNext") {
    if (chapterEnds()) {
      endChapter(*g);
    } else {
      handOver(*g);
    }
  } else if (name == "testLose") {
    Zorbo::levelup = true;
    writeChapterTotal();
    g->createYouLose();
  } else if (name == "testReplay" && chapterEnds()) {
    replay(*g);
  } else if (name == "testHome" && chapterEnds()) {
    g->createWelcome();
  }
}

void StandInScene_Zorbo::carry() {
  // The scene's own fields stay as they are; with score 200 and bar 1 the statics become 300 and
  // 2.
  Zorbo::commonGameScore = score + 100;
  Zorbo::commonBar = bar + 1;
  Zorbo::commonTime = timeLeft;
}

void StandInScene_Zorbo::writeChapterTotal() {
  story::writeChapterTotal(chapter(), score);
}

// A hand-over within a chapter: the next beat of the story, carrying the
// score, the bar and the clock.
void StandInScene_Zorbo::handOver(Zorbo& g) {
  carry();
  story::handOver(g, level_, subLevel());
}

// The level-up panel's next button at the end of a chapter.
void StandInScene_Zorbo::endChapter(Zorbo& g) {
  Zorbo::levelup = true;
  Zorbo::star = 3;
  Zorbo::starCount += 3;
  writeChapterTotal();
  story::nextChapter(g, level_, subLevel());
}

// The level-up panel's replay button: the chapter again from its first beat.
void StandInScene_Zorbo::replay(Zorbo& g) {
  Zorbo::isReplayCalled = true;
  // The statics must be reset before startLevel; the time of 0 is what makes init choose the full
  // chapter time.
  Zorbo::commonGameScore = 0;
  Zorbo::commonBar = 1;
  Zorbo::commonTime = 0;
  story::replayStatics(level_, subLevel());
  g.startLevel();
}

}  // namespace zorbo
