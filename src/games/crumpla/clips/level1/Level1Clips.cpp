/*
 * Gives level 1's timeline clips their frame scripts, which together carry the level's story. Each
 * constructor ties callbacks to frame numbers; when the timeline gets there, a callback starts or
 * stops sounds, sends other clips to labels, shows props or a hint, and often moves the clip's own
 * holder to its next pose. Control thus travels from clip to clip by label strings, not by direct
 * calls. Rounds are counted in fields of the level object, so clips can share a counter. An effect
 * is often started by one clip and silenced by another, so a step can't be cut out without
 * checking its neighbours.
 */
#include "games/crumpla/clips/level1/Level1Clips.h"

#include "games/crumpla/clips/ClipScript.h"
#include "games/crumpla/levels/Step1_Crumpla.h"

namespace crumpla::clips {

namespace {

using L = Step1_Crumpla;
using SC = SoundController_Crumpla;

// A name the level doesn't have is skipped silently, here and in the two helpers below. A mistyped
// clip name therefore shows up only as a step that doesn't happen, never as an error.
void to(L& l, const char* name, const char* label) {
  if (auto* c = l.clip(name)) c->gotoAndStop(label);
}
void toFrame(L& l, const char* name, int frame) {
  if (auto* c = l.clip(name)) c->gotoAndStop(frame);
}
void show(L& l, const char* name, bool on = true) {
  if (auto* c = l.machinery().find(name)) c->setVisible(on);
}
// Resets the one response time kept by the level's machinery, not anything in the calling clip, so
// any ending may call it whichever figure was acting.
void restart(L& l) {
  l.machinery().responseTime = 0;
}

}  // namespace

// --- the level's own instances ---

tji_hintcopy_445::tji_hintcopy_445() {
  // Frame 1 is the rest and only frame 3 calls actHint, so the hint acts only when something moves
  // the clip on from frame 1.
  common::levels::stopAt(*this, 1);
  at<L>(*this, 3, true, [](L& l) { l.actHint(); });
}

bagwithstuffontable_250::bagwithstuffontable_250() {
  common::levels::stopAt(*this, 1);
  addFrameScript(2, [this] {
    stop();
    // With its children closed to the mouse, the bag receives a tap as itself, whichever piece
    // inside it was hit. Frame 1 leaves the mouse settings as they are.
    setMouseChildren(false);
    setMouseEnabled(true);
  });
}

cardbag_442::cardbag_442() {
  // The bag takes taps on frame 2 alone; frames 1 and 3 switch the mouse off. Whoever sends it to
  // a frame thereby also decides whether it can be tapped.
  addFrameScript(1, [this] {
    stop();
    setMouseEnabled(false);
  });
  addFrameScript(2, [this] {
    stop();
    setMouseChildren(false);
    setMouseEnabled(true);
  });
  addFrameScript(3, [this] {
    stop();
    setMouseEnabled(false);
  });
}

// --- counted loops ---

bcombing_159::bcombing_159() {
  // Counts a round on entering frame 1, before frame 5 tests it. From a count of 0, the first pass
  // reaches frame 5 with 1 and just loops; the second reaches it with 2 and calls mom in.
  at<L>(*this, 1, false, [](L& l) { ++l.combCount; });
  at<L>(*this, 5, true, [this](L& l) {
    // The test is for equality, so passes three, four and so on don't call mom again.
    if (l.combCount == 2) {
      l.playEffects("appear");
      to(l, "mom1", "comein");
    }
    // Runs on every pass, also after mom was called: the combing goes on until something outside
    // ends it. camefromkitchen_234 does its part by putting `comb` back on frame 1 and stopping
    // SOUND_COMB.
    gotoAndPlay(1);
  });
}

bodyBaby3_4laugh_withtv_183::bodyBaby3_4laugh_withtv_183() {
  // momlaugh_112 is given the same laughCount with a limit of 2 instead of 3, so the two loops
  // must not run at the same time.
  countedLoop<L>(*this, 5, &L::laughCount, 3, [this](L& l) {
    l.showHint("h_kabab");
    restart(l);
    holderTo(*this, "normal");
  });
}

bodyBabyclaping_373::bodyBabyclaping_373() {
  countedLoop<L>(*this, 5, &L::clapCount, 2, [this](L& l) {
    l.playEffects("appear");
    to(l, "dad", "dadcome");
    restart(l);
    holderTo(*this, "normal");
  });
}

tjitalk_hurrey_213::tjitalk_hurrey_213() {
  countedLoop<L>(*this, 5, &L::hurrayCount, 4, [this](L& l) {
    // The cheer was started by momsay_surprise__123, which also sent tovi1 to "hurray"; it is
    // silenced here, once the rounds are over.
    stopSound(SC::SOUND_HURRAY);
    l.mirrorHint();
    l.moveHint(170, 184);
    l.showHint("h_set");
    restart(l);
    holderTo(*this, "normal");
  });
}

tjithinkingcopy_176::tjithinkingcopy_176() {
  countedLoop<L>(*this, 7, &L::thinkCount, 4, [this](L& l) {
    show(l, "hint", false);
    l.showHint("h_findset");
    restart(l);
    holderTo(*this, "normal");
  });
}

thinking01_200::thinking01_200() {
  // Uses thinkCount with the same limit as tjithinkingcopy_176 but ends differently: it turns mom2
  // to the heroine and moves the holder to "saythanks" instead of asking for a new item.
  countedLoop<L>(*this, 5, &L::thinkCount, 4, [this](L& l) {
    show(l, "hint", false);
    to(l, "mom2", "looktovi");
    holderTo(*this, "saythanks");
  });
}

momlaugh_112::momlaugh_112() {
  countedLoop<L>(*this, 5, &L::laughCount, 2, [this](L& l) {
    stopSound(SC::SOUND_MOMLAUGH);
    l.showHint("h_cake");
    holderTo(*this, "normal");
  });
}

mompampertji_115::mompampertji_115() {
  countedLoop<L>(*this, 5, &L::pamperCount, 2, [this](L& l) {
    l.openHintNow("thinkcake");
    to(l, "tovi1", "think1");
    holderTo(*this, "normal");
  });
}

// --- talk loops ---

bodyBabynormalcattalk_432::bodyBabynormalcattalk_432() {
  // Talk loops take two callbacks: the first only silences the voice, the second does the handing
  // over. Keeping them apart lets the mouth stop before the scene moves on.
  talkLoop<L>(
      *this, "talk", 4, 5, 14, 4, [](L&) { stopSound(SC::SOUND_TALK); }, 17,
      [this](L&) { holderTo(*this, "catgoback"); });
}

tjithinking_172::tjithinking_172() {
  talkLoop<L>(
      *this, "talk", 2, 3, 18, 4, [](L&) { stopSound(SC::SOUND_TALK); }, 21,
      [this](L& l) {
        l.showHint("h_tovi");
        restart(l);
        holderTo(*this, "normal");
      });
}

tjitalk__ThankYouforbringing_201::tjitalk__ThankYouforbringing_201() {
  talkLoop<L>(
      *this, "talk", 3, 4, 20, 3, [](L&) { stopSound(SC::SOUND_TALK); }, 24,
      [](L& l) { to(l, "mom2", "pamper"); });
}

tjitalk_Momignoreme__212::tjitalk_Momignoreme__212() {
  talkLoop<L>(
      *this, "talk", 3, 4, 12, 2,
      [](L& l) {
        // The voice gives way to sobbing here, and the ending below stops the sobbing before it
        // calls mom1 back in.
        stopSound(SC::SOUND_TALK);
        l.playEffects("sobbing");
      },
      18,
      [this](L& l) {
        stopSound(SC::SOUND_SOB);
        l.playEffects("appear");
        to(l, "mom1", "comeset");
        holderTo(*this, "sobbing");
      });
}

tjitalk_momyouforgotmyteaset___204::tjitalk_momyouforgotmyteaset___204() {
  talkLoop<L>(
      *this, "talk", 3, 8, 20, 2, [](L&) { stopSound(SC::SOUND_TALK); }, 25,
      [this](L& l) {
        // The hint is moved and mirrored before it is shown, so it doesn't open at its former
        // place.
        l.moveHint(463, 125);
        l.mirrorHint();
        l.showHint("h_mom1");
        to(l, "mom2", "normal");
        holderTo(*this, "tensemom");
      });
}

tjitalk_ok_Mom_Bringteaset_168::tjitalk_ok_Mom_Bringteaset_168() {
  talkLoop<L>(*this, "sayok", 3, 8, 14, 1, {}, 24, [this](L& l) {
    stopSound(SC::SOUND_OK);
    // Started from frame 2, the icon plays on to its rest on frame 12, where it can be tapped.
    if (auto* icon = l.clip("btnIcon")) icon->gotoAndPlay(2);
    restart(l);
    holderTo(*this, "normal");
  });
}

momtalk__Yourinvitationcardsareready__237::momtalk__Yourinvitationcardsareready__237() {
  talkLoop<L>(*this, "", 0, 8, 18, 2, {}, 27, [this](L& l) {
    to(l, "tovi1", "sayok");
    holderTo(*this, "normal");
  });
}

whtubrought_214::whtubrought_214() {
  talkLoop<L>(*this, "talk", 3, 8, 15, 2, {}, 24, [this](L& l) {
    stopSound(SC::SOUND_OK);
    l.moveHint(590, 123);
    l.showHint("h_mom");
    restart(l);
    holderTo(*this, "normal");
  });
  // SOUND_TALK gets its own stop at frame 21, since the ending above silences only SOUND_OK.
  stopSoundAt<Crumpla>(*this, 21, SC::SOUND_TALK);
}

// --- one-shot clips ---

camefromkitchen_234::camefromkitchen_234() {
  at<L>(*this, 6, true, [this](L& l) {
    // Ends the "appear" effect that bcombing_159 started when it called mom in. Arrivals further
    // down do the same for whichever clip called them.
    stopSound(SC::SOUND_APPEAR);
    stopSound(SC::SOUND_COMB);
    to(l, "tovi1", "lookmom");
    toFrame(l, "comb", 1);
    toFrame(l, "mirror1", 1);
    holderTo(*this, "cardtalk");
  });
}

goingtokitchen_239::goingtokitchen_239() {
  at<L>(*this, 7, true, [](L& l) { to(l, "tovi1", "think"); });
}

katyfallsglue_381::katyfallsglue_381() {
  cue<L>(*this, 5, "jump");
  cue<L>(*this, 11, "shock");
  at<L>(*this, 19, true, [this](L&) {
    stopSound(SC::SOUND_JUMP);
    stopSound(SC::SOUND_SHOCK);
    holderTo(*this, "cattalk");
  });
}

tjishockanim_397::tjishockanim_397() {
  // Touches only its holder, so it uses a plain frame script and needs no level object.
  addFrameScript(10, [this] {
    stop();
    holderTo(*this, "cattalk");
  });
}

bodyBabynormalcatgoback_434::bodyBabynormalcatgoback_434() {
  at<L>(*this, 25, true, [this](L& l) {
    for (const char* n : {"dustbin", "glue1", "stencil", "greenpaper"}) show(l, n);
    toFrame(l, "templet", 1);
    show(l, "browncard1");
    show(l, "table1");
    l.showHint("h_glue1");
    restart(l);
    // The cat is put into its normal pose while still to be shown, so its earlier pose isn't seen
    // for a moment.
    to(l, "cat", "normal");
    show(l, "cat");
    holderTo(*this, "normal");
  });
}

tjicrumblethecard_398::tjicrumblethecard_398() {
  cue<L>(*this, 3, "crumble");
  stopSoundAt<Crumpla>(*this, 20, SC::SOUND_CRUMBLE);
  at<L>(*this, 32, true, [this](L& l) {
    l.showHint("h_gpaper");
    show(l, "table1");
    restart(l);
    holderTo(*this, "normal");
  });
}

bodyBabycutthepaper_412::bodyBabycutthepaper_412() {
  // The cutting is heard twice, from frame 4 to 60 and from 70 to 101, with a pause between. Each
  // start needs its own stop.
  cue<L>(*this, 4, "cut");
  stopSoundAt<Crumpla>(*this, 60, SC::SOUND_CUT);
  cue<L>(*this, 70, "cut");
  stopSoundAt<Crumpla>(*this, 101, SC::SOUND_CUT);
  at<L>(*this, 121, true, [this](L& l) {
    show(l, "glue");
    toFrame(l, "cutter", 1);
    toFrame(l, "stencil", 1);
    show(l, "gcard");
    to(l, "gcard", "gpaper");
    show(l, "table1");
    l.showHint("h_glue");
    restart(l);
    holderTo(*this, "normal");
  });
}

namespace {
// The card steps: the card shows its new look, the table is back, the next
// demand is asked.
void cardStep(engine::MovieClip& clip, int frame, const char* look, const char* next) {
  // The callback runs long after cardStep has returned. It keeps `look` and `next` as bare
  // pointers, so callers must pass string literals or other text that lives on, and it refers to
  // the clip itself. With 18, "withtemplet" and "h_ribbon", frame 18 shows the card with its
  // templet and asks for the ribbon.
  at<L>(clip, frame, true, [&clip, look, next](L& l) {
    show(l, "gcard");
    to(l, "gcard", look);
    show(l, "table1");
    l.showHint(next);
    restart(l);
    holderTo(clip, "normal");
  });
}
}  // namespace

applygluee_416::applygluee_416() {
  // Written out rather than built with cardStep because the glue must also go back to frame 1.
  at<L>(*this, 25, true, [this](L& l) {
    toFrame(l, "glue", 1);
    show(l, "gcard");
    to(l, "gcard", "withglue");
    show(l, "table1");
    l.showHint("h_templet1");
    restart(l);
    holderTo(*this, "normal");
  });
}

pestingtemplet_421::pestingtemplet_421() {
  cardStep(*this, 18, "withtemplet", "h_ribbon");
}

babyaddribbon_423::babyaddribbon_423() {
  cardStep(*this, 9, "withribbon", "h_strip");
}

babyadddesign_426::babyadddesign_426() {
  at<L>(*this, 12, true, [this](L& l) {
    show(l, "gcard");
    to(l, "gcard", "withstrip");
    show(l, "table1");
    // The last card step asks for nothing new. It moves on to the clapping, and after its rounds
    // bodyBabyclaping_373 calls dad in.
    l.playEffects("clap");
    holderTo(*this, "clap");
  });
}

dadin_324::dadin_324() {
  at<L>(*this, 5, true, [this](L& l) {
    // Dad and the heroine now take turns: each clip's ending sends the other figure to its next
    // label, up to dad_goout_341, which leaves dad's holder on "blank".
    stopSound(SC::SOUND_APPEAR);
    to(l, "tovi2", "lookdad");
    holderTo(*this, "askcard");
  });
}

dad_talk_326::dad_talk_326() {
  at<L>(*this, 29, true, [this](L& l) {
    to(l, "tovi2", "sayok");
    holderTo(*this, "normal");
  });
}

bodyBabynormallookdadsayok_429::bodyBabynormallookdadsayok_429() {
  cue<L>(*this, 4, "sayyes");
  at<L>(*this, 19, true, [this](L& l) {
    stopSound(SC::SOUND_YES);
    l.showHint("h_cards");
    restart(l);
    holderTo(*this, "normal");
  });
}

dadsaybye_329::dadsaybye_329() {
  cue<L>(*this, 6, "dadkiss");
  at<L>(*this, 15, true, [this](L& l) {
    stopSound(SC::SOUND_DADKISS);
    to(l, "tovi2", "flyingkiss");
    holderTo(*this, "bagnormal");
  });
}

bodyBabynormallookdadflykiss_431::bodyBabynormallookdadflykiss_431() {
  cue<L>(*this, 4, "tovikiss");
  at<L>(*this, 18, true, [this](L& l) {
    stopSound(SC::SOUND_TOVIKISS);
    l.playEffects("appear");
    to(l, "dad", "dadgo");
    restart(l);
    holderTo(*this, "normal");
  });
}

dad_goout_341::dad_goout_341() {
  at<L>(*this, 9, true, [this](L& l) {
    stopSound(SC::SOUND_APPEAR);
    to(l, "tovi2", "normal");
    restart(l);
    l.showHint("h_sofatovi");
    holderTo(*this, "blank");
  });
}

tjiontv_178::tjiontv_178() {
  cue<L>(*this, 5, "click");
  at<L>(*this, 8, false, [](L& l) { toFrame(l, "tv", 2); });
  at<L>(*this, 21, true, [this](L& l) {
    toFrame(l, "remote", 1);
    restart(l);
    l.playEffects("laugh");
    holderTo(*this, "tvlaugh");
  });
}

eatfrioutkabab_184::eatfrioutkabab_184() {
  cue<L>(*this, 8, "eat");
  stopSoundAt<Crumpla>(*this, 23, SC::SOUND_EAT);
  // A second bite after the stop at frame 23; the ending has to silence this one.
  cue<L>(*this, 29, "eat");
  at<L>(*this, 45, true, [this](L& l) {
    stopSound(SC::SOUND_EAT);
    for (const char* n : {"kabab", "mirror1", "comb"}) toFrame(l, n, 3);
    restart(l);
    holderTo(*this, "normal");
  });
}

kababbgo_299::kababbgo_299() {
  // Leaves its own holder where it is and only calls mom1, whose arrival clip stops the "appear"
  // effect.
  at<L>(*this, 11, true, [](L& l) {
    l.playEffects("appear");
    to(l, "mom1", "momcomeshop");
  });
}

camefrommarket_242::camefrommarket_242() {
  at<L>(*this, 7, true, [this](L& l) {
    stopSound(SC::SOUND_APPEAR);
    toFrame(l, "remote", 1);
    to(l, "tovi1", "askmom");
    holderTo(*this, "normalbag");
  });
}

tjitalk_wowlotsofstuff_177::tjitalk_wowlotsofstuff_177() {
  cue<L>(*this, 8, "wow");
  at<L>(*this, 26, true, [this](L& l) {
    stopSound(SC::SOUND_WOW);
    l.playEffects("momlaugh");
    to(l, "mom2", "laugh");
    restart(l);
    holderTo(*this, "normal");
  });
}

eatcupcake_196::eatcupcake_196() {
  cue<L>(*this, 5, "eat");
  stopSoundAt<Crumpla>(*this, 15, SC::SOUND_EAT);
  // The disgust starts while the clip is still running: mom2 turns tense at frame 19, and the
  // sound lasts until the ending at frame 31.
  at<L>(*this, 19, false, [](L& l) {
    to(l, "mom2", "tense");
    l.playEffects("yuck");
  });
  at<L>(*this, 31, true, [this](L& l) {
    stopSound(SC::SOUND_YUCK);
    l.moveHint(190, 170);
    l.mirrorHint();
    l.openHintNow("h_think");
    holderTo(*this, "thinkcake");
  });
}

noanim_210::noanim_210() {
  addFrameScript(9, [this] {
    stop();
    stopSound(SC::SOUND_SHOCK);
    holderTo(*this, "herethere");
  });
}

tjilookattable_209::tjilookattable_209() {
  cue<L>(*this, 5, "tense");
  at<L>(*this, 19, true, [this](L& l) {
    stopSound(SC::SOUND_TENSED);
    to(l, "mom2", "looktovi");
    holderTo(*this, "momtalk");
  });
}

new_momgo_232::new_momgo_232() {
  at<L>(*this, 21, true, [this](L& l) {
    stopSound(SC::SOUND_APPEAR);
    to(l, "tovi1", "ignore");
    holderTo(*this, "blank");
  });
}

camefromkitchencopy_246::camefromkitchencopy_246() {
  at<L>(*this, 9, true, [this](L& l) {
    stopSound(SC::SOUND_APPEAR);
    l.moveHint(590, 125);
    l.showHint("h_mom2");
    holderTo(*this, "setnormal");
  });
}

momsay_surprise__123::momsay_surprise__123() {
  cue<L>(*this, 6, "surprise");
  at<L>(*this, 15, true, [this](L& l) {
    stopSound(SC::SOUND_SURPRISE);
    l.playEffects("hurray");
    to(l, "tovi1", "hurray");
    holderTo(*this, "setnormal");
  });
}

cattablemeow000_354::cattablemeow000_354() {
  cue<L>(*this, 5, "cat");
  at<L>(*this, 25, true, [this](L& l) {
    stopSound(SC::SOUND_CAT);
    // The cat has a response time of its own, so its meowing doesn't reset the one for the
    // player's task.
    l.machinery().catresponseTime = 0;
    holderTo(*this, "normal");
  });
}

cattablelaugh000_353::cattablelaugh000_353() {
  addFrameScript(14, [this] {
    stop();
    stopSound(SC::SOUND_CATLAUGH);
    holderTo(*this, "normal");
  });
}

}  // namespace crumpla::clips
