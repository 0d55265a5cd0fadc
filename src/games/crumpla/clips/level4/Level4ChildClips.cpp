#include "games/crumpla/clips/level4/Level4Clips.h"
#include "games/crumpla/clips/level4/Level4Script.h"

namespace crumpla::clips {

using namespace party;

// --- the child's bubble ---

tovi_hint_04_1394::tovi_hint_04_1394() {
  common::levels::stopAt(*this, 1);
  at<L>(*this, 3, true, [](L& l) { l.actHint(); });
}

// --- the greeting at the door: three passes, the child's hello after the first ---

tjidohii_1135::tjidohii_1135() {
  at<L>(*this, 1, false, [](L& l) { ++l.hiCount; });
  at<L>(*this, 9, true, [this](L& l) {
    if (l.hiCount == 1) {
      l.playEffects("sayhi");
    } else if (l.hiCount == 3) {
      for (int id : {SC::SOUND_TOVIHI, SC::SOUND_JASHI, SC::SOUND_LAYLAHI, SC::SOUND_MIAHI})
        stopSound(id);
      l.hiCount = 0;
      l.showHint("h_allfrnd");
      m(l).toFrame("allfrnd", 1);
      restart(l);
      return holderTo(*this, "normal");
    }
    gotoAndPlay(1);
  });
}

// --- the tea: every second pass the child tests whether all have drunk ---

tjidrinktea_1190::tjidrinktea_1190() {
  passLoop(*this, &L::drinkCount4, 16, [this](L& l) {
    if (l.drinkCount4 != 2) return;
    l.drinkCount4 = 0;
    l.toviTeaEnd = true;
    if (!allTea(l)) return;
    endTea(l, "tovi1");
    holderTo(*this, "normal");
  });
}

// --- the dance: seven passes ---

tjimagicalwindanim_1211::tjimagicalwindanim_1211() {
  countedLoop<L>(*this, 7, &L::danceCount, 7, [this](L& l) {
    stopSound(SC::SOUND_RADIO);
    m(l).toFrame("radio", 1);
    for (const char* who : {"layla2", "mia2", "jas2"}) to(l, who, "normal");
    for (const char* stick : {"lstick", "mstick", "hstick", "jstick"}) m(l).show(stick, true);
    holderTo(*this, "asktea");
  });
}

// --- talks that say their middle part twice ---

tjitalk_Don_tdoittodayismyparty_1152::tjitalk_Don_tdoittodayismyparty_1152() {
  talkLoop<L>(
      *this, "talk", 7, 8, 26, 2, [](L&) { stopSound(SC::SOUND_TALK); }, 29,
      [this](L& l) {
        l.showHint("h_cat");
        restart(l);
        holderTo(*this, "normal");
      });
}

tjitalk__Whentheywillcome___1163::tjitalk__Whentheywillcome___1163() {
  talkLoop<L>(*this, "talk", 7, 8, 20, 2, {}, 27, [this](L& l) {
    to(l, "mom", "cometalk");
    holderTo(*this, "lookmom");
  });
  stopSoundAt<Crumpla>(*this, 23, SC::SOUND_TALK);
}

tjitalk__let_splay_1167::tjitalk__let_splay_1167() {
  talkLoop<L>(
      *this, "talk", 4, 10, 20, 2, [](L&) { stopSound(SC::SOUND_TALK); }, 25,
      [](L& l) {
        for (const char* who : {"mia2", "jas2", "layla2"}) to(l, who, "ok");
      });
}

// --- talks of one line ---

tjitalk__let_shacedesert_1213::tjitalk__let_shacedesert_1213() {
  oneLine(*this, "talk", 4, SC::SOUND_TALK, 20, 25, [this](L& l) {
    restart(l);
    l.showMHint("h_cakepop");
    holderTo(*this, "normal");
  });
}

tjitalk_Ijustforgotsomething_1165::tjitalk_Ijustforgotsomething_1165() {
  oneLine(*this, "talk", 4, SC::SOUND_TALK, 16, 20, [this](L& l) {
    l.showHint("h_juicetray");
    restart(l);
    holderTo(*this, "normal");
  });
}

tjitalk__let_sstartwithbell_1168::tjitalk__let_sstartwithbell_1168() {
  oneLine(*this, "talk", 4, SC::SOUND_TALK, 16, 21, [this](L& l) {
    restart(l);
    l.showMHint("h_fold");
    holderTo(*this, "normal");
  });
}

tjitalk__no_itsmilkshake_1169::tjitalk__no_itsmilkshake_1169() {
  oneLine(*this, "talk", 4, SC::SOUND_TALK, 20, 25, [this](L& l) {
    l.playEffects("mtense");
    to(l, "mia2", "removefold");
    to(l, "layla2", "laugh");
    to(l, "jas2", "laugh");
    l.playEffects("laugh");
    holderTo(*this, "laugh");
  });
}

tjitalk__letstryonemorewithlayla__1170::tjitalk__letstryonemorewithlayla__1170() {
  oneLine(*this, "talk", 4, SC::SOUND_TALK, 21, 32, [this](L& l) {
    l.showHint("h_orange");
    restart(l);
    holderTo(*this, "normal");
  });
}

tjitalk__It_sCranberryJuice___1181::tjitalk__It_sCranberryJuice___1181() {
  oneLine(*this, "talk", 7, SC::SOUND_TALK, 23, 28, [this](L& l) {
    m(l).toFrame("cranberryjuice", 3);
    to(l, "jas2", "toviright");
    holderTo(*this, "withfold");
  });
}

tjitalk__It_spineapplejuice_1185::tjitalk__It_spineapplejuice_1185() {
  oneLine(*this, "talk", 5, SC::SOUND_TALK, 24, 29, [](L& l) {
    l.playEffects("clap");
    to(l, "layla2", "right");
    to(l, "mia2", "clap");
    to(l, "jas2", "clap");
  });
}

tjitalk_comeonguys_1189::tjitalk_comeonguys_1189() {
  oneLine(*this, "talk", 9, SC::SOUND_TALK, 29, 33, [this](L& l) {
    l.showHint("h_radio");
    restart(l);
    holderTo(*this, "normal");
  });
}

tjitalk__letdrinktera_1215::tjitalk__letdrinktera_1215() {
  oneLine(*this, "talk", 4, SC::SOUND_TALK, 21, 26, [this](L& l) {
    l.showHint("h_teapot");
    restart(l);
    holderTo(*this, "normal");
  });
}

tjitalk_thereissurpriseforyou_1193::tjitalk_thereissurpriseforyou_1193() {
  oneLine(*this, "talk", 10, SC::SOUND_TALK, 25, 29, [this](L& l) {
    m(l).moveTo("hint", 340, 130);
    l.showHint("h_princessbag");
    restart(l);
    holderTo(*this, "normal");
  });
}

// --- thumbs down, then laughing ---

tjitalk__wrong_1214::tjitalk__wrong_1214() {
  cue<L>(*this, 5, "thumbdown");
  at<L>(*this, 23, true, [this](L& l) {
    stopSound(SC::SOUND_THUMBDOWN);
    l.playEffects("laugh");
    to(l, "mia2", "laugh");
    to(l, "jas2", "laugh");
    holderTo(*this, "laugh");
  });
}

tjitalk__youlosedear___1172::tjitalk__youlosedear___1172() {
  cue<L>(*this, 6, "thumbdown");
  at<L>(*this, 22, true, [this](L& l) {
    stopSound(SC::SOUND_THUMBDOWN);
    l.playEffects("laugh");
    to(l, "jas2", "removefold");
    holderTo(*this, "laugh");
  });
}

// --- drinking blindfolded ---

tjidrink_cranberryjuice_1177::tjidrink_cranberryjuice_1177() {
  oneLine(*this, "drink", 4, SC::SOUND_DRINK, 10, 13,
          [this](L&) { holderTo(*this, "saycranberry"); });
}

tjidrink_pineapplejuice_1182::tjidrink_pineapplejuice_1182() {
  oneLine(*this, "drink", 4, SC::SOUND_DRINK, 17, 20, [this](L&) { holderTo(*this, "saypine"); });
}

// --- plays once ---

tjipickcat_puytdown_1123::tjipickcat_puytdown_1123() {
  at<L>(*this, 34, true, [this](L& l) {
    to(l, "tovi1", "lookmom");
    to(l, "mom", "noangrytalk");
    for (const char* n : {"table1", "chair1", "chair2", "chair3", "chair4"}) m(l).show(n, true);
    holderTo(*this, "normal");
  });
}

tjitalk_Yeeeh__Iwin_1188::tjitalk_Yeeeh__Iwin_1188() {
  at<L>(*this, 32, true, [this](L& l) {
    to(l, "mia2", "normal");
    l.miaresponseTime = 0;
    to(l, "layla2", "normal");
    l.laylaresponseTime = 0;
    to(l, "jas2", "normal");
    l.jasresponseTime = 0;
    holderTo(*this, "music");
  });
}

}  // namespace crumpla::clips
