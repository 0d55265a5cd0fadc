#include "games/crumpla/clips/level2/Level2Clips.h"

#include "games/crumpla/clips/ClipScript.h"
#include "games/crumpla/levels/Step2_Crumpla.h"

namespace crumpla::clips {

namespace {

using L = Step2_Crumpla;
using SC = SoundController_Crumpla;

machinery::LevelMachinery& m(L& l) {
  return l.machinery();
}
void restart(L& l) {
  l.machinery().responseTime = 0;
}

// A loop that counts at `countFrame` and, at `testFrame`, plays again from
// `label` until the counter reaches `threshold` (then it is reset and the
// clip plays on); `lastFrame` stops and runs `last`.
void labelLoop(engine::MovieClip& clip, int L::*counter, int countFrame, int testFrame,
               int threshold, const char* label, int lastFrame, Action<L> last) {
  at<L>(clip, countFrame, false, [counter](L& l) { ++(l.*counter); });
  at<L>(clip, testFrame, false, [&clip, counter, threshold, label](L& l) {
    if (l.*counter < threshold) return clip.gotoAndPlay(label);
    l.*counter = 0;
  });
  at<L>(clip, lastFrame, true, std::move(last));
}

}  // namespace

// --- the bubbles ---

tji_hint_02_802::tji_hint_02_802() {
  common::levels::stopAt(*this, 1);
  at<L>(*this, 3, true, [](L& l) { l.actHint(); });
}

tji_hint_02mom_812::tji_hint_02mom_812() {
  common::levels::stopAt(*this, 1);
  at<L>(*this, 3, true, [](L& l) { l.SetHand(); });
}

// --- phase 1, hibiscus tea ---

droppinghibiscus_643::droppinghibiscus_643() {
  at<L>(*this, 21, true, [this](L& l) {
    m(l).show("gas", true);
    m(l).show("flame", true);
    m(l).toFrame("gas", 1);
    m(l).to("bowl", "leaf");
    m(l).show("hibbiscus1", true);
    if (auto* smoke = l.clip("smokeAnim")) smoke->gotoAndPlay(2);
    holderTo(*this, "normal");
  });
}

Mc_smoke_777::Mc_smoke_777() {
  common::levels::stopAt(*this, 1);
  at<L>(*this, 13, false, [](L& l) {
    m(l).toFrame("bread", 3);
    m(l).to("tovi1", "smell");
  });
  common::levels::stopAt(*this, 46);
}

tjismelltea_713::tjismelltea_713() {
  cue<L>(*this, 4, "smell");
  stopSoundAt<Crumpla>(*this, 14, SC::SOUND_SMELL);
  at<L>(*this, 16, true, [this](L& l) {
    const engine::MovieClip* mom2 = l.clip("mom2");
    if (mom2 && mom2->currentLabel() == "blank") {
      m(l).to("mom1", "looktovi");
      return holderTo(*this, "askmom");
    }
    m(l).mirror("mhint");
    m(l).moveTo("mhint", 290, 150);
    l.busy = false;
    l.orderTime = 5;
    restart(l);
    holderTo(*this, "normal");
  });
}

tji02talk__Momwhichspecialtea_714::tji02talk__Momwhichspecialtea_714() {
  cue<L>(*this, 4, "talk");
  labelLoop(*this, &L::talkCount, 8, 19, 2, "continuetalk", 27, [this](L& l) {
    m(l).to("mom1", "ok");
    holderTo(*this, "lookmom");
  });
  stopSoundAt<Crumpla>(*this, 25, SC::SOUND_TALK);
}

momtalk_ok_youcanjoinme_640::momtalk_ok_youcanjoinme_640() {
  at<L>(*this, 28, true, [this](L& l) {
    l.showHint("h_tovi");
    m(l).to("tovi1", "normal");
    restart(l);
    holderTo(*this, "normal");
  });
}

// --- phase 2, sugar and wafer ---

momtalk__Dropitintopot_659::momtalk__Dropitintopot_659() {
  labelLoop(*this, &L::talkCount, 4, 20, 2, "continuetalk", 29, [this](L& l) {
    m(l).moveTo("hint", 347, 224);
    m(l).mirror("hint");
    l.showHint("h_sugar");
    m(l).to("tovi2", "normal");
    restart(l);
    holderTo(*this, "normal");
  });
}

dropingsugar_736::dropingsugar_736() {
  at<L>(*this, 21, true, [this](L& l) {
    m(l).show("gas", true);
    m(l).show("flame", true);
    m(l).to("bowl", "leaf");
    m(l).toFrame("sugar", 3);
    m(l).toFrame("scube", 1);
    m(l).to("mom1", "laugh");
    l.playEffects("laugh");
    l.playEffects("momlaugh");
    holderTo(*this, "laugh");
  });
}

bodyBaby3_4laugh_01_143::bodyBaby3_4laugh_01_143() {
  countedLoop<L>(*this, 5, &L::laughCount, 2, [this](L& l) {
    stopSound(SC::SOUND_MOMLAUGH);
    m(l).to("mom1", "normal");
    l.showHint("h_wafer");
    restart(l);
    holderTo(*this, "normal");
  });
}

eatchockletwafer_740::eatchockletwafer_740() {
  cue<L>(*this, 5, "cookieeat");
  stopSoundAt<Crumpla>(*this, 23, SC::SOUND_COOKIEEAT);
}

waitinganimcopy_641::waitinganimcopy_641() {
  countedLoop<L>(*this, 7, &L::thinkCount, 4, [this](L& l) {
    l.showMHint("h_mom");
    holderTo(*this, "normal");
  });
}

// --- phase 3, the ants ---

antwithsugar_763::antwithsugar_763() {
  addFrameScript(45, [this] {
    stop();
    if (auto* holder = parent() ? parent()->asMovieClip() : nullptr) holder->gotoAndStop(4);
  });
}

Symbol29copy_762::Symbol29copy_762() {
  at<L>(*this, 27, true, [](L& l) {
    stopSound(SC::SOUND_COOKIEEAT);
    l.playEffects("shock");
    m(l).to("tovi2", "shock");
  });
}

bodyBaby3_4shockanim_755::bodyBaby3_4shockanim_755() {
  at<L>(*this, 13, true, [this](L& l) {
    l.showHint("h_magnifier");
    restart(l);
    holderTo(*this, "lookdown");
  });
}

antwithsugarwalk_764::antwithsugarwalk_764() {
  at<L>(*this, 10, false, [](L& l) { m(l).to("tovi2", "anttalk"); });
  common::levels::stopAt(*this, 25);
}

tjiwithMglasstalk_756::tjiwithMglasstalk_756() {
  cue<L>(*this, 3, "talk");
  labelLoop(*this, &L::talkCount, 4, 14, 2, "continuetalk", 19, [this](L& l) {
    m(l).takesTaps("pickant", true);
    l.showHint("h_ant");
    m(l).toFrame("magnifier", 1);
    restart(l);
    holderTo(*this, "lookdown");
  });
  stopSoundAt<Crumpla>(*this, 15, SC::SOUND_TALK);
}

droppants_616::droppants_616() {
  at<L>(*this, 55, true, [this](L& l) {
    l.playEffects("clap");
    holderTo(*this, "clap");
  });
}

bodyBaby3_4claping_01_155::bodyBaby3_4claping_01_155() {
  countedLoop<L>(*this, 5, &L::clapCount, 2, [this](L& l) {
    m(l).toFrame("spoon", 1);
    m(l).mirror("mhint");
    m(l).moveTo("mhint", 177, 160);
    l.showMHint("h_mom1");
    m(l).show("momtable", true);
    m(l).show("mombowl", true);
    m(l).to("mom3", "normal");
    restart(l);
    holderTo(*this, "normal");
  });
}

// --- phase 4, strawberries ---

waitinganim_689::waitinganim_689() {
  labelLoop(*this, &L::thinkCount, 4, 15, 2, "continuethink", 19,
            [this](L&) { holderTo(*this, "remember"); });
}

momtalk_remember_690::momtalk_remember_690() {
  addFrameScript(26, [this] {
    stop();
    holderTo(*this, "asktovi");
  });
}

momtalk_Babybringstrawberry_691::momtalk_Babybringstrawberry_691() {
  at<L>(*this, 28, true, [this](L& l) {
    m(l).to("tovi3", "sayyes");
    holderTo(*this, "normal");
  });
}

tjitalk__yesmom_copy_613::tjitalk__yesmom_copy_613() {
  cue<L>(*this, 7, "sayyes");
  at<L>(*this, 21, true, [this](L& l) {
    stopSound(SC::SOUND_YES);
    m(l).moveTo("hint", 600, 110);
    l.showHint("h_momtovi");
    restart(l);
    holderTo(*this, "normal");
  });
}

dogjumptotji_kitchen_550::dogjumptotji_kitchen_550() {
  at<L>(*this, 30, true, [this](L& l) {
    l.playEffects("jump");
    holderTo(*this, "dogjump");
  });
}

jumpintohand_562::jumpintohand_562() {
  addFrameScript(12, [this] {
    stop();
    stopSound(SC::SOUND_JUMP);
    holderTo(*this, "dogtalk");
  });
}

tjitalk_Leoyouareverynaughty_569::tjitalk_Leoyouareverynaughty_569() {
  cue<L>(*this, 4, "talk");
  stopSoundAt<Crumpla>(*this, 37, SC::SOUND_TALK);
  at<L>(*this, 40, true, [this](L& l) {
    m(l).handTo(16);
    m(l).toviHintCalled = true;
    restart(l);
    holderTo(*this, "Expnormaldog");
  });
}

dogjumpoutwindow_573::dogjumpoutwindow_573() {
  cue<L>(*this, 2, "jump");
  stopSoundAt<Crumpla>(*this, 16, SC::SOUND_JUMP);
  at<L>(*this, 28, true, [this](L& l) {
    m(l).handTo(17);
    m(l).toviHintCalled = true;
    restart(l);
    holderTo(*this, "normal");
  });
}

bodyBaby3_4normalaskmom_757::bodyBaby3_4normalaskmom_757() {
  at<L>(*this, 5, false, [](L& l) { m(l).show("mhint", false); });
  cue<L>(*this, 7, "talk");
  stopSoundAt<Crumpla>(*this, 24, SC::SOUND_TALK);
  at<L>(*this, 30, true, [this](L& l) {
    m(l).to("mom2", "talk");
    restart(l);
    holderTo(*this, "Expnormalsberry");
  });
}

momtalk__Dropitintopotcopy_692::momtalk__Dropitintopotcopy_692() {
  at<L>(*this, 36, true, [this](L& l) {
    restart(l);
    m(l).moveTo("hint", 347, 224);
    l.showHint("h_pot");
    holderTo(*this, "looktovi");
  });
}

dropinstrobery_751::dropinstrobery_751() {
  at<L>(*this, 21, true, [this](L& l) {
    m(l).show("gas", true);
    m(l).show("flame", true);
    m(l).to("bowl", "strawberry");
    m(l).to("mom2", "arrangefood");
    holderTo(*this, "lookmom");
  });
}

boilingwate_Sberycopy_775::boilingwate_Sberycopy_775() {
  addFrameScript(5, [this] {
    stop();
    holderTo(*this, "tea");
  });
}

momtalk_let_sarrangethefoodforparty_693::momtalk_let_sarrangethefoodforparty_693() {
  at<L>(*this, 24, true, [this](L& l) {
    m(l).to("tovi2", "sayyes");
    holderTo(*this, "looktovi");
  });
}

tjitalk__yesmom__754::tjitalk__yesmom__754() {
  cue<L>(*this, 6, "sayyes");
  at<L>(*this, 18, true, [this](L& l) {
    stopSound(SC::SOUND_YES);
    l.showHint("h_tovi3");
    m(l).to("mom2", "normal");
    restart(l);
    holderTo(*this, "normal");
  });
}

// --- phase 5, tea ---

looktea_697::looktea_697() {
  addFrameScript(6, [this] {
    stop();
    holderTo(*this, "ready");
  });
}

momtalk_Teaisready____695::momtalk_Teaisready____695() {
  at<L>(*this, 22, true, [this](L& l) {
    stopSound(SC::SOUND_BOIL);
    m(l).toFrame("flame", 2);
    l.playEffects("yipee");
    m(l).to("tovi1", "yipee");
    holderTo(*this, "normal");
  });
}

yippeeanimation__724::yippeeanimation__724() {
  countedLoop<L>(*this, 5, &L::yipeeCount, 2, [this](L& l) {
    stopSound(SC::SOUND_YIPEE);
    l.showMHint("h_teapot");
    restart(l);
    holderTo(*this, "normal");
  });
}

puttingmeshstrainer_717::puttingmeshstrainer_717() {
  at<L>(*this, 8, false, [](L& l) { m(l).to("teapot", "withsieve"); });
  at<L>(*this, 13, true, [this](L& l) {
    m(l).moveTo("mhint", 290, 165);
    l.showMHint("h_asktpot");
    restart(l);
    holderTo(*this, "normal");
  });
}

grd_699::grd_699() {
  at<L>(*this, 5, true, [this](L& l) {
    stopSound(SC::SOUND_APPEAR);
    m(l).to("mom1", "normal");
    m(l).mirror("mhint");
    m(l).moveTo("mhint", 433, 137);
    l.showMHint("h_tpot");
    holderTo(*this, "blank");
  });
}

pouringteaintpot_661::pouringteaintpot_661() {
  cue<L>(*this, 3, "pour");
  stopSoundAt<Crumpla>(*this, 14, SC::SOUND_POUR);
  at<L>(*this, 30, false, [](L& l) { m(l).toFrame("bowl", 7); });
  at<L>(*this, 36, true, [this](L& l) {
    m(l).show("gas", true);
    m(l).toFrame("gas", 1);
    m(l).to("teapot", "final");
    m(l).toFrame("sieve", 1);
    l.playEffects("appear");
    m(l).to("mom2", "comegas");
    holderTo(*this, "blank");
  });
}

grdcopy_700::grdcopy_700() {
  at<L>(*this, 5, true, [this](L& l) {
    stopSound(SC::SOUND_APPEAR);
    m(l).to("tovi1", "smell");
    holderTo(*this, "smellgood");
  });
}

momtalksmellgood_696::momtalksmellgood_696() {
  addFrameScript(26, [this] {
    stop();
    holderTo(*this, "normal");
  });
}

// --- phase 6, the snack tray ---

namespace {

struct Snack {
  const char* inner;  // the clip's own picture of the snack
  const char* tray;   // the level's tray clip of it
  bool L::*flag;
};
constexpr Snack kCupcake{"incupcake", "traycupcake", &L::askCupcake};
constexpr Snack kCakepop{"incakepop", "traypop", &L::askCakepop};
constexpr Snack kCookies{"incookies", "traycookies", &L::askCookies};

// The placing clips of the three snacks: frame 1 shows the snacks already
// on the tray inside the animation, `trayFrame` (and frame 8 when `again`)
// shows the tray, `last` counts the snack.
void placeSnack(engine::MovieClip& clip, const Snack& placed, const Snack& a, const Snack& b,
                int trayFrame, bool again, int last) {
  at<L>(clip, 1, false, [&clip, placed, a, b](L& l) {
    if (auto own = clip.getChildByName(placed.inner)) own->setVisible(false);
    for (const Snack& other : {a, b}) {
      const bool on = l.*other.flag;
      if (on) m(l).show(other.tray, false);
      if (auto inner = clip.getChildByName(other.inner)) inner->setVisible(on);
    }
  });
  const auto showTray = [placed, a, b](L& l) {
    for (const char* n : {"tray", placed.tray, "gas", "teapot"}) m(l).show(n, true);
    for (const Snack& other : {a, b})
      if (l.*other.flag) m(l).show(other.tray, true);
  };
  at<L>(clip, trayFrame, false, showTray);
  if (again)
    at<L>(clip, 8, false, [placed](L& l) {
      for (const char* n : {"tray", placed.tray, "gas"}) m(l).show(n, true);
    });
  at<L>(clip, last, true, [&clip, placed](L& l) {
    l.*placed.flag = true;
    restart(l);
    m(l).to("tovi1", "normal");
    l.busy = false;
    l.orderTime = 5;
    l.checkComplete();
    holderTo(clip, "normal");
  });
}

}  // namespace

keepcakeplateintray_680::keepcakeplateintray_680() {
  placeSnack(*this, kCupcake, kCakepop, kCookies, 6, true, 10);
}

keepcakepointray_682::keepcakepointray_682() {
  placeSnack(*this, kCakepop, kCupcake, kCookies, 16, false, 25);
}

keepcookiesintray_673::keepcookiesintray_673() {
  placeSnack(*this, kCookies, kCupcake, kCakepop, 7, true, 10);
}

// --- phase 7, the cookie ---

mouthlickinganim_719::mouthlickinganim_719() {
  cue<L>(*this, 3, "lick");
  stopSoundAt<Crumpla>(*this, 22, SC::SOUND_LICK);
  addFrameScript(24, [this] {
    stop();
    holderTo(*this, "trypick");
  });
}

trytopickcookies_726::trytopickcookies_726() {
  at<L>(*this, 7, true, [this](L& l) {
    m(l).to("mom2", "cookiewait");
    holderTo(*this, "lookmom");
  });
}

momtalk_WaitTovi_686::momtalk_WaitTovi_686() {
  at<L>(*this, 15, false, [](L& l) {
    l.playEffects("sobbing");
    m(l).to("tovi1", "cookietense");
  });
  at<L>(*this, 22, true, [this](L& l) {
    l.showMHint("h_cookie");
    holderTo(*this, "normal");
  });
}

givecookitotji_684::givecookitotji_684() {
  at<L>(*this, 8, true, [](L& l) { m(l).to("tovi1", "takecookie"); });
}

takingcookiestomom_725::takingcookiestomom_725() {
  at<L>(*this, 10, true, [this](L& l) {
    m(l).to("mom2", "normal");
    holderTo(*this, "thanks");
  });
}

tji02talksaythankyou_728::tji02talksaythankyou_728() {
  cue<L>(*this, 4, "thanks");
  stopSoundAt<Crumpla>(*this, 19, SC::SOUND_THANKS);
  at<L>(*this, 21, true, [this](L& l) {
    l.playEffects("laugh");
    l.playEffects("momlaugh");
    m(l).to("mom2", "laugh");
    holderTo(*this, "happy");
  });
}

}  // namespace crumpla::clips
