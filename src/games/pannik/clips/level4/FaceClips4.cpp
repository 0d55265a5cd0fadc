#include "games/pannik/clips/level4/FaceClips4.h"

#include "games/pannik/clips/common/PannikClips.h"
#include "games/pannik/sound/SoundController_Pannik.h"

namespace pannik {

using namespace clips;

namespace {

// The feeding level two parents above a body (body -> face -> level).
constexpr Owner kFeeding = levelUp(4, 2);

using SC = SoundController_Pannik;

// A looping body: after its last pass it stops and reports `done`; its
// count starts again for the next time.
ScriptFrame passes(int frame, const char* counter, int count, const char* done) {
  return {frame, {countReset(counter, count, {stop(), call(done)})}};
}

// The face stops on each of its `frames`.
std::vector<ScriptFrame> feedingFace(int frames) {
  std::vector<ScriptFrame> script;
  for (int frame = 1; frame <= frames; ++frame) script.push_back({frame, {stop()}});
  script.push_back({1, {solid()}});
  script.push_back({23, {children(true)}});
  return script;
}

}  // namespace

Mc_Babyfeeding_501::Mc_Babyfeeding_501() {
  common::levels::scriptClip(*this, clipGame(), kAlone, feedingFace(totalFrames()));
}

std::vector<ClipScript> faceScripts4() {
  return {
      // "eatCookie": crunch, a face, then cookieDone.
      {"bodyBabyeatingcookiesfeed_518",
       kFeeding,
       {{4, {cue("cookie")}}, {14, {cue("ugly")}}, {27, {stop(), call("cookieDone")}}}},
      // "eatPizza": a cough that loops, then pizzaDone and the face to "pizzaLoop".
      {"bodyBabyeatingpizzafeed_525",
       kFeeding,
       {{25, {cue("cough")}}, {41, {stop(), needsLevel(), call("pizzaDone"), host("pizzaLoop")}}}},
      // "eatGuava": a sour face and a sob, then guavaDone and the face to "guavaLoop".
      {"bodyBabyeatingguavafeed_528",
       kFeeding,
       {{7, {cue("guava")}},
        {14, {cue("sob")}},
        {18, {stop(), needsLevel(), call("guavaDone"), host("guavaLoop")}}}},
      // "drinkingWater": the bottle comes back to its place, then waterDone.
      {"bodyBabywaterdrinkfeed_531",
       kFeeding,
       {{37, {silence(SC::SOUND_DRINK)}},
        {41, {show("bottle")}},
        {42, {stop(), call("waterDone")}}}},
      // "eatingAnim": one spoonful, then eatingDone.
      {"bodyBabyeatingpureefeed_530",
       kFeeding,
       {{1, {cue("eat")}}, {15, {silence(SC::SOUND_EAT)}}, {16, {stop(), call("eatingDone")}}}},
      // "teddyAnim" after its third pass, "rattleAnim" after its sixth.
      {"bodyBabyplayingtoyfeed_512", kFeeding, {passes(20, "teddyCnt", 3, "teddyDone")}},
      {"bodyBabyrattlefeed_513", kFeeding, {passes(9, "rattleCnt", 6, "rattleDone")}},
      // A body shaking its head; at its end the face returns to "normal".
      {"bodyBabysayingnofeed_517", kAlone, {{23, {host("normal")}}}},
      // The messy faces: the body itself takes no pointer events.
      {"bodyBabymessyapplefeed_535", kAlone, {{1, {pointer(false)}}}},
      {"bodyBabymessyvegfeed_533", kAlone, {{1, {pointer(false)}}}},
  };
}

}  // namespace pannik
