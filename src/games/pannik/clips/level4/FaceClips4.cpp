#include "games/pannik/clips/level4/FaceClips4.h"

#include <string>

#include "games/common/levels/ClipCallbacks.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/levels/Step4_Pannik.h"

namespace pannik {

namespace {

namespace cl = common::levels;

// The feeding level two parents above a body (body -> face -> level).
constexpr cl::Up kFeeding{2, 2};

Step4_Pannik* owner(const engine::MovieClip& body) {
  return cl::owningLevel<Step4_Pannik>(body, kFeeding);
}

void cue(engine::MovieClip& body, int frame, std::string name) {
  cl::cueAt<Step4_Pannik>(body, frame, std::move(name), kFeeding);
}

void stopEffect(int id) {
  if (auto& s = Pannik::soundController) s->stopSound(id);
}

// The face that shows `body`.
engine::MovieClip* face(const engine::MovieClip& body) {
  auto* holder = body.parent();
  return holder ? holder->asMovieClip() : nullptr;
}

void faceTo(const engine::MovieClip& body, const std::string& label) {
  if (auto* f = face(body)) f->gotoAndStop(label);
}

// Stops at `frame`, reports `done` to the level, then sends the face to
// `faceLabel` when one is given.
void stopAndReport(engine::MovieClip& body, int frame, void (Step4_Pannik::*done)(),
                   std::string faceLabel = {}) {
  cl::stopAndCall<Step4_Pannik>(
      body, frame, kFeeding, [&body, done, faceLabel = std::move(faceLabel)](Step4_Pannik& level) {
        (level.*done)();
        if (!faceLabel.empty()) faceTo(body, faceLabel);
      });
}

// One pass of a looping body counted in a field of the level; at `passes`
// the counter returns to 0, the body stops and `done` runs.
void countPass(engine::MovieClip& body, int frame, int Step4_Pannik::*counter, int passes,
               void (Step4_Pannik::*done)()) {
  cl::countPasses<Step4_Pannik>(body, frame, kFeeding, {.counter = counter, .count = passes},
                                [done](Step4_Pannik& level) { (level.*done)(); });
}

}  // namespace

Mc_Babyfeeding_501::Mc_Babyfeeding_501() {
  for (int frame = 1; frame <= totalFrames(); ++frame) cl::stopAt(*this, frame);
  addFrameScript(1, [this] {
    stop();
    setMouseChildren(false);
  });
  addFrameScript(23, [this] {
    stop();
    setMouseChildren(true);
  });
}

bodyBabyeatingcookiesfeed_518::bodyBabyeatingcookiesfeed_518() {
  cue(*this, 4, "cookie");
  cue(*this, 14, "ugly");
  stopAndReport(*this, 27, &Step4_Pannik::cookieDone);
}

bodyBabyeatingpizzafeed_525::bodyBabyeatingpizzafeed_525() {
  cue(*this, 25, "cough");
  stopAndReport(*this, 41, &Step4_Pannik::pizzaDone, "pizzaLoop");
}

bodyBabyeatingguavafeed_528::bodyBabyeatingguavafeed_528() {
  cue(*this, 7, "guava");
  cue(*this, 14, "sob");
  stopAndReport(*this, 18, &Step4_Pannik::guavaDone, "guavaLoop");
}

bodyBabywaterdrinkfeed_531::bodyBabywaterdrinkfeed_531() {
  addFrameScript(37, [] { stopEffect(SoundController_Pannik::SOUND_DRINK); });
  addFrameScript(41, [this] {
    if (auto* level = owner(*this))
      if (auto bottle = level->sprite("bottle")) bottle->setVisible(true);
  });
  stopAndReport(*this, 42, &Step4_Pannik::waterDone);
}

bodyBabyeatingpureefeed_530::bodyBabyeatingpureefeed_530() {
  cue(*this, 1, "eat");
  addFrameScript(15, [] { stopEffect(SoundController_Pannik::SOUND_EAT); });
  stopAndReport(*this, 16, &Step4_Pannik::eatingDone);
}

bodyBabyplayingtoyfeed_512::bodyBabyplayingtoyfeed_512() {
  countPass(*this, 20, &Step4_Pannik::teddyCnt, kPasses, &Step4_Pannik::teddyDone);
}

bodyBabyrattlefeed_513::bodyBabyrattlefeed_513() {
  countPass(*this, 9, &Step4_Pannik::rattleCnt, kPasses, &Step4_Pannik::rattleDone);
}

bodyBabysayingnofeed_517::bodyBabysayingnofeed_517() {
  addFrameScript(23, [this] { faceTo(*this, "normal"); });
}

bodyBabymessyapplefeed_535::bodyBabymessyapplefeed_535() {
  addFrameScript(1, [this] { setMouseEnabled(false); });
}

bodyBabymessyvegfeed_533::bodyBabymessyvegfeed_533() {
  addFrameScript(1, [this] { setMouseEnabled(false); });
}

}  // namespace pannik
