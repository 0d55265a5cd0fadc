#include "games/crumpla/clips/level4/Level4Clips.h"
#include "games/crumpla/clips/level4/Level4Script.h"

namespace crumpla::clips {

using namespace party;

namespace {

// A friend's bubble: once open it arms her ladder and points the hand.
void friendBubble(engine::MovieClip& clip, bool L::*called) {
  common::levels::stopAt(clip, 1);
  at<L>(clip, 3, true, [called](L& l) {
    l.*called = true;
    l.SetHand();
  });
}

// Drinking blindfolded: the cue at `cueFrame`, its sound stopped at
// `soundFrame`; at `stopFrame` she names her guess.
void blindDrink(engine::MovieClip& clip, int cueFrame, int soundFrame, int stopFrame,
                const char* guess) {
  oneLine(clip, "drink", cueFrame, SC::SOUND_DRINK, soundFrame, stopFrame,
          [&clip, guess](L&) { holderTo(clip, guess); });
}

// The blindfold comes off: back on the tray at `foldFrame`; at `stopFrame`
// the glass shows as drunk, the other players go back to "normal" with their
// timers at 0 and the next player is asked.
void foldOff(engine::MovieClip& clip, int foldFrame, int stopFrame, Action<L> then) {
  at<L>(clip, foldFrame, false, [](L& l) { m(l).toFrame("bfold", 1); });
  at<L>(clip, stopFrame, true, std::move(then));
}

// A dessert eaten in passes: the second pass sets the eater's flag and asks
// whether everybody has finished; she goes on eating until then.
void dessert(engine::MovieClip& clip, int L::*counter, bool L::*done, int stopFrame) {
  passLoop(clip, counter, stopFrame, [counter, done](L& l) {
    if (l.*counter != 2) return;
    l.*done = true;
    l.afterEat();
  });
}

// A friend's tea in passes: her second pass sets her flag; the last of the
// four to finish ends the tea.
void tea(engine::MovieClip& clip, int L::*counter, bool L::*done, int stopFrame, const char* own,
         const char* ownAtEnd) {
  passLoop(clip, counter, stopFrame, [&clip, counter, done, own, ownAtEnd](L& l) {
    if (l.*counter != 2) return;
    l.*done = true;
    if (!allTea(l)) return;
    endTea(l, own);
    holderTo(clip, ownAtEnd);
  });
}

// One action at the stop frame, ending with her own character's next label.
void line(engine::MovieClip& clip, int stopFrame, const char* next, Action<L> before = {}) {
  at<L>(clip, stopFrame, true, [&clip, next, before = std::move(before)](L& l) {
    if (before) before(l);
    holderTo(clip, next);
  });
}

}  // namespace

// --- bubbles ---

mia_hint_04_1399::mia_hint_04_1399() {
  friendBubble(*this, &L::miaHintCalled);
}
layla_hint_04_1401::layla_hint_04_1401() {
  friendBubble(*this, &L::laylaHintCalled);
}
jas_hint_04_1403::jas_hint_04_1403() {
  friendBubble(*this, &L::jasHintCalled);
}

// --- drinking blindfolded: the label names the guess ---

B_drinkmilkshake_1311::B_drinkmilkshake_1311() {
  blindDrink(*this, 3, 16, 19, "saymilk");
}
L_drinkapplejuce_1234::L_drinkapplejuce_1234() {
  blindDrink(*this, 3, 15, 20, "sayapple");
}
L_drinkorangejuce_1236::L_drinkorangejuce_1236() {
  blindDrink(*this, 3, 11, 15, "saystrawberry");
}
J_drinkstrawberryjuice_1279::J_drinkstrawberryjuice_1279() {
  blindDrink(*this, 4, 16, 20, "sayorange");
}

// --- the guesses ---

Btalk_itsLemontea___1314::Btalk_itsLemontea___1314() {
  at<L>(*this, 26, true, [](L& l) {
    for (const char* who : {"tovi1", "layla2", "jas2"}) to(l, who, "nomilk");
  });
}

Ltalk__it_sAppleJuice___1235::Ltalk__it_sAppleJuice___1235() {
  line(*this, 22, "withfold", [](L& l) {
    m(l).toFrame("applejuice", 3);
    to(l, "mia2", "right");
    to(l, "jas2", "right");
    l.playEffects("clap");
    to(l, "tovi1", "clap");
  });
}

Ltalk__it_sstrawberryjuice_1239::Ltalk__it_sstrawberryjuice_1239() {
  at<L>(*this, 26, true, [](L& l) { to(l, "tovi1", "saywrong"); });
}

Jtalk__It_sorangejuice___1283::Jtalk__It_sorangejuice___1283() {
  at<L>(*this, 29, true, [](L& l) {
    for (const char* who : {"tovi1", "mia2", "layla2"}) to(l, who, "thumbdown");
  });
}

// --- answers to a guess ---

B_youareright_1321::B_youareright_1321() {
  line(*this, 25, "normal", [](L& l) { l.miaresponseTime = 0; });
}
Jialk_urright_1286::Jialk_urright_1286() {
  line(*this, 24, "normal", [](L& l) {
    to(l, "tovi1", "onemore");
    l.jasresponseTime = 0;
  });
}
Jialk_urrightcopy_1287::Jialk_urrightcopy_1287() {
  line(*this, 25, "normal", [](L& l) {
    l.showJHint("h_pine");
    l.jasresponseTime = 0;
  });
}
Ltalk_urright_1246::Ltalk_urright_1246() {
  line(*this, 21, "clap", [](L& l) { to(l, "tovi1", "removefold"); });
}
B__youlosedear___1319::B__youlosedear___1319() {
  line(*this, 30, "laugh");
}
Ltalk_youlosedear_1242::Ltalk_youlosedear_1242() {
  line(*this, 28, "laugh");
}

// --- taking off the blindfold: Mia, Layla, Jas, then the child ---

Bremoveglsaa_1315::Bremoveglsaa_1315() {
  foldOff(*this, 6, 11, [this](L& l) {
    l.laughCount = 0;
    m(l).toFrame("milk", 3);
    to(l, "layla2", "normal");
    l.laylaresponseTime = 0;
    to(l, "jas2", "normal");
    l.jasresponseTime = 0;
    to(l, "tovi1", "normal");
    restart(l);
    l.showLHint("h_fold");
    holderTo(*this, "normal");
  });
}

L_removeBfold_1240::L_removeBfold_1240() {
  foldOff(*this, 5, 10, [this](L& l) {
    m(l).toFrame("orangejuice", 3);
    to(l, "tovi1", "normal");
    restart(l);
    to(l, "mia2", "normal");
    l.miaresponseTime = 0;
    to(l, "jas2", "normal");
    l.jasresponseTime = 0;
    l.showJHint("h_fold");
    holderTo(*this, "normal");
  });
}

JrenoveBfold_1284::JrenoveBfold_1284() {
  foldOff(*this, 6, 12, [this](L& l) {
    m(l).toFrame("berryjuice", 3);
    to(l, "tovi1", "normal");
    restart(l);
    to(l, "layla2", "normal");
    l.laylaresponseTime = 0;
    to(l, "mia2", "normal");
    l.miaresponseTime = 0;
    l.showHint("h_fold");
    holderTo(*this, "normal");
  });
}

renovebfols_1186::renovebfols_1186() {
  foldOff(*this, 6, 14, [this](L& l) {
    m(l).toFrame("pinejuice", 3);
    holderTo(*this, "sayyes");
  });
}

// --- the child's laughs ---

bodyBaby3_4laugh_04_1131::bodyBaby3_4laugh_04_1131() {
  at<L>(*this, 1, false, [](L& l) { ++l.laughCount; });
  at<L>(*this, 7, false, [](L& l) {
    const engine::MovieClip* layla = l.clip("layla2");
    if (l.laughCount != 1 || !layla || layla->currentLabel() != "saystrawberry") return;
    to(l, "layla2", "removefold");
    l.laughCount = 0;
  });
}

bodyBaby3_4laugh_04copy_1150::bodyBaby3_4laugh_04copy_1150() {
  at<L>(*this, 1, false, [](L& l) { ++l.laughCount; });
  at<L>(*this, 7, true, [this](L& l) {
    if (l.laughCount < 2) return gotoAndPlay(1);
    l.laughCount = 0;
    to(l, "mom", "comecamera");
    for (const char* who : {"layla2", "mia2", "jas2"}) to(l, who, "normal");
    holderTo(*this, "normal");
  });
}

// --- desserts ---

eatPrincessCookies_1164::eatPrincessCookies_1164() {
  dessert(*this, &L::eatCount1, &L::toviActEnd, 21);
}
B_eatcakepop_1305::B_eatcakepop_1305() {
  dessert(*this, &L::eatCount2, &L::miaActEnd, 18);
  cue<L>(*this, 3, "lolly");
  stopSoundAt<Crumpla>(*this, 12, SC::SOUND_LOLLY);
}
L_eatcakepop_1225::L_eatcakepop_1225() {
  dessert(*this, &L::eatCount3, &L::laylaActEnd, 22);
}
J_eatPrincessCookies_1270::J_eatPrincessCookies_1270() {
  dessert(*this, &L::eatCount4, &L::jasActEnd, 24);
}

// --- tea ---

L_drinktea_1249::L_drinktea_1249() {
  tea(*this, &L::drinkCount1, &L::laylaTeaEnd, 15, "layla2", "normal");
}
B_drinktea_1324::B_drinktea_1324() {
  tea(*this, &L::drinkCount2, &L::miaTeaEnd, 21, "mia2", "teagood");
}
J_drinktea_1288::J_drinktea_1288() {
  tea(*this, &L::drinkCount3, &L::jasTeaEnd, 15, "jas2", "normal");
}

// --- talks ---

B_talk_ok_1306::B_talk_ok_1306() {
  cue<L>(*this, 5, "girlok");
  line(*this, 21, "normal", [](L& l) {
    stopSound(SC::SOUND_GIRLOK);
    to(l, "tovi1", "startbella");
    l.miaresponseTime = 0;
  });
}
L_talk_ok_1227::L_talk_ok_1227() {
  line(*this, 23, "normal", [](L& l) { l.laylaresponseTime = 0; });
}
J_talk_ok_1273::J_talk_ok_1273() {
  line(*this, 21, "normal", [](L& l) { l.jasresponseTime = 0; });
}
B_talk_teaisgod_1328::B_talk_teaisgod_1328() {
  line(*this, 28, "normal", [](L& l) { to(l, "layla2", "niceparty"); });
}
L_talk_niceparty_1253::L_talk_niceparty_1253() {
  line(*this, 24, "gohome", [](L& l) {
    to(l, "jas2", "gohome");
    to(l, "mia2", "gohome");
  });
}
B_talk_it_stimetogohome_1325::B_talk_it_stimetogohome_1325() {
  line(*this, 25, "normal", [](L& l) { to(l, "tovi1", "surprise"); });
}
L_talk__it_stimetogohome___1251::L_talk__it_stimetogohome___1251() {
  line(*this, 20, "normal");
}
J_talk__it_stimetogohome___1290::J_talk__it_stimetogohome___1290() {
  line(*this, 22, "normal");
}
B_talk_thanks_1327::B_talk_thanks_1327() {
  cue<L>(*this, 5, "friendthanks");
  line(*this, 24, "normal", [](L& l) {
    stopSound(SC::SOUND_FRNDTHANKS);
    to(l, "mom", "comecamera");
  });
}
L_talk_thanks_1252::L_talk_thanks_1252() {
  line(*this, 25, "normal", [](L& l) { l.laylaresponseTime = 0; });
}
J_talk_thanks_1295::J_talk_thanks_1295() {
  line(*this, 26, "normal", [](L& l) { l.jasresponseTime = 0; });
}

}  // namespace crumpla::clips
