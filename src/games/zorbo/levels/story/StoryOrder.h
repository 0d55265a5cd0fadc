#pragma once

namespace zorbo {
class Zorbo;
}

namespace zorbo::story {

// The story's order: 24 beats, each an activity (Zorbo::currentLevel) in one
// of its sub-levels, cut into four chapters by the level-up panels. Every
// activity calls these when its part of the story is done, so the order of
// the beats lives in one place.

// The sub-level of the activity `level` (1 where it has none).
int subLevel(int level);
// The chapter (1 to 4) of the beat `level` in `sub`.
int chapterOf(int level, int sub);
// The beat ends its chapter in the level-up panel (beats 8, 10, 13, 24).
bool endsChapter(int level, int sub);
// Writes the chapter's total (Zorbo::totalScore1 to 4).
void writeChapterTotal(int chapter, double total);

// A hand-over within a chapter, the carried state already stored: sets the
// statics of the next beat and calls the document class (callLevel6,
// callLevel7 or startGame). Nothing for a beat that ends its chapter.
void handOver(Zorbo& game, int level, int sub);
// The level-up panel's next button, the total written: the next chapter's
// statics with the carried state at 0, 1, 0 and its intro, or the win screen
// after the last beat.
void nextChapter(Zorbo& game, int level, int sub);
// The level-up panel's replay button: the statics of the chapter's first beat
// (the carried state and Zorbo::isReplayCalled are the caller's).
void replayStatics(int level, int sub);

}  // namespace zorbo::story
