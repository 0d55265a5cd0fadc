#pragma once

#include <string>
#include <vector>

#include "games/common/levels/ClipScript.h"

namespace zorbo::clips {

using namespace common::levels::steps;

// The story's activities by the number a clip's script names them with.
enum Activity : int {
  kStep1 = 1,
  kStep2,
  kStep3,
  kStep4,
  kStep5,
  kStep6,
  kStep7,
  kKitchen,
  kBathRoom,
  kBedRoom,
  kLivingRoom,
  // The title screen, where the heroine calls her name.
  kWelcome,
  // The win screen: a frame for it plays only there, and reaches no level.
  kWinScreen,
};

// A clip that acts only on itself and its holder.
inline constexpr Owner kAlone{};

// A clip's steps, then more of them.
inline std::vector<Step> then(std::vector<Step> first, const std::vector<Step>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

// At `frame` the clip stops and calls `callback` on its level.
inline ScriptFrame endAt(int frame, const char* callback) {
  return {frame, {stop(), call(callback)}};
}

// At `frame` the clip stops and, in its level, the character holding it goes
// to `label`.
inline ScriptFrame endWithHolder(int frame, const char* label) {
  return {frame, {stop(), needsLevel(), host(label)}};
}

// The speech clips of one owner: `said(symbol, cueFrame, line, last,
// callback)` is a clip with its cue at `cueFrame` and the call-back at its
// last frame.
struct Speaker {
  Owner owner;
  ClipScript operator()(const char* symbol, int cueFrame, const char* line, int last,
                        const char* callback) const {
    return {symbol, owner, {{cueFrame, {cue(line)}}, endAt(last, callback)}};
  }
};

// A prop that takes taps as one: it stops on its frame 1 and its parts take none.
inline ClipScript prop(const char* symbol) {
  return {symbol, {{1, {stop(), solid()}}}};
}

// A prop taken as a whole that rests again at `rest`.
inline ClipScript propResting(const char* symbol, int rest) {
  return {symbol, {{1, {stop(), solid()}}, {rest, {stop()}}}};
}

// Zorbo's activities and sounds, as the clips' scripts reach them; counters
// by the names the activities give them ("laughCnt", "genCnt", ...), and
// "loopCnt" of an activity's machinery.
const common::levels::ClipGame& clipGame();

}  // namespace zorbo::clips
