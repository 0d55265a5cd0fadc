#pragma once

#include "engine/display/MovieClip.h"

namespace pannik {

// The baby's face in the feeding level: every frame stops; on frame 1 its
// parts take no pointer events, on frame 23 ("puree1Mess") they do, so that
// the wipe reaches the mouth area.
class Mc_Babyfeeding_501 : public engine::MovieClip {
 public:
  Mc_Babyfeeding_501();
};

// The bodies shown by the face at its labels. Each calls back into the
// feeding level two parents up, and only into that level.

// "eatCookie": crunch, a face, then cookieDone.
class bodyBabyeatingcookiesfeed_518 : public engine::MovieClip {
 public:
  bodyBabyeatingcookiesfeed_518();
};

// "eatPizza": a cough that loops, then pizzaDone and the face to "pizzaLoop".
class bodyBabyeatingpizzafeed_525 : public engine::MovieClip {
 public:
  bodyBabyeatingpizzafeed_525();
};

// "eatGuava": a sour face and a sob, then guavaDone and the face to "guavaLoop".
class bodyBabyeatingguavafeed_528 : public engine::MovieClip {
 public:
  bodyBabyeatingguavafeed_528();
};

// "drinkingWater": the bottle comes back to its place, then waterDone.
class bodyBabywaterdrinkfeed_531 : public engine::MovieClip {
 public:
  bodyBabywaterdrinkfeed_531();
};

// "eatingAnim": one spoonful, then eatingDone.
class bodyBabyeatingpureefeed_530 : public engine::MovieClip {
 public:
  bodyBabyeatingpureefeed_530();
};

// "teddyAnim": loops; after the third pass it stops and reports teddyDone.
class bodyBabyplayingtoyfeed_512 : public engine::MovieClip {
 public:
  static constexpr int kPasses = 3;
  bodyBabyplayingtoyfeed_512();
};

// "rattleAnim": loops; after the sixth pass it stops and reports rattleDone.
class bodyBabyrattlefeed_513 : public engine::MovieClip {
 public:
  static constexpr int kPasses = 6;
  bodyBabyrattlefeed_513();
};

// A body shaking its head; at its end the face returns to "normal".
class bodyBabysayingnofeed_517 : public engine::MovieClip {
 public:
  bodyBabysayingnofeed_517();
};

// The messy faces: the body itself takes no pointer events.
class bodyBabymessyapplefeed_535 : public engine::MovieClip {
 public:
  bodyBabymessyapplefeed_535();
};

class bodyBabymessyvegfeed_533 : public engine::MovieClip {
 public:
  bodyBabymessyvegfeed_533();
};

}  // namespace pannik
