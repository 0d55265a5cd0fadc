/*
 * Runs the story of the bedroom level as a relay between clips. A clip's constructor hangs code on
 * chosen frames, and the closing script usually moves the clip's own holder, and often another
 * character, to the label that carries the story on. Labels and frame numbers are thus the links
 * of the chain and have to match the artwork's timelines. Sounds may start in one clip and stop in
 * the next. Repeated actions count their passes in fields of the level, which several clips share.
 * Where the player's turn comes, a clip shows a hint and zeroes the response timer.
 */
#include "games/crumpla/clips/level3/Level3Clips.h"

#include <utility>

#include "games/crumpla/clips/ClipScript.h"
#include "games/crumpla/levels/Step3_Crumpla.h"

namespace crumpla::clips {

namespace {

using L = Step3_Crumpla;
using SC = SoundController_Crumpla;

machinery::LevelMachinery& m(L& l) {
  return l.machinery();
}
// Drops the response time gathered so far, so that the time an animation took does not count
// against the player once the clip hands over.
void restart(L& l) {
  l.machinery().responseTime = 0;
}
// Only places the bubble and does not open it. Callers move it before showHint(), so that the hint
// appears at its new spot.
void bubbleTo(L& l, double x, double y) {
  l.machinery().moveTo("hint", x, y);
}

// Counted loop whose frame 1 also runs `first` (a cue) after counting.
void loop(engine::MovieClip& clip, int testFrame, int L::*counter, int count, Action<L> done,
          Action<L> first = {}) {
  // Counting on frame 1 makes a jump back to that frame start another counted pass, cue included.
  // An empty `first` is skipped.
  at<L>(clip, 1, false, [counter, first = std::move(first)](L& l) {
    ++(l.*counter);
    if (first) first(l);
  });
  at<L>(clip, testFrame, true, [&clip, counter, count, done = std::move(done)](L& l) {
    // With a count of 2, the first pass leaves 1, which is below 2, so the clip replays; the
    // second leaves 2 and goes on to `done`. This relies on the counter being 0 when the clip
    // starts.
    if (l.*counter < count) return clip.gotoAndPlay(1);
    // Zeroed before `done` hands the story on, because other clips use the same field. If
    // laughCount stayed at 4 after one laugh, the next would count 5 and end after a single pass.
    l.*counter = 0;
    done(l);
  });
}

// A meowing cat: the cue on frame 6; at frame 36 the meow stops, the pets'
// timer starts again and the cat rests on `rest`.
void meow(engine::MovieClip& clip, const char* rest) {
  cue<L>(clip, 6, "cat");
  at<L>(clip, 36, true, [&clip, rest](L& l) {
    stopSound(SC::SOUND_CAT);
    // The pets' timer is separate from the machinery's responseTime, so restart() would not reset
    // it.
    l.petresponseTime() = 0;
    holderTo(clip, rest);
  });
}

}  // namespace

// --- the bubble ---

tji_hint_03_1005::tji_hint_03_1005() {
  common::levels::stopAt(*this, 1);
  at<L>(*this, 3, true, [](L& l) { l.actHint(); });
}

// --- the nails and the dog pulling the dress down ---

applynailpaint_991::applynailpaint_991() {
  at<L>(*this, 11, false, [](L& l) {
    // The dog gets up only while the dress still lies on the bed. After dogontwolegs_928 has
    // hidden it, painting the nails again leaves dog1 where it is.
    const engine::DisplayObject* dress = m(l).find("beddress");
    if (dress && dress->visible()) m(l).to("dog1", "stand");
  });
}

dogontwolegs_928::dogontwolegs_928() {
  at<L>(*this, 16, true, [this](L& l) {
    l.playEffects("dog");
    // The dress on the bed disappears in the same script that starts "pulldress"; the fallen dress
    // is a separate prop, shown by dragfrokdown_929.
    m(l).show("beddress", false);
    holderTo(*this, "pulldress");
  });
}

dragfrokdown_929::dragfrokdown_929() {
  cue<L>(*this, 4, "dresspull");
  stopSoundAt<Crumpla>(*this, 18, SC::SOUND_DRESSPULL);
  cue<L>(*this, 23, "jump");
  at<L>(*this, 35, true, [this](L& l) {
    stopSound(SC::SOUND_JUMP);
    // The dog changes from one instance to another here: dog2 takes up the jump while this clip's
    // holder goes to "blank", so the two are not seen together.
    m(l).to("dog2", "jump");
    m(l).show("falldress", true);
    m(l).toFrame("falldress", 3);
    holderTo(*this, "blank");
  });
}

dogjump_920::dogjump_920() {
  loop(
      *this, 17, &L::jumpCount, 2,
      [this](L& l) {
        l.showHint("h_tovi");
        m(l).show("nailpaint", true);
        m(l).to("tovi1", "lookatdog");
        holderTo(*this, "normal");
      },
      [](L& l) { l.playEffects("jump"); });
  // Cuts the sound that frame 1 starts, well before the test on frame 17, so the second jump
  // begins its cue afresh.
  stopSoundAt<Crumpla>(*this, 8, SC::SOUND_JUMP);
}

// --- the child scolds the pets; mom brings a new dress ---

tjiangry_826::tjiangry_826() {
  // Both animal sounds start together and run on beneath the scolding, through its repeats, until
  // the closing script stops them.
  at<L>(*this, 5, false, [](L& l) {
    l.playEffects("dogtense");
    m(l).to("dog2", "tense");
    l.playEffects("catlaugh");
    m(l).to("cat1", "laugh");
  });
  talkLoop<L>(
      *this, "talk", 4, 6, 25, 2, [](L&) { stopSound(SC::SOUND_TALK); }, 28,
      [this](L& l) {
        stopSound(SC::SOUND_CATLAUGH);
        stopSound(SC::SOUND_DOGTENSE);
        m(l).to("cat1", "normal");
        restart(l);
        bubbleTo(l, 509, 146);
        l.showHint("h_dog1");
        holderTo(*this, "normal");
      });
}

in_969::in_969() {
  at<L>(*this, 5, true, [this](L& l) {
    stopSound(SC::SOUND_TALK);
    m(l).to("tovi2", "lookmom");
    holderTo(*this, "dresstalk");
  });
}

momtalk_Calmdownbaby_974::momtalk_Calmdownbaby_974() {
  at<L>(*this, 29, true, [this](L& l) {
    l.playEffects("clap");
    m(l).to("tovi2", "jump");
    holderTo(*this, "normaldress");
  });
}

tjiajumpwithjpy_828::tjiajumpwithjpy_828() {
  loop(*this, 7, &L::jumpCount, 4, [this](L& l) {
    bubbleTo(l, 500, 145);
    l.showHint("h_dress");
    restart(l);
    holderTo(*this, "normal");
  });
}

momtalk___Iamarrangingyourcrumpla_975::momtalk___Iamarrangingyourcrumpla_975() {
  at<L>(*this, 40, true, [this](L& l) {
    m(l).to("tovi2", "sayok");
    holderTo(*this, "normal");
  });
}

tjiwithnewdresslookmomsayok_832::tjiwithnewdresslookmomsayok_832() {
  // This clip does not move its own holder. It sends mom1 out, and goingtokitchencopy_967 then
  // stops the "appear" sound begun here and gives tovi2 her next label.
  cue<L>(*this, 5, "sayok");
  at<L>(*this, 25, true, [](L& l) {
    stopSound(SC::SOUND_OK);
    l.playEffects("appear");
    m(l).to("mom1", "goout");
  });
}

goingtokitchencopy_967::goingtokitchencopy_967() {
  at<L>(*this, 5, true, [this](L& l) {
    stopSound(SC::SOUND_APPEAR);
    bubbleTo(l, 500, 146);
    l.showHint("h_dress1");
    restart(l);
    m(l).to("tovi2", "Expnormaldress");
    holderTo(*this, "blank");
  });
}

// --- the dance, the dog and its bow ---

holdnewdress_833::holdnewdress_833() {
  loop(*this, 13, &L::danceCount, 3, [this](L&) { holderTo(*this, "dogtalk"); });
}

tjidogtalk_838::tjidogtalk_838() {
  // The talk and the dog's sound start in one script, so the talk loop below is given no cue of
  // its own; frame 28 stops the talk.
  at<L>(*this, 4, false, [](L& l) {
    l.playEffects("talk");
    l.playEffects("dogtense");
    m(l).to("dog3", "tense1");
  });
  talkLoop<L>(*this, "", 0, 10, 25, 2, {}, 31, [this](L& l) {
    restart(l);
    l.showHint("h_dog");
    holderTo(*this, "Expnormalnewdress");
  });
  stopSoundAt<Crumpla>(*this, 28, SC::SOUND_TALK);
}

tjipamperdog_844::tjipamperdog_844() {
  loop(*this, 7, &L::pamperCount, 4, [this](L& l) {
    l.showHint("h_bow");
    restart(l);
    holderTo(*this, "Expnormaldog");
  });
}

tjidogboetietodog_849::tjidogboetietodog_849() {
  // Needs nothing from the level, so it is a plain frame script and has to call stop() itself.
  addFrameScript(11, [this] {
    stop();
    holderTo(*this, "dogjump");
  });
}

dogjumpfromtji_850::dogjumpfromtji_850() {
  cue<L>(*this, 2, "jump");
  // The dog leaves on frame 12, while this clip plays on to frame 17 before the laugh takes over.
  at<L>(*this, 12, false, [](L& l) {
    stopSound(SC::SOUND_JUMP);
    m(l).to("dog1", "runaway");
  });
  at<L>(*this, 17, true, [this](L& l) {
    l.playEffects("laugh");
    holderTo(*this, "dresslaugh");
  });
}

bodyBabynewlaugh_843::bodyBabynewlaugh_843() {
  loop(*this, 7, &L::laughCount, 4, [this](L& l) {
    restart(l);
    l.showHint("h_gloves");
    holderTo(*this, "Expnormalnewdress");
  });
}

// --- the lipstick, the cat and the tissue ---

bodyBabynormal_applylipstick_857::bodyBabynormal_applylipstick_857() {
  cue<L>(*this, 30, "jump");
  stopSoundAt<Crumpla>(*this, 50, SC::SOUND_JUMP);
  at<L>(*this, 60, true, [this](L& l) {
    // Puts the lipstick prop back on its first frame and lets the cat act at the same time. The
    // next hint, "h_tissue", comes from wearcrown_940 once the cat has the tiara on.
    m(l).toFrame("lipstick", 1);
    m(l).to("cat2", "wearcrown");
    restart(l);
    l.playEffects("sobbing");
    holderTo(*this, "sobbinglipstick");
  });
}

wearcrown_940::wearcrown_940() {
  at<L>(*this, 7, false, [](L& l) { m(l).show("tiera", false); });
  at<L>(*this, 17, true, [this](L& l) {
    l.showHint("h_tissue");
    holderTo(*this, "normalcrown");
  });
}

bodyBabyhappycopy_875::bodyBabyhappycopy_875() {
  loop(*this, 8, &L::laughCount, 4, [this](L& l) {
    restart(l);
    l.showHint("h_makeupbox");
    holderTo(*this, "Expnormalearring");
  });
}

// --- make-up ---

brushdip_983::brushdip_983() {
  at<L>(*this, 42, true, [](L& l) { l.attachBrusher(); });
}

bodyBabynormal_makeupbrush_876::bodyBabynormal_makeupbrush_876() {
  at<L>(*this, 16, true, [this](L& l) {
    m(l).toFrame("brush", 1);
    l.showHint("h_necklase");
    restart(l);
    holderTo(*this, "Expnormalearring");
  });
}

// --- the necklace and the tiara won back ---

bodyBabynormal_neckless_thimking_889::bodyBabynormal_neckless_thimking_889() {
  at<L>(*this, 35, true, [this](L& l) {
    // Opens the thinking bubble through the machinery instead of showHint();
    // tjitalkl_oh_yestiara_893 hides it again before the child turns to the cat.
    m(l).openNow("hint", "h_think");
    holderTo(*this, "remember");
  });
}

tjitalkl_oh_yestiara_893::tjitalkl_oh_yestiara_893() {
  cue<L>(*this, 7, "sayyes");
  at<L>(*this, 15, true, [this](L& l) {
    stopSound(SC::SOUND_YES);
    m(l).show("hint", false);
    holderTo(*this, "asktiera");
  });
}

tjitalk__CattyGivemytiaraback_896::tjitalk__CattyGivemytiaraback_896() {
  cue<L>(*this, 4, "talk");
  stopSoundAt<Crumpla>(*this, 29, SC::SOUND_TALK);
  at<L>(*this, 32, true, [this](L& l) {
    l.playEffects("catno");
    m(l).to("cat2", "sayno");
    holderTo(*this, "lookcat");
  });
}

catnoanim_945::catnoanim_945() {
  // The cat refuses for two passes. The sound stopped at the end was started by the child's clip,
  // tjitalk__CattyGivemytiaraback_896.
  loop(*this, 13, &L::catnoCount, 2, [this](L& l) {
    stopSound(SC::SOUND_CATNO);
    m(l).to("tovi2", "idea");
    holderTo(*this, "normalcrown");
  });
}

tjihavingdomeidia_897::tjihavingdomeidia_897() {
  at<L>(*this, 31, true, [this](L& l) {
    restart(l);
    l.showHint("h_cookie");
    holderTo(*this, "Expnormalnecklase");
  });
}

cateatbidcute_952::cateatbidcute_952() {
  // Carries sound only: it runs from frame 6 to 27, and no script here moves the story on.
  cue<L>(*this, 6, "cateat");
  stopSoundAt<Crumpla>(*this, 27, SC::SOUND_CATEAT);
}

bodyBabylaughwithcrown_901::bodyBabylaughwithcrown_901() {
  loop(*this, 7, &L::laughCount, 4, [this](L& l) {
    stopSound(SC::SOUND_CATLAUGH);
    m(l).to("cat2", "tiera");
    restart(l);
    l.showHint("h_shoes");
    holderTo(*this, "Expnormalcrown");
  });
}

// --- shoes and mom's wand ---

tjiwearshoes_902::tjiwearshoes_902() {
  at<L>(*this, 49, true, [this](L& l) {
    l.playEffects("appear");
    m(l).to("mom1", "comestick");
    holderTo(*this, "lookmom1");
  });
}

momin_withwind_978::momin_withwind_978() {
  // Ends the "appear" sound that tjiwearshoes_902 started when it called mom1 in.
  addFrameScript(5, [this] {
    stop();
    stopSound(SC::SOUND_APPEAR);
    holderTo(*this, "sticktalk");
  });
}

momtalk___ohmyprincessislookingsobeautiful__976::momtalk___ohmyprincessislookingsobeautiful__976() {
  at<L>(*this, 46, true, [this](L& l) {
    restart(l);
    l.showHint("h_stick");
    m(l).to("tovi2", "Expnormalshoes");
    holderTo(*this, "sticknormal");
  });
}

bodyBabynormal_withwandanim_913::bodyBabynormal_withwandanim_913() {
  loop(*this, 7, &L::moveCount, 2, [this](L& l) {
    l.playEffects("momlaugh");
    l.playEffects("laugh");
    m(l).to("mom1", "laugh");
    holderTo(*this, "happy");
  });
}

// --- the cats' meows ---

cattablemeow_936::cattablemeow_936() {
  meow(*this, "normal");
}

cattablemeowcrown_943::cattablemeowcrown_943() {
  meow(*this, "normalcrown");
}

// --- props ---

catonbed_937::catonbed_937() {
  common::levels::stopAt(*this, 1);
  stopSoundAt<Crumpla>(*this, 9, SC::SOUND_CATANGRY);
}

neckl3001_104::neckl3001_104() {
  // On frame 1 the necklace takes taps as one object, its children being shut off. Frame 2
  // reverses both flags, so that the children take taps and the necklace itself does not.
  addFrameScript(1, [this] {
    stop();
    setMouseEnabled(true);
    setMouseChildren(false);
  });
  addFrameScript(2, [this] {
    stop();
    setMouseEnabled(false);
    setMouseChildren(true);
  });
}

octagonpearl_1001::octagonpearl_1001() {
  addFrameScript(1, [this] {
    stop();
    setMouseChildren(false);
  });
  // mouseChildren is still false from frame 1, so unlike the necklace the pearl takes no taps at
  // all on this frame, neither itself nor through its children.
  addFrameScript(2, [this] { setMouseEnabled(false); });
}

}  // namespace crumpla::clips
