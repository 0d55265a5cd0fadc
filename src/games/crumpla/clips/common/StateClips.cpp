/*
 * Gives clips their frame actions. A StateClip works out, frame by frame, which one of six
 * expression sounds may go on, and installs scripts that stop the others; its subclasses supply
 * only the numbers. The remaining classes halt on set frames and switch mouse input, and on the
 * way may tell a host about a panel or move the holder's hand clip.
 */
#include "games/crumpla/clips/common/StateClips.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "games/common/levels/SceneLookup.h"
#include "games/crumpla/Crumpla.h"
#include "games/crumpla/HostHooks.h"
#include "games/crumpla/levels/Step1_Crumpla.h"
#include "games/crumpla/levels/Step4_Crumpla.h"

namespace crumpla::clips {

namespace {

using SC = SoundController_Crumpla;
constexpr int kNone = -1;
// The order in which the other expression sounds are stopped.
constexpr std::array<int, 6> kExpressions = {SC::SOUND_WATCH, SC::SOUND_TENSED, SC::SOUND_SOB,
                                             SC::SOUND_CRY,   SC::SOUND_CLAP,   SC::SOUND_LAUGH};

// Starts nothing: the kept sound goes on if it is already playing. With kNone all six are stopped.
void keepOnly(int kept) {
  if (!Crumpla::soundController) return;
  for (int id : kExpressions)
    if (id != kept) Crumpla::soundController->stopSound(id);
}

void sendHand(engine::DisplayObject* holder, int frame) {
  if (!holder) return;
  if (auto* hand = common::levels::clipAt(*holder, "hand")) hand->gotoAndStop(frame);
}

}  // namespace

// Three layers fill the table and the later one wins: the fixed opening of up to seven frames, the
// runs, then the single frames in `kept`. Frames that no layer touches keep no sound.
StateClip::StateClip(int frames, std::initializer_list<Run> runs,
                     std::initializer_list<std::pair<int, int>> kept,
                     std::initializer_list<int> unscripted) {
  // One entry more than there are frames, so the frame number is the index and entry 0 stays
  // unused.
  std::vector<int> keeps(static_cast<std::size_t>(frames) + 1, kNone);
  const int head[] = {kNone,           SC::SOUND_CRY,    SC::SOUND_LAUGH,
                      SC::SOUND_WATCH, SC::SOUND_TENSED, SC::SOUND_SOB,
                      SC::SOUND_CLAP};
  for (int f = 1; f <= std::min(7, frames); ++f) keeps[f] = head[f - 1];
  for (const Run& run : runs) {
    const std::vector<int> card = {kNone, SC::SOUND_WATCH, SC::SOUND_TENSED, SC::SOUND_SOB,
                                   SC::SOUND_CRY};
    const std::vector<int> expression = {kNone, SC::SOUND_TENSED, SC::SOUND_SOB};
    // Length 5 picks the five-entry list and any other length the three-entry one, so a run must
    // be 5 or at most 3 frames long.
    const std::vector<int>& sounds = run.length == 5 ? card : expression;
    for (int i = 0; i < run.length && run.first + i <= frames; ++i)
      keeps[run.first + i] = sounds[i];
  }
  for (const auto& [frame, id] : kept)
    if (frame >= 1 && frame <= frames) keeps[frame] = id;
  for (int f = 1; f <= frames; ++f) {
    // Such a frame gets no script at all, so sounds playing there go on, whereas kNone would stop
    // them.
    if (std::find(unscripted.begin(), unscripted.end(), f) != unscripted.end()) continue;
    const int keep = keeps[f];
    // `keep` is copied into the script because the table is gone once the constructor returns.
    addFrameScript(f, [this, f, keep] {
      if (f == 1) stop();
      keepOnly(keep);
    });
  }
}

// The run {8, 3} gives frame 8 no sound, frame 9 SOUND_TENSED and frame 10 SOUND_SOB.
babyonsofa_01_129::babyonsofa_01_129()
    : StateClip(31, {{8, 3}},
                {{18, SC::SOUND_LAUGH}, {25, SC::SOUND_TENSED}, {30, SC::SOUND_LAUGH}}) {}

babyforcraft_359::babyforcraft_359() : StateClip(36, {{8, 5}, {16, 5}, {21, 5}}, {}, {34}) {}

tjiinkitchen_701::tjiinkitchen_701()
    : StateClip(20, {}, {{18, SC::SOUND_SOB}, {20, SC::SOUND_LAUGH}}) {}

tjileftchair_730::tjileftchair_730() : StateClip(27, {{9, 3}, {16, 3}, {19, 3}}, {}) {}

babynearfridge_548::babynearfridge_548() : StateClip(18, {{11, 3}, {16, 3}}, {}) {}

tjiwithant_Crumpla::tjiwithant_Crumpla() : StateClip(10, {}, {}) {}

// Frames 1 and 15 halt the clip with the cursor visible. The panel itself takes the mouse only
// from frame 15, and frame 16 shuts off both it and its children.
Levelup_486::Levelup_486() {
  addFrameScript(1, [this] {
    stop();
    engine::Runtime::current().pointer().setCursorVisible(true);
    setMouseChildren(true);
    setMouseEnabled(false);
  });
  addFrameScript(2, [this] {
    const engine::DisplayObject* at = this;
    // Climbs four parents. With fewer above, `at` ends as null, the cast yields null and nobody is
    // told.
    for (int n = 0; n < 4 && at; ++n) at = at->parent();
    if (auto* host = dynamic_cast<PopupHost*>(const_cast<engine::DisplayObject*>(at)))
      host->showPopup();
  });
  addFrameScript(15, [this] {
    stop();
    engine::Runtime::current().pointer().setCursorVisible(true);
    setMouseEnabled(true);
  });
  addFrameScript(16, [this] {
    setMouseEnabled(false);
    setMouseChildren(false);
  });
}

Symbol10icopy_1407::Symbol10icopy_1407() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(12, [this] {
    stop();
    setMouseChildren(false);
    // The direct parent's class picks the hand's frame: 37 in level 1, 33 in level 4. Under
    // another parent the hand stays as it is.
    if (dynamic_cast<Step1_Crumpla*>(parent())) sendHand(parent(), 37);
    if (dynamic_cast<Step4_Crumpla*>(parent())) sendHand(parent(), 33);
  });
  addFrameScript(20, [this] { stop(); });
}

Symbol10i_478::Symbol10i_478() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(12, [this] {
    stop();
    setMouseChildren(false);
    // No test of the holder's class here: a parent with a "hand" clip gets frame 32, and
    // sendHand() ignores the rest.
    sendHand(parent(), 32);
  });
  addFrameScript(20, [this] { stop(); });
}

}  // namespace crumpla::clips
