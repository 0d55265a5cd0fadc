#pragma once

#include "games/crumpla/clips/common/StateClips.h"

namespace crumpla::clips {

// The timeline clips of level 4, the party. Each plays at one label of a
// character or prop of the level (or is one of the level's instances) and
// hands the story on at its last scripted frame; the frames and what each
// does are in the constructors.

// The child's clips: her talks, greeting, drinks, tea and dance, lifting the cat off
// the table, and her bubble `hint`.
class tovi_hint_04_1394 : public engine::MovieClip {
 public:
  tovi_hint_04_1394();
};
class tjidohii_1135 : public engine::MovieClip {
 public:
  tjidohii_1135();
};
class tjidrinktea_1190 : public engine::MovieClip {
 public:
  tjidrinktea_1190();
};
class tjimagicalwindanim_1211 : public engine::MovieClip {
 public:
  tjimagicalwindanim_1211();
};
class tjitalk_Don_tdoittodayismyparty_1152 : public engine::MovieClip {
 public:
  tjitalk_Don_tdoittodayismyparty_1152();
};
class tjitalk__Whentheywillcome___1163 : public engine::MovieClip {
 public:
  tjitalk__Whentheywillcome___1163();
};
class tjitalk__let_splay_1167 : public engine::MovieClip {
 public:
  tjitalk__let_splay_1167();
};
class tjitalk__let_shacedesert_1213 : public engine::MovieClip {
 public:
  tjitalk__let_shacedesert_1213();
};
class tjitalk_Ijustforgotsomething_1165 : public engine::MovieClip {
 public:
  tjitalk_Ijustforgotsomething_1165();
};
class tjitalk__let_sstartwithbell_1168 : public engine::MovieClip {
 public:
  tjitalk__let_sstartwithbell_1168();
};
class tjitalk__no_itsmilkshake_1169 : public engine::MovieClip {
 public:
  tjitalk__no_itsmilkshake_1169();
};
class tjitalk__letstryonemorewithlayla__1170 : public engine::MovieClip {
 public:
  tjitalk__letstryonemorewithlayla__1170();
};
class tjitalk__It_sCranberryJuice___1181 : public engine::MovieClip {
 public:
  tjitalk__It_sCranberryJuice___1181();
};
class tjitalk__It_spineapplejuice_1185 : public engine::MovieClip {
 public:
  tjitalk__It_spineapplejuice_1185();
};
class tjitalk_comeonguys_1189 : public engine::MovieClip {
 public:
  tjitalk_comeonguys_1189();
};
class tjitalk__letdrinktera_1215 : public engine::MovieClip {
 public:
  tjitalk__letdrinktera_1215();
};
class tjitalk_thereissurpriseforyou_1193 : public engine::MovieClip {
 public:
  tjitalk_thereissurpriseforyou_1193();
};
class tjitalk__wrong_1214 : public engine::MovieClip {
 public:
  tjitalk__wrong_1214();
};
class tjitalk__youlosedear___1172 : public engine::MovieClip {
 public:
  tjitalk__youlosedear___1172();
};
class tjidrink_cranberryjuice_1177 : public engine::MovieClip {
 public:
  tjidrink_cranberryjuice_1177();
};
class tjidrink_pineapplejuice_1182 : public engine::MovieClip {
 public:
  tjidrink_pineapplejuice_1182();
};
class tjipickcat_puytdown_1123 : public engine::MovieClip {
 public:
  tjipickcat_puytdown_1123();
};
class tjitalk_Yeeeh__Iwin_1188 : public engine::MovieClip {
 public:
  tjitalk_Yeeeh__Iwin_1188();
};

// The friends' clips and bubbles, and the child's clips of the friends' games:
// her dessert, her blindfold removal and her laughs.
class mia_hint_04_1399 : public engine::MovieClip {
 public:
  mia_hint_04_1399();
};
class layla_hint_04_1401 : public engine::MovieClip {
 public:
  layla_hint_04_1401();
};
class jas_hint_04_1403 : public engine::MovieClip {
 public:
  jas_hint_04_1403();
};
class B_drinkmilkshake_1311 : public engine::MovieClip {
 public:
  B_drinkmilkshake_1311();
};
class L_drinkapplejuce_1234 : public engine::MovieClip {
 public:
  L_drinkapplejuce_1234();
};
class L_drinkorangejuce_1236 : public engine::MovieClip {
 public:
  L_drinkorangejuce_1236();
};
class J_drinkstrawberryjuice_1279 : public engine::MovieClip {
 public:
  J_drinkstrawberryjuice_1279();
};
class Btalk_itsLemontea___1314 : public engine::MovieClip {
 public:
  Btalk_itsLemontea___1314();
};
class Ltalk__it_sAppleJuice___1235 : public engine::MovieClip {
 public:
  Ltalk__it_sAppleJuice___1235();
};
class Ltalk__it_sstrawberryjuice_1239 : public engine::MovieClip {
 public:
  Ltalk__it_sstrawberryjuice_1239();
};
class Jtalk__It_sorangejuice___1283 : public engine::MovieClip {
 public:
  Jtalk__It_sorangejuice___1283();
};
class B_youareright_1321 : public engine::MovieClip {
 public:
  B_youareright_1321();
};
class Jialk_urright_1286 : public engine::MovieClip {
 public:
  Jialk_urright_1286();
};
class Jialk_urrightcopy_1287 : public engine::MovieClip {
 public:
  Jialk_urrightcopy_1287();
};
class Ltalk_urright_1246 : public engine::MovieClip {
 public:
  Ltalk_urright_1246();
};
class B__youlosedear___1319 : public engine::MovieClip {
 public:
  B__youlosedear___1319();
};
class Ltalk_youlosedear_1242 : public engine::MovieClip {
 public:
  Ltalk_youlosedear_1242();
};
class Bremoveglsaa_1315 : public engine::MovieClip {
 public:
  Bremoveglsaa_1315();
};
class L_removeBfold_1240 : public engine::MovieClip {
 public:
  L_removeBfold_1240();
};
class JrenoveBfold_1284 : public engine::MovieClip {
 public:
  JrenoveBfold_1284();
};
class renovebfols_1186 : public engine::MovieClip {
 public:
  renovebfols_1186();
};
class bodyBaby3_4laugh_04_1131 : public engine::MovieClip {
 public:
  bodyBaby3_4laugh_04_1131();
};
class bodyBaby3_4laugh_04copy_1150 : public engine::MovieClip {
 public:
  bodyBaby3_4laugh_04copy_1150();
};
class eatPrincessCookies_1164 : public engine::MovieClip {
 public:
  eatPrincessCookies_1164();
};
class B_eatcakepop_1305 : public engine::MovieClip {
 public:
  B_eatcakepop_1305();
};
class L_eatcakepop_1225 : public engine::MovieClip {
 public:
  L_eatcakepop_1225();
};
class J_eatPrincessCookies_1270 : public engine::MovieClip {
 public:
  J_eatPrincessCookies_1270();
};
class L_drinktea_1249 : public engine::MovieClip {
 public:
  L_drinktea_1249();
};
class B_drinktea_1324 : public engine::MovieClip {
 public:
  B_drinktea_1324();
};
class J_drinktea_1288 : public engine::MovieClip {
 public:
  J_drinktea_1288();
};
class B_talk_ok_1306 : public engine::MovieClip {
 public:
  B_talk_ok_1306();
};
class L_talk_ok_1227 : public engine::MovieClip {
 public:
  L_talk_ok_1227();
};
class J_talk_ok_1273 : public engine::MovieClip {
 public:
  J_talk_ok_1273();
};
class B_talk_teaisgod_1328 : public engine::MovieClip {
 public:
  B_talk_teaisgod_1328();
};
class L_talk_niceparty_1253 : public engine::MovieClip {
 public:
  L_talk_niceparty_1253();
};
class B_talk_it_stimetogohome_1325 : public engine::MovieClip {
 public:
  B_talk_it_stimetogohome_1325();
};
class L_talk__it_stimetogohome___1251 : public engine::MovieClip {
 public:
  L_talk__it_stimetogohome___1251();
};
class J_talk__it_stimetogohome___1290 : public engine::MovieClip {
 public:
  J_talk__it_stimetogohome___1290();
};
class B_talk_thanks_1327 : public engine::MovieClip {
 public:
  B_talk_thanks_1327();
};
class L_talk_thanks_1252 : public engine::MovieClip {
 public:
  L_talk_thanks_1252();
};
class J_talk_thanks_1295 : public engine::MovieClip {
 public:
  J_talk_thanks_1295();
};

// Mom's, the pets' and the scene's clips: mom's talks and photos, her bubble
// `ohint`, the cat and the dog, the first cake pop and the bell, the tea set
// and its pouring, and two plain pickable clips.
class other_hint_04_1397 : public engine::MovieClip {
 public:
  other_hint_04_1397();
};
class momtalk__don_tgetangrybaby__1332 : public engine::MovieClip {
 public:
  momtalk__don_tgetangrybaby__1332();
};
class momtalk_theywillcomeinsometime_1343 : public engine::MovieClip {
 public:
  momtalk_theywillcomeinsometime_1343();
};
class momtakephoto_1337 : public engine::MovieClip {
 public:
  momtakephoto_1337();
};
class momtakephoto1_1341 : public engine::MovieClip {
 public:
  momtakephoto1_1341();
};
class momtakephotocopy_1342 : public engine::MovieClip {
 public:
  momtakephotocopy_1342();
};
class goingt_04_1333 : public engine::MovieClip {
 public:
  goingt_04_1333();
};
class camefrommarket_04_1336 : public engine::MovieClip {
 public:
  camefrommarket_04_1336();
};
class momtalk_Iamtakingyourphoto_1344 : public engine::MovieClip {
 public:
  momtalk_Iamtakingyourphoto_1344();
};
class katyjumpsonteatable_1106 : public engine::MovieClip {
 public:
  katyjumpsonteatable_1106();
};
class catrun_1125 : public engine::MovieClip {
 public:
  catrun_1125();
};
class photowithdoll_1158 : public engine::MovieClip {
 public:
  photowithdoll_1158();
};
class dog_catjumptotakephoto_1159 : public engine::MovieClip {
 public:
  dog_catjumptotakephoto_1159();
};
class dogjumpout_1162 : public engine::MovieClip {
 public:
  dogjumpout_1162();
};
class eatPrincesspop01_1212 : public engine::MovieClip {
 public:
  eatPrincesspop01_1212();
};
class bell00_1097 : public engine::MovieClip {
 public:
  bell00_1097();
};
class teaani_1353 : public engine::MovieClip {
 public:
  teaani_1353();
};
class tset_1352 : public engine::MovieClip {
 public:
  tset_1352();
};
class PrincessCookies_1374 : public engine::MovieClip {
 public:
  PrincessCookies_1374();
};
class Symbol64copy_1346 : public engine::MovieClip {
 public:
  Symbol64copy_1346();
};

// The child at the party table and at the door, and Mia: rigs that keep only
// the voice of the pose they show.
class tji_04_1149 : public StateClip {
 public:
  tji_04_1149();
};
class tjitoopendoor_1128 : public StateClip {
 public:
  tjitoopendoor_1128();
};
class Bella_1296 : public engine::MovieClip {
 public:
  Bella_1296();
};

}  // namespace crumpla::clips
