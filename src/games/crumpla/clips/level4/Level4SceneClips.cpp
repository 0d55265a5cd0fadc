#include "games/crumpla/clips/level4/Level4Clips.h"
#include "games/crumpla/clips/level4/Level4Script.h"

namespace crumpla::clips {

using namespace party;

namespace {

// One of mom's photos: the camera clicks at frame 12; at `stopFrame` the
// sound stops and `then` runs.
void photo(engine::MovieClip& clip, int stopFrame, Action<L> then) {
  cue<L>(clip, 12, "photo");
  at<L>(clip, stopFrame, true, [then = std::move(then)](L& l) {
    stopSound(SC::SOUND_PHOTO);
    then(l);
  });
}

// Mom's bubble turned over and moved before her next request.
void turnOHint(L& l, double x, double y) {
  l.mirrorUpDown("ohint");
  m(l).moveTo("ohint", x, y);
}

void showTable(L& l, bool on) {
  for (const char* n : {"table1", "chair1", "chair2", "chair3", "chair4"}) m(l).show(n, on);
}

// Taps land on the clip itself as one object (`whole`), or on its parts.
void tapsAs(engine::MovieClip& clip, bool whole) {
  clip.setMouseEnabled(whole);
  clip.setMouseChildren(!whole);
}

}  // namespace

// --- mom ---

other_hint_04_1397::other_hint_04_1397() {
  common::levels::stopAt(*this, 1);
  at<L>(*this, 3, true, [](L& l) { l.SetHand(); });
}

momtalk__don_tgetangrybaby__1332::momtalk__don_tgetangrybaby__1332() {
  talkLoop<L>(*this, "", 0, 8, 28, 2, {}, 32, [this](L& l) {
    to(l, "tovi1", "normal");
    restart(l);
    turnOHint(l, 256, 220);
    l.showOHint("h_camera");
    holderTo(*this, "normal");
  });
}

momtalk_theywillcomeinsometime_1343::momtalk_theywillcomeinsometime_1343() {
  talkLoop<L>(*this, "", 0, 8, 27, 2, {}, 34, [this](L& l) {
    restart(l);
    to(l, "tovi1", "normal");
    if (auto* icon = l.clip("btnIcon")) icon->gotoAndPlay(2);
    holderTo(*this, "cameranormal");
  });
}

momtakephoto_1337::momtakephoto_1337() {
  photo(*this, 17, [this](L& l) {
    restart(l);
    to(l, "tovi1", "normal");
    turnOHint(l, 256, 220);
    l.showOHint("h_teddy");
    holderTo(*this, "cameranormal");
  });
}

momtakephoto1_1341::momtakephoto1_1341() {
  photo(*this, 19, [this](L& l) {
    m(l).toFrame("teddy", 1);
    to(l, "tovi1", "dogjump");
    holderTo(*this, "cameranormal");
  });
}

momtakephotocopy_1342::momtakephotocopy_1342() {
  photo(*this, 21, [this](L& l) {
    l.playEffects("laugh");
    to(l, "tovi1", "happy");
    holderTo(*this, "cameralaugh");
  });
}

goingt_04_1333::goingt_04_1333() {
  at<L>(*this, 5, true, [this](L& l) {
    stopSound(SC::SOUND_APPEAR);
    l.showHint("h_cakepop");
    holderTo(*this, "blank");
  });
}

camefrommarket_04_1336::camefrommarket_04_1336() {
  at<L>(*this, 5, true, [this](L&) { holderTo(*this, "askpose"); });
}

momtalk_Iamtakingyourphoto_1344::momtalk_Iamtakingyourphoto_1344() {
  at<L>(*this, 25, true, [this](L& l) {
    m(l).show("hstick", false);
    for (const char* who : {"layla2", "mia2", "jas2"}) to(l, who, "blank");
    to(l, "tovi1", "finalpose");
    l.showOHint("h_mom2");
    holderTo(*this, "cameranormal");
  });
}

// --- the pets ---

katyjumpsonteatable_1106::katyjumpsonteatable_1106() {
  cue<L>(*this, 7, "jump");
  stopSoundAt<Crumpla>(*this, 23, SC::SOUND_JUMP);
  at<L>(*this, 36, true, [this](L& l) {
    showTable(l, true);
    to(l, "tovi1", "angry");
    to(l, "cat2", "normal");
    holderTo(*this, "blank");
  });
}

catrun_1125::catrun_1125() {
  for (int frame : {4, 11, 18, 24}) cue<L>(*this, frame, "jump");
  for (int frame : {9, 16, 23, 29}) stopSoundAt<Crumpla>(*this, frame, SC::SOUND_JUMP);
  common::levels::stopAt(*this, 35);
}

photowithdoll_1158::photowithdoll_1158() {
  at<L>(*this, 7, true, [this](L& l) {
    to(l, "dog1", "blank");
    to(l, "cat1", "blank");
    m(l).show("table1", false);
    l.playEffects("jump");
    holderTo(*this, "withdogcat");
  });
}

dog_catjumptotakephoto_1159::dog_catjumptotakephoto_1159() {
  stopSoundAt<Crumpla>(*this, 1, SC::SOUND_JUMP);
  at<L>(*this, 7, true, [this](L& l) {
    m(l).show("hstick", false);
    m(l).moveTo("ohint", 270, 166);
    l.mirrorUpDown("ohint");
    l.showOHint("h_mom");
    holderTo(*this, "givepose");
  });
}

dogjumpout_1162::dogjumpout_1162() {
  cue<L>(*this, 18, "jump");
  at<L>(*this, 27, true, [this](L& l) {
    stopSound(SC::SOUND_JUMP);
    to(l, "dog1", "normal");
    to(l, "cat1", "normal");
    m(l).show("table1", true);
    m(l).show("hstick", true);
    holderTo(*this, "cometalk");
  });
}

// --- the first cake pop rings the bell, which rings until the door opens ---

eatPrincesspop01_1212::eatPrincesspop01_1212() {
  at<L>(*this, 1, false, [](L& l) { ++l.eatCount; });
  cue<L>(*this, 4, "lolly");
  stopSoundAt<Crumpla>(*this, 15, SC::SOUND_LOLLY);
  at<L>(*this, 17, false, [](L& l) {
    if (l.eatCount != 1) return;
    l.playEffects("bell");
    if (auto* bell = l.clip("bell")) bell->gotoAndPlay(2);
  });
}

bell00_1097::bell00_1097() {
  common::levels::stopAt(*this, 1);
  at<L>(*this, 2, false, [](L& l) { ++l.ringCount; });
  at<L>(*this, 30, false, [this](L& l) {
    if (l.ringCount == 2) {
      stopSound(SC::SOUND_LOLLY);
      l.showHint("h_tovi");
      restart(l);
      to(l, "tovi1", "normal");
    }
    gotoAndPlay(2);
  });
}

// --- the tea set and its pouring ---

teaani_1353::teaani_1353() {
  common::levels::stopAt(*this, 1);
  for (int frame : {3, 13, 24, 35}) cue<L>(*this, frame, "pour");
  for (int frame : {10, 22, 33, 43}) stopSoundAt<Crumpla>(*this, frame, SC::SOUND_POUR);
  at<L>(*this, 45, true, [this](L& l) {
    l.busy = false;
    if (auto* set = dynamic_cast<engine::MovieClip*>(parent())) set->gotoAndStop(2);
  });
}

tset_1352::tset_1352() {
  for (int frame = 1; frame <= 7; ++frame) {
    addFrameScript(frame, [this, frame] {
      stop();
      // With every serving taken the set is no longer one object to tap.
      tapsAs(*this, frame <= 5);
    });
  }
}

PrincessCookies_1374::PrincessCookies_1374() {
  for (int frame = 1; frame <= 4; ++frame) {
    addFrameScript(frame, [this] {
      stop();
      tapsAs(*this, true);
    });
  }
}

Symbol64copy_1346::Symbol64copy_1346() {
  addFrameScript(1, [this] {
    stop();
    setMouseEnabled(true);
  });
  addFrameScript(4, [this] {
    stop();
    setMouseEnabled(false);
  });
}

}  // namespace crumpla::clips
