#pragma once

#include "engine/display/MovieClip.h"

namespace crumpla::clips {

// The timeline clips of level 1, the living room. Each plays at one label of a
// character or prop of the level (or is one of the level's instances) and
// hands the story on at its last scripted frame; the frames and what each
// does are in the constructors.
class tji_hintcopy_445 : public engine::MovieClip {
 public:
  tji_hintcopy_445();
};
class bagwithstuffontable_250 : public engine::MovieClip {
 public:
  bagwithstuffontable_250();
};
class cardbag_442 : public engine::MovieClip {
 public:
  cardbag_442();
};
class bcombing_159 : public engine::MovieClip {
 public:
  bcombing_159();
};
class bodyBaby3_4laugh_withtv_183 : public engine::MovieClip {
 public:
  bodyBaby3_4laugh_withtv_183();
};
class bodyBabyclaping_373 : public engine::MovieClip {
 public:
  bodyBabyclaping_373();
};
class tjitalk_hurrey_213 : public engine::MovieClip {
 public:
  tjitalk_hurrey_213();
};
class tjithinkingcopy_176 : public engine::MovieClip {
 public:
  tjithinkingcopy_176();
};
class thinking01_200 : public engine::MovieClip {
 public:
  thinking01_200();
};
class momlaugh_112 : public engine::MovieClip {
 public:
  momlaugh_112();
};
class mompampertji_115 : public engine::MovieClip {
 public:
  mompampertji_115();
};
class bodyBabynormalcattalk_432 : public engine::MovieClip {
 public:
  bodyBabynormalcattalk_432();
};
class tjithinking_172 : public engine::MovieClip {
 public:
  tjithinking_172();
};
class tjitalk__ThankYouforbringing_201 : public engine::MovieClip {
 public:
  tjitalk__ThankYouforbringing_201();
};
class tjitalk_Momignoreme__212 : public engine::MovieClip {
 public:
  tjitalk_Momignoreme__212();
};
class tjitalk_momyouforgotmyteaset___204 : public engine::MovieClip {
 public:
  tjitalk_momyouforgotmyteaset___204();
};
class tjitalk_ok_Mom_Bringteaset_168 : public engine::MovieClip {
 public:
  tjitalk_ok_Mom_Bringteaset_168();
};
class momtalk__Yourinvitationcardsareready__237 : public engine::MovieClip {
 public:
  momtalk__Yourinvitationcardsareready__237();
};
class whtubrought_214 : public engine::MovieClip {
 public:
  whtubrought_214();
};
class camefromkitchen_234 : public engine::MovieClip {
 public:
  camefromkitchen_234();
};
class goingtokitchen_239 : public engine::MovieClip {
 public:
  goingtokitchen_239();
};
class katyfallsglue_381 : public engine::MovieClip {
 public:
  katyfallsglue_381();
};
class tjishockanim_397 : public engine::MovieClip {
 public:
  tjishockanim_397();
};
class bodyBabynormalcatgoback_434 : public engine::MovieClip {
 public:
  bodyBabynormalcatgoback_434();
};
class tjicrumblethecard_398 : public engine::MovieClip {
 public:
  tjicrumblethecard_398();
};
class bodyBabycutthepaper_412 : public engine::MovieClip {
 public:
  bodyBabycutthepaper_412();
};
class applygluee_416 : public engine::MovieClip {
 public:
  applygluee_416();
};
class pestingtemplet_421 : public engine::MovieClip {
 public:
  pestingtemplet_421();
};
class babyaddribbon_423 : public engine::MovieClip {
 public:
  babyaddribbon_423();
};
class babyadddesign_426 : public engine::MovieClip {
 public:
  babyadddesign_426();
};
class dadin_324 : public engine::MovieClip {
 public:
  dadin_324();
};
class dad_talk_326 : public engine::MovieClip {
 public:
  dad_talk_326();
};
class bodyBabynormallookdadsayok_429 : public engine::MovieClip {
 public:
  bodyBabynormallookdadsayok_429();
};
class dadsaybye_329 : public engine::MovieClip {
 public:
  dadsaybye_329();
};
class bodyBabynormallookdadflykiss_431 : public engine::MovieClip {
 public:
  bodyBabynormallookdadflykiss_431();
};
class dad_goout_341 : public engine::MovieClip {
 public:
  dad_goout_341();
};
class tjiontv_178 : public engine::MovieClip {
 public:
  tjiontv_178();
};
class eatfrioutkabab_184 : public engine::MovieClip {
 public:
  eatfrioutkabab_184();
};
class kababbgo_299 : public engine::MovieClip {
 public:
  kababbgo_299();
};
class camefrommarket_242 : public engine::MovieClip {
 public:
  camefrommarket_242();
};
class tjitalk_wowlotsofstuff_177 : public engine::MovieClip {
 public:
  tjitalk_wowlotsofstuff_177();
};
class eatcupcake_196 : public engine::MovieClip {
 public:
  eatcupcake_196();
};
class noanim_210 : public engine::MovieClip {
 public:
  noanim_210();
};
class tjilookattable_209 : public engine::MovieClip {
 public:
  tjilookattable_209();
};
class new_momgo_232 : public engine::MovieClip {
 public:
  new_momgo_232();
};
class camefromkitchencopy_246 : public engine::MovieClip {
 public:
  camefromkitchencopy_246();
};
class momsay_surprise__123 : public engine::MovieClip {
 public:
  momsay_surprise__123();
};
class cattablemeow000_354 : public engine::MovieClip {
 public:
  cattablemeow000_354();
};
class cattablelaugh000_353 : public engine::MovieClip {
 public:
  cattablelaugh000_353();
};

}  // namespace crumpla::clips
