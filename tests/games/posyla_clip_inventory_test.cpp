// Every clip of Posyla's rules as a table: its symbol, whether the module gives
// it a class, and the holder and label at which it stands in the real scenes
// (or why it stands nowhere). A clip that goes missing from the libraries,
// loses its class or its place fails its row.

#include <gtest/gtest.h>

#include "clip_inventory.h"
#include "games/posyla/Registration.h"

namespace {

using clip_inventory::ClipRow;
using clip_inventory::Kind;

// Short name for the one kind that the whole table uses, which keeps the rows narrow enough to
// read as columns. Because each row still spells out its kind as the second field, a clip that has
// no class can be entered by writing a different Kind value in its own row, without touching this
// constant. Changing the value here would change the expectation for all the rows at once. Being
// constexpr inside the unnamed namespace, it is fixed at compile time and stays private to this
// test.
constexpr Kind kClass = Kind::Class;

// Each row reads symbol, kind, then a braced list of places. A place is a holder path, optionally
// followed by a label. In {{"Step1_Posyla.baby5", "moneyDropAnim"}} there is one place: holder
// baby5 under Step1_Posyla, label moneyDropAnim. The inner braces carry the meaning: {{"A", "B"}}
// is one place with label B, while {{"A"}, {"B"}} is two places without labels, as in the
// imglink1_540 row. Labels are text even when they look like numbers, such as "2" or "12", so they
// keep their quotes. The number ending a symbol is part of its name, so pan1_746 and pan1copy_751
// are separate rows.
const std::vector<ClipRow>& rows() {
  static const std::vector<ClipRow> table = {
      // Every level: the level-up panel, one per level.
      {"Levelup_354",
       kClass,
       {{"Step1_Posyla"}, {"Step2_Posyla"}, {"Step3_Posyla"}, {"Step4_Posyla"}}},

      // Level 1, at home and at the mall: the animations inside the characters
      // at the labels the level sends them to, the bubbles, the hint arrow and
      // the props.
      {"tovioncrib_291", kClass, {{"Step1_Posyla.baby1.anim"}}},
      {"Babynormaldropcoin_56", kClass, {{"Step1_Posyla.baby5", "moneyDropAnim"}}},
      {"Babylookyellowdresscopy_451", kClass, {{"Step1_Posyla.baby", "lookDress"}}},
      {"Babynonocopy3_436", kClass, {{"Step1_Posyla.baby", "noAnim"}}},
      {"Babynormallookdad_say_236", kClass, {{"Step1_Posyla.baby6", "fr_d1"}}},
      {"Babynormallookdad_saynomony_239", kClass, {{"Step1_Posyla.baby6", "noAnim"}}},
      {"Babynormallookintrolly_457", kClass, {{"Step1_Posyla.baby", "lookDown"}}},
      {"Babynormalputbankbox_65", kClass, {{"Step1_Posyla.baby5", "pigiDropAnim"}}},
      {"Babystnd3_4Kthinkwhattodo_114", kClass, {{"Step1_Posyla.baby2", "thinkAnim"}}},
      {"Babystnd3_4Kthinkwhattodocopy_303", kClass, {{"Step1_Posyla.baby1", "thinkAnim"}}},
      {"Babystnd3_4noanimationNEW_123", kClass, {{"Step1_Posyla.baby3", "questAnim"}}},
      {"Babystnd3_4noanimation_169", kClass, {{"Step1_Posyla.baby2", "noAnim"}}},
      {"Babystnd3_4normalicelookcopy2_304", kClass, {{"Step1_Posyla.baby1", "yesAnim"}}},
      {"Babystnd3_4normalicelookcopy3_174", kClass, {{"Step1_Posyla.baby1", "lookCupboard"}}},
      {"Babystnd3_4yourturn_163", kClass, {{"Step1_Posyla.door", "3"}}},
      {"BabystndPIGGYBANKHANDbehind_195", kClass, {{"Step1_Posyla.baby4", "fr_ok"}}},
      {"BabystndPIGGYBANKHANDbehindcopy_193", kClass, {{"Step1_Posyla.baby4", "hideAnim"}}},
      {"BabystndPIGGYBANK_192", kClass, {{"Step1_Posyla.baby4", "pigiHearAnim"}}},
      {"Babystndjumptrytocution_183", kClass, {{"Step1_Posyla.baby4", "pillowTry"}}},
      {"Babystndjumptrytocutioncopy_185", kClass, {{"Step1_Posyla.baby4", "pillowAnim"}}},
      {"Babystndjumpwoodenrack_177", kClass, {{"Step1_Posyla.baby4", "tryAnim"}}},
      {"Babystndlookatwoodenrack_178", kClass, {{"Step1_Posyla.baby4", "lookPigi"}}},
      {"Babystndopendrawer_121", kClass, {{"Step1_Posyla.baby3", "drawerAnim"}}},
      {"Babystndopendrawercopy_122", kClass, {{"Step1_Posyla.baby3", "drawerSearchAnim"}}},
      {"Babystndpigybankhand_186", kClass, {{"Step1_Posyla.baby4", "pigiCheck"}}},
      {"Babythinking1_445", kClass, {{"Step1_Posyla.baby", "thinkAnim"}}},
      {"Babythinking1copy_453", kClass, {{"Step1_Posyla.baby", "momThinkAnim"}}},
      {"Babythinking_60", kClass, {{"Step1_Posyla.baby5", "thinkAnim"}}},
      {"Babythinkinganim_449", kClass, {{"Step1_Posyla.baby", "fr_smart"}}},
      {"Babythumbsup_437", kClass, {{"Step1_Posyla.baby", "thumbUpAnim"}}},
      {"Babyyeahsittingcopy_240", kClass, {{"Step1_Posyla.baby6", "fr_d2"}}},
      {"bathroombtn_337", kClass, {{"Step1_Posyla", "2"}}},
      {"dadcome_281", kClass, {{"Step1_Posyla.dad", "comeAnim"}}},
      {"fathernormalcopy4_462", kClass, {{"Step1_Posyla.dad", "lookKids"}}},
      {"fathernormaldadlaughcopy_480", kClass, {{"Step1_Posyla.dad", "gayOkAnim"}}},
      {"fathernormaldresscopy2_460", kClass, {{"Step1_Posyla.dad", "give5Anim"}}},
      {"fathernormaldressdisapper_482", kClass, {{"Step1_Posyla.dad", "grayDisAppear"}}},
      {"fathernormalshowtence_468", kClass, {{"Step1_Posyla.dad", "dress1DisAppearAnim"}}},
      {"fathernormalshowtencecopy_476", kClass, {{"Step1_Posyla.dad", "fr_d1"}}},
      {"fathershowthumbsup_474", kClass, {{"Step1_Posyla.dad", "thumpUpAnim"}}},
      {"fathersitnormaldaddrinkwater_213", kClass, {{"Step1_Posyla.dad1", "drinkAnim"}}},
      {"fathersitnormaltovigivewater_211", kClass, {{"Step1_Posyla.dad1", "glassAnim"}}},
      {"fathersitnormalneedsomething_215", kClass, {{"Step1_Posyla.dad1", "fr_d1"}}},
      {"fathersitnormalsaytovi_220", kClass, {{"Step1_Posyla.dad1", "remindAnim"}}},
      {"fathersitnormalsmile_207", kClass, {{"Step1_Posyla.dad1", "massageAnim"}}},
      {"hintanimationthinkingtoviste021copy2_306", kClass, {{"Step1_Posyla"}}},
      {"hintanimationthinkingtoviste021copy3_325", kClass, {{"Step1_Posyla"}}},
      {"momcomenormalin_blurcopy2_279", kClass, {{"Step1_Posyla.mom", "goAnim"}}},
      {"momcomenormalin_blurcopy_277", kClass, {{"Step1_Posyla.mom", "comeAnim"}}},
      {"momcomenormalsay_ready_274", kClass, {{"Step1_Posyla.mom", "fr_d1"}}},
      {"pigcopy_166", kClass, {{"Step1_Posyla.ward", "3"}}},
      {"pigfall_167", kClass, {{"Step1_Posyla.ward", "4"}}},
      {"toviclosenet_26", kClass, {{"Step1_Posyla.baby5", "hideAnim"}}},
      {"toviclosenetcopy_37", kClass, {{"Step1_Posyla.baby5", "openAnim"}}},
      {"alldress_484", kClass, {{"Step1_Posyla", "12"}}},
      {"dadstandinginmall_458", kClass, {{"Step1_Posyla", "12"}}},
      {"dfgdfgfhfghfghgjh_417", kClass, {{"Step1_Posyla", "2"}}},

      // Level 2, the cake: the fridge door, the child's and dad's animations,
      // the bubbles, the pot's pours and the props.
      {"frizqq_575", kClass, {{"Step2_Posyla"}}},
      {"Babyfoldhandlook_260", kClass, {{"Step2_Posyla.baby", "holdAnim"}}},
      {"Babylookbell_667", kClass, {{"Step2_Posyla.baby", "talkDad"}}},
      {"BabynormalASKEGG_675", kClass, {{"Step2_Posyla.baby", "tryEggBreak"}}},
      {"Babynormalcakemixinbowl_705", kClass, {{"Step2_Posyla.baby", "cakeMixAnim"}}},
      {"Babynormaltovibreak3rdegg_683", kClass, {{"Step2_Posyla.baby", "dropEgg"}}},
      {"Babynormaltovibreakegg_680", kClass, {{"Step2_Posyla.baby", "eggBrokeB"}}},
      {"Babynormaltovibreakeggcopy_682", kClass, {{"Step2_Posyla.baby", "dropEggAnim1"}}},
      {"Babynormalletsmakecake_702", kClass, {{"Step2_Posyla.baby", "fr_d11"}}},
      {"Babynormalmilkinbowlcopy_712", kClass, {{"Step2_Posyla.baby", "milkAnim"}}},
      {"Babynormalmixwithwhisk_666", kClass, {{"Step2_Posyla.baby", "withWhisk"}}},
      {"Babynormalnosecakecopy2_672", kClass, {{"Step2_Posyla.baby", "lickingAnim"}}},
      {"Babynormalputribbononcake_699", kClass, {{"Step2_Posyla.baby", "ribbonAnim"}}},
      {"BabynormalsayYummy_718", kClass, {{"Step2_Posyla.baby", "fr_yummy"}}},
      {"Babynormalsugarinbowl_709", kClass, {{"Step2_Posyla.baby", "sugarAnim"}}},
      {"Babynormaltryingtowrite_698", kClass, {{"Step2_Posyla.baby", "pipeAnim"}}},
      {"Babytastestrawberry_696", kClass, {{"Step2_Posyla.baby", "tasteAnim"}}},
      {"dadcomecopy_624", kClass, {{"Step2_Posyla.dad", "dadCome"}}},
      {"father31_writing_I_Mom_657", kClass, {{"Step2_Posyla.dad", "pipeAnim"}}},
      {"fatherFROTTINGONCAKENORMAL_654", kClass, {{"Step2_Posyla.dad", "spreadAnim"}}},
      {"fatherFROTTINGONCAKE_653", kClass, {{"Step2_Posyla.dad", "glazeAnim"}}},
      {"father_tovishakehand_660", kClass, {{"Step2_Posyla.dad", "shakeAnim"}}},
      {"fatheraskbreak2egg_641", kClass, {{"Step2_Posyla.dad", "eggBroke"}}},
      {"fatherdeepfingercakemix_631", kClass, {{"Step2_Posyla.dad", "creamonFace"}}},
      {"fatherdeepfingercakemixcopy_637", kClass, {{"Step2_Posyla.dad", "creamOnLips"}}},
      {"fatherlooktovisaywait_639", kClass, {{"Step2_Posyla.dad", "waitSaying"}}},
      {"fathernormalcopy6_626", kClass, {{"Step2_Posyla.dad", "lookBack"}}},
      {"fathernormalsayStatue_628", kClass, {{"Step2_Posyla.dad", "statueAct"}}},
      {"fathersaylatesmakethecake_661", kClass, {{"Step2_Posyla.dad", "fr_start"}}},
      {"hintanimationfordad_760", kClass, {{"Step2_Posyla"}}},
      {"hintanimationthinkingtoviste021copy_756", kClass, {{"Step2_Posyla"}}},
      {"pan1_746", kClass, {{"Step2_Posyla.potT", "cakeCream"}}},
      {"pan1copy_751", kClass, {{"Step2_Posyla.potT", "pourCream"}}},
      {"Mc_Applecrumblebowl_723", kClass, {{"Step2_Posyla"}}},
      {"Mc_Stockpot_745", kClass, {{"Step2_Posyla"}}},
      {"Symbol17jkjkjkjkljkl_593", kClass, {{"Step2_Posyla"}}},
      {"bowlwithstrawberryfrosting_581", kClass, {{"Step2_Posyla"}}},

      // Level 3, decorating at night: the characters' animations, the bubbles
      // and the props.
      {"Babynormaldroptrophycopy2_928", kClass, {{"Step3_Posyla.baby3", "knifeAnim"}}},
      {"Babyglowlighton_882", kClass, {{"Step3_Posyla.baby1", "lightAnim"}}},
      {"Babyglowlightoncopy_883", kClass, {{"Step3_Posyla.baby1", "lightAnim1"}}},
      {"Babynormalcopy6_876", kClass, {{"Step3_Posyla.baby1", "okThumbAnim"}}},
      {"Babynormaldropcuptable_924", kClass, {{"Step3_Posyla.baby3", "chocoAnim"}}},
      {"Babynormaldroptrophycopy_927", kClass, {{"Step3_Posyla.baby3", "trophyAnim"}}},
      {"BabynormallookdownSAYNILLO_887", kClass, {{"Step3_Posyla.baby2", "shuAnim"}}},
      {"Babynormallookdowncopy3_917", kClass, {{"Step3_Posyla.baby3", "lookDown"}}},
      {"Babynormallooklovenillo_890", kClass, {{"Step3_Posyla.baby2", "loveAnim"}}},
      {"Babynormallooknillocopy_879", kClass, {{"Step3_Posyla.baby1", "lookNillo"}}},
      {"Babynormallooksleepnillo_904", kClass, {{"Step3_Posyla.baby2", "loveAnim1"}}},
      {"Babynormalsayoh_881", kClass, {{"Step3_Posyla.baby1", "ohAnim"}}},
      {"Babyopeneye_shock_950", kClass, {{"Step3_Posyla.baby", "shockAnim"}}},
      {"dadslowwalk_811", kClass, {{"Step3_Posyla.dad3", "walkAnim"}}},
      {"fathernormalaskglowl_864", kClass, {{"Step3_Posyla.dad", "lightAnim"}}},
      {"fathernormalaskglowlcopy_865", kClass, {{"Step3_Posyla.dad", "lightAnim1"}}},
      {"fathernormalcopy3_869", kClass, {{"Step3_Posyla.dad", "fr_d1"}}},
      {"fathernormalsayshhhhh_866", kClass, {{"Step3_Posyla.dad", "shuAnim"}}},
      {"fatherplacechocolatecup_837", kClass, {{"Step3_Posyla.dad1", "chocoAnim"}}},
      {"fatherplacegiftbox_839", kClass, {{"Step3_Posyla.dad2", "giftAnim"}}},
      {"fatherplaceoncake_833", kClass, {{"Step3_Posyla.dad1", "cakeAnim"}}},
      {"fatherplaceontrophy_835", kClass, {{"Step3_Posyla.dad1", "trophyAnim"}}},
      {"fathersaytovi_861", kClass, {{"Step3_Posyla.dad", "callAnim"}}},
      {"hintanimationste03_985", kClass, {{"Step3_Posyla"}}},
      {"hintanimationste03copy2_991", kClass, {{"Step3_Posyla"}}},
      {"PLATE_804", kClass, {{"Step3_Posyla"}}},
      {"Symbol132copy_984", kClass, {{"Step3_Posyla"}}},
      {"Symbol1yikyjhkjhkjhk_807", kClass, {{"Step3_Posyla"}}},

      // Level 4, the surprise: the rigs, the gift, the balloon, the photo, the
      // bubbles, dad walking out and the animations on the rigs' frames.
      {"Mc_Babystandingnearcupboardstep4_1104", kClass, {{"Step4_Posyla"}}},
      {"Mc_Babystandingneartablestep4_1120", kClass, {{"Step4_Posyla"}}},
      {"Grannyneardoormain_1029", kClass, {{"Step4_Posyla"}}},
      {"GrannyANIMATIN_1108", kClass, {{"Step4_Posyla"}}},
      {"dadstandingneardoor_1022", kClass, {{"Step4_Posyla"}}},
      {"momcopy_1040", kClass, {{"Step4_Posyla"}}},
      {"gifts_1094", kClass, {{"Step4_Posyla.tablelight"}}},
      {"bigballoon_975", kClass, {{"Step4_Posyla"}}},
      {"Symbol132_1092", kClass, {{"Step4_Posyla"}}},
      {"hintanimationste04tovi_1126", kClass, {{"Step4_Posyla"}}},
      {"hintanimationste04otherhint_1129", kClass, {{"Step4_Posyla"}}},
      {"dadoutdoor_1018", kClass, {{"Step4_Posyla"}}},
      {"fathernormalBalloonburst_843", kClass, {{"Step4_Posyla.dad", "burstballon"}}},
      {"Babynormalwithmp3player_856", kClass, {{"Step4_Posyla.tovi", "removemp3"}}},
      {"Babynormalwithmp3playercopy_857", kClass, {{"Step4_Posyla.tovi", "playmp3"}}},
      {"momlookstring_1088", kClass, {{"Step4_Posyla.sleepmom", "lookwall"}}},
      {"Babynormalshootballoon_858", kClass, {{"Step4_Posyla.tovi", "shootballon"}}},
      {"balloonburstani_976", kClass, {{"Step4_Posyla.ceilballon", "2"}}},
      {"Babylaughstep4_1105",
       kClass,
       {{"Step4_Posyla.tovi", "laugh"}, {"Step4_Posyla.tabletovi", "laugh"}}},
      {"Babylaughfinal_914", kClass, {{"Step4_Posyla.tabletovi", "nillolaugh"}}},
      {"fathersayhappyposyla_1100", kClass, {{"Step4_Posyla.dad", "wish"}}},
      {"Babynormallooksayhappyposyla_933", kClass, {{"Step4_Posyla.tabletovi", "talk"}}},
      {"momhugsTOVI_1049", kClass, {{"Step4_Posyla.standmom", "givehug"}}},
      {"fathernormalsaybringmomhere_1101", kClass, {{"Step4_Posyla.dad", "bringmom"}}},
      {"Babynormalsayok_1107", kClass, {{"Step4_Posyla.tovi", "sayok"}}},
      {"momNORMALsayok_1066", kClass, {{"Step4_Posyla.standmom", "sayok"}}},
      {"dad_grannycome_1024", kClass, {{"Step4_Posyla.doordad", "comein"}}},
      {"momNORMALsaywow_1065", kClass, {{"Step4_Posyla.tablemom", "saywow"}}},
      {"Babynormaltrophygivetomom_930", kClass, {{"Step4_Posyla.tabletovi", "givetroffy"}}},
      {"fathernormaltrophygivemom_844", kClass, {{"Step4_Posyla.tabledad", "givetroffy"}}},
      {"mom_nillo_1054", kClass, {{"Step4_Posyla.tablemom", "holdnillo"}}},
      {"Babynormalwithnilolookdown_1123", kClass, {{"Step4_Posyla.tabletovi", "talknillo"}}},
      {"momNORMALgiftmom_1058", kClass, {{"Step4_Posyla.tablemom", "opengift"}}},
      {"momNORMALgift_1062", kClass, {{"Step4_Posyla.tablemom", "saythanx"}}},
      {"Mc_GmWITHGIFT_1113", kClass, {{"Step4_Posyla.tablegranny", "opengift"}}},
      {"Mc_GmWITHGIFTnormal_1116", kClass, {{"Step4_Posyla.tablegranny", "saythanx"}}},
      {"fathersayhappyposylacopy_1099", kClass, {{"Step4_Posyla.tabledad", "talk"}}},

      // The welcome screen's baby.
      {"Babynormaldropcoincopy_1182", kClass, {{"Welcome_Posyla"}}},

      // The logo and link clips; where each stands is the art's choice.
      {"Symbol20ghkhjkjhk_546",
       kClass,
       {{"Welcome_Posyla"}, {"YouWin_Posyla"}, {"YouLose_Posyla"}}},
      {"Symbol2logo_383", kClass, {{"Welcome_Posyla"}}},
      {"fbbutton_996", kClass, {{"YouWin_Posyla"}}},
      {"gp_1194", kClass, {{"YouWin_Posyla"}}},
      {"imglink1_540", kClass, {{"YouWin_Posyla"}, {"YouLose_Posyla"}}},
      {"imglink2_542", kClass, {{"YouWin_Posyla"}, {"YouLose_Posyla"}}},
      {"linkk_2", kClass, {{"YouWin_Posyla"}}},

      // The sound toggles: on levels 1, 3 and 4 and the screens; level 2 carries
      // the music toggle on its panel beside the pause button.
      {"SoundSymbol_Posyla",
       kClass,
       {{"Step1_Posyla"},
        {"Step2_Posyla.soundPannel"},
        {"Step3_Posyla"},
        {"Step4_Posyla"},
        {"Welcome_Posyla"},
        {"Instruction_Posyla"}}},
      {"SoundSymbol1_Posyla",
       kClass,
       {{"Step1_Posyla"},
        {"Step3_Posyla"},
        {"Step4_Posyla"},
        {"Welcome_Posyla"},
        {"Instruction_Posyla"}}},
  };
  // The table is a function-local static, so it is built on the first call and later calls return
  // the same object. The returned reference therefore stays valid after the function ends, which
  // it would not do for an ordinary local vector. Building it on first use also keeps the work out
  // of program start-up, where the order of initialisation between source files is not fixed. The
  // const on both the table and the return type stops a caller from altering rows that a later
  // call would see again.
  return table;
}

// One test case covers the whole table, so a new clip needs only a new row in rows() and no new
// test body. It also means a test filter can select the inventory as a whole but not a single
// clip: PosylaClipInventory.EveryClipIsASymbolAndStandsWhereItBelongs is the only name the runner
// knows. Both parts of that name are written without underscores because GoogleTest joins them
// with underscores to form a class name and reserves underscores in them for itself.
TEST(PosylaClipInventory, EveryClipIsASymbolAndStandsWhereItBelongs) {
  // Joins the two halves of the check: the module under test and the expectations for it. The
  // ampersand passes the address of registerModule rather than calling it, so nothing is
  // registered by this line itself and the moment of registration is left to expectClips. The rows
  // are ready before the helper's body starts, since arguments are evaluated before a call is
  // entered. The game-specific knowledge stays in these two arguments, while the checking lives in
  // the clip_inventory helper, so a change to a clip's expected place belongs in the table and not
  // here.
  clip_inventory::expectClips(&posyla::registerModule, rows());
}

}  // namespace
