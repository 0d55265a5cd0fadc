/*
 * Scripts the animations of level 1 as a table of symbol names, the way up to the level, and the
 * steps to run on given frames. The story passes from clip to clip through it: a clip plays, cues
 * and silences its sounds, stops, then calls an operation of the level or sends its holder to
 * another label. The looping clips share the level's single loopCnt, so each loop sets it back to
 * 0 when it ends. registerLevel1Clips() hands the table over together with clipGame(), through
 * which the steps find the level.
 */
#include "games/posyla/clips/level1/Level1Clips.h"

#include "games/posyla/clips/PosylaClips.h"
#include "games/posyla/sound/SoundController_Posyla.h"

namespace posyla::clips {

namespace {
using SC = SoundController_Posyla;
// This number goes into the owners below and is compared with the level's own number in
// PosylaGame::stage(), which gives no stage when the two differ.
constexpr int L = 1;
// These three constants hide the ones of the same names from PosylaClips.h, so the rows here write
// kRig without a level argument. The kAlone rows use only stop, host, hostFrame, silence and
// children; a row that counts or calls the level needs an owner that leads to it.
constexpr Owner kAlone{};
constexpr Owner kOnLevel = inLevel(L, 1);
// Two parents up: the clip sits in a character and the character on the level, so host() addresses
// the character while call() addresses the level.
constexpr Owner kRig = inLevel(L, 2);

// Loops count their passes in loopCnt. Babynormallookdad_saynomony_239 reaches frame 15 with
// counts 1 and 2 and plays on; at 3 it stops, clears the counter and calls noDone.
// BabystndPIGGYBANK_192 uses one count for two moments: at 2 it sends mom to comeAnim while the
// baby keeps looping, at 4 it clears the counter and stops. Without the clearing, the next looping
// clip would start from the old value and its passes would come out wrong.
std::vector<ClipScript> level1Scripts() {
  // Within a frame, call, host and outer stand last, because they can change what is on stage and
  // take this clip away; stops, counter resets and silencing go before them. A clip with several
  // stops needs a fresh push after each: bathroombtn_337 rests at frames 1, 7 and 11, and only the
  // last one plays the level on from frame 2. tovioncrib_291 sits one holder deeper than a rig's
  // clip, hence its three parents up and its use of outer instead of host.
  return {
      {"Babylookyellowdresscopy_451", kAlone, {{20, {stop(), host("momThinkAnim")}}}},
      {"Babynonocopy3_436", kRig, {{26, {cue("no")}}, {50, {stop(), call("babyNoDone")}}}},
      {"Babynormaldropcoin_56",
       kRig,
       {{8, {cue("coin1")}}, {35, {silence(SC::SOUND_COIN1)}}, {56, {stop(), call("countDone")}}}},
      {"Babynormallookdad_say_236",
       kRig,
       {{16, {cue("talk")}},
        {64, {silence(SC::SOUND_TOVITALK)}},
        {69, {stop(), cue("no"), host("noAnim")}}}},
      {"Babynormallookdad_saynomony_239",
       kRig,
       {{15, {countTo("loopCnt", 3, {stop(), set("loopCnt", 0), call("noDone")})}}}},
      {"Babynormallookintrolly_457", kRig, {{12, {stop(), call("decideRandom")}}}},
      {"Babynormalputbankbox_65", kRig, {{10, {cue("pigi")}}, {19, {stop(), call("gotIdea")}}}},
      {"Babystnd3_4Kthinkwhattodo_114",
       kRig,
       {{25, {countTo("loopCnt", 2, {stop(), set("loopCnt", 0), call("searchShelf")})}}}},
      {"Babystnd3_4Kthinkwhattodocopy_303", kAlone, {{75, {stop(), host("lookCupboard")}}}},
      {"Babystnd3_4noanimationNEW_123",
       kRig,
       {{11, {cue("talk")}}, {45, {silence(SC::SOUND_TOVITALK)}}, {65, {call("questDone")}}}},
      {"Babystnd3_4noanimation_169", kRig, {{30, {stop(), call("decideWhat")}}}},
      {"Babystnd3_4normalicelookcopy2_304", kRig, {{24, {stop(), call("thinkDone")}}}},
      {"Babystnd3_4normalicelookcopy3_174", kAlone, {{24, {stop(), host("yesAnim")}}}},
      {"Babystnd3_4yourturn_163", kRig, {{55, {stop(), call("searchDone")}}}},
      {"BabystndPIGGYBANKHANDbehind_195", kRig, {{7, {cue("ok")}}, {38, {stop(), call("okDone")}}}},
      {"BabystndPIGGYBANKHANDbehindcopy_193",
       kAlone,
       {{2, {silence(SC::SOUND_COIN)}}, {6, {stop(), host("listen")}}}},
      {"BabystndPIGGYBANK_192",
       kRig,
       {{10,
         {countTo("loopCnt", 2, {send("mom", "comeAnim")}),
          atCount("loopCnt", 4, {set("loopCnt", 0), stop()})}}}},
      {"Babystndjumptrytocution_183",
       kRig,
       {{16, {frame("ward", 3)}},
        {27, {countTo("loopCnt", 2, {stop(), set("loopCnt", 0), host("pillowAnim")})}}}},
      {"Babystndjumptrytocutioncopy_185",
       kRig,
       {{16, {frame("ward", 4)}}, {28, {stop(), call("pillowThrown")}}}},
      {"Babystndjumpwoodenrack_177",
       kRig,
       {{13, {cue("jump")}},
        {27, {countTo("loopCnt", 2, {set("loopCnt", 0), call("sofaTryDone")})}}}},
      {"Babystndlookatwoodenrack_178", kRig, {{13, {cue("yeh")}}, {91, {stop(), host("tryAnim")}}}},
      {"Babystndopendrawer_121", kAlone, {{43, {stop(), host("drawerSearchAnim")}}}},
      {"Babystndopendrawercopy_122", kAlone, {{29, {stop(), host("questAnim")}}}},
      {"Babystndpigybankhand_186",
       kRig,
       {{13, {countTo("loopCnt", 4, {stop(), set("loopCnt", 0), host("pigiHearAnim")})}}}},
      {"Babythinking1_445", kAlone, {{30, {stop(), host("thumbUpAnim")}}}},
      {"Babythinking1copy_453", kRig, {{36, {stop(), set("showBubble", 1), host("normal")}}}},
      {"Babythinking_60",
       kRig,
       {{31, {countTo("loopCnt", 2, {stop(), set("loopCnt", 0), host("pigiDropAnim")})}}}},
      {"Babythinkinganim_449",
       kRig,
       {{5, {cue("talk")}}, {27, {silence(SC::SOUND_TOVITALK)}}, {28, {stop(), call("toviGood")}}}},
      {"Babythumbsup_437", kRig, {{8, {cue("ok")}}, {16, {stop(), call("toviOkDone")}}}},
      {"Babyyeahsittingcopy_240", kRig, {{7, {cue("hurray")}}, {37, {stop(), call("hurrayDone")}}}},
      {"bathroombtn_337",
       kOnLevel,
       {{1, {stop()}}, {7, {stop(), frame("hand1", 11)}}, {11, {stop(), levelPlay(2)}}}},
      {"dadcome_281", kRig, {{10, {stop(), call("dadCame")}}}},
      {"fathernormalcopy4_462", kRig, {{18, {stop(), set("showBubble1", 1), host("normal")}}}},
      {"fathernormaldadlaughcopy_480", kAlone, {{21, {stop(), host("grayDisAppear")}}}},
      {"fathernormaldresscopy2_460", kRig, {{24, {stop(), call("fiveDone")}}}},
      {"fathernormaldressdisapper_482", kRig, {{14, {stop(), call("grayGone")}}}},
      {"fathernormalshowtence_468", kRig, {{18, {stop(), call("dress1Gone")}}}},
      {"fathernormalshowtencecopy_476", kRig, {{33, {stop(), call("dadSaeDone")}}}},
      {"fathershowthumbsup_474", kRig, {{46, {stop(), call("dadThumbDone")}}}},
      {"fathersitnormaldaddrinkwater_213",
       kRig,
       {{20, {countTo("loopCnt", 3, {stop(), set("loopCnt", 0), call("drinkDone")})}}}},
      {"fathersitnormaltovigivewater_211", kRig, {{25, {stop(), call("glassTaken")}}}},
      {"fathersitnormalneedsomething_215", kRig, {{54, {stop(), call("dadDone")}}}},
      {"fathersitnormalsaytovi_220", kRig, {{42, {stop(), call("makeToviHappy")}}}},
      {"fathersitnormalsmile_207",
       kRig,
       {{20, {countTo("loopCnt", 4, {stop(), set("loopCnt", 0), call("massageDone")})}}}},
      {"hintanimationthinkingtoviste021copy2_306",
       kOnLevel,
       {{1, {stop()}}, {3, {stop(), call("actHint")}}}},
      {"hintanimationthinkingtoviste021copy3_325",
       kOnLevel,
       {{1, {stop()}}, {3, {stop(), call("actHint1")}}}},
      {"momcomenormalin_blurcopy2_279", kRig, {{12, {stop(), call("momGone")}}}},
      {"momcomenormalin_blurcopy_277", kRig, {{12, {stop(), call("momCame")}}}},
      {"momcomenormalsay_ready_274", kRig, {{24, {stop(), call("momTalkDone")}}}},
      {"pigcopy_166", kAlone, {{7, {stop(), hostFrame(2)}}}},
      {"pigfall_167", kRig, {{8, {cue("pigi")}}, {12, {stop(), call("showPigi")}}}},
      {"toviclosenet_26", kRig, {{25, {stop(), call("hideDone")}}}},
      {"toviclosenetcopy_37", kRig, {{25, {stop(), call("openDone")}}}},
      // Props that act only on themselves.
      {"alldress_484", kAlone, {{1, {stop()}}, {2, {stop(), children(false)}}}},
      {"dadstandinginmall_458", kAlone, {{1, {stop(), children(false)}}}},
      {"dfgdfgfhfghfghgjh_417", kAlone, {{1, {stop(), children(false)}}}},
      {"tovioncrib_291",
       inLevel(L, 3),
       {{20,
         {countTo("loopCnt", 3,
                  {stop(), silence(SC::SOUND_CHAIR), set("loopCnt", 0), outer("thinkAnim")})}}}},
  };
}
}  // namespace

// The symbol names are the link between a row and its artwork, so a renamed symbol needs the same
// change in the table, odd spelling included.
void registerLevel1Clips(engine::ModuleRegistrar& r) {
  common::levels::registerScripts(r, clipGame(), level1Scripts());
}

}  // namespace posyla::clips
