// Every clip of Pannik's rules as a table: its symbol, whether the module gives
// it a class, and the holder, label and instance name under which it stands
// in the real scenes (or why it stands nowhere). A clip that goes missing from
// the libraries, loses its class or its place fails its row.

#include <gtest/gtest.h>

#include "clip_inventory.h"
#include "games/pannik/Registration.h"

namespace {

using clip_inventory::ClipRow;
using clip_inventory::Kind;

constexpr Kind kClass = Kind::Class;

const std::vector<ClipRow>& rows() {
  static const std::vector<ClipRow> table = {
      // Every level: the level-up panel.
      {"Levelup_221",
       kClass,
       {{"Step1_Pannik", "", "levelUp"},
        {"Step2_Pannik", "", "levelUp"},
        {"Step3_Pannik", "", "levelUp"},
        {"Step4_Pannik", "", "levelUp"}}},

      // Level 1, the supermarket: the trolley, the shelves, the bubble, the
      // looks of the face clip, the section screens and the shelves' goods.
      {"Symbol33_55", kClass, {{"Step1_Pannik", "", "baby"}}},
      {"objrackanimation_135", kClass, {{"Step1_Pannik", "", "rack"}}},
      {"hintanimation1_192", kClass, {{"Step1_Pannik", "", "bubble"}}},
      {"bodyBabyhappymallcopy_77", kClass, {{"Step1_Pannik.baby.innerBaby.baby1", "hereThere"}}},
      {"bodyBabylaughmallcopy3_76", kClass, {{"Step1_Pannik.baby.innerBaby.baby1", "eyeDown"}}},
      {"bodyBabysayingnomall_73", kClass, {{"Step1_Pannik.baby.innerBaby.baby1", "sayNo"}}},
      {"Symbol22_203", kClass, {{"Step1_Pannik", "", "screen1"}}},
      {"Symbol23_206", kClass, {{"Step1_Pannik", "", "screen2"}}},
      {"Symbol26_210", kClass, {{"Step1_Pannik", "", "screen4"}}},
      {"brinjalbunch_173",
       kClass,
       {{"Step1_Pannik.rack.rack1", "", "brinjal1"}, {"Step1_Pannik.rack.rack1", "", "brinjal2"}}},
      {"tomatobunch_170",
       kClass,
       {{"Step1_Pannik.rack.rack1", "", "tomato1"}, {"Step1_Pannik.rack.rack1", "", "tomato2"}}},
      {"carrot001_128", kClass, {{"Step1_Pannik.rack.rack1", "", "carrot1"}}},
      {"carrot01_127", kClass, {{"Step1_Pannik.rack.rack1", "", "carrot2"}}},

      // Level 2, the kitchen: the cooking clip, the bowls, the bubbles and the
      // head-shake of the face clip.
      {"cookinganimation_347", kClass, {{"Step2_Pannik", "", "cookMc"}}},
      {"Mc_emptybowl3copy6_302",
       kClass,
       {{"Step2_Pannik", "", "bowl1"}, {"Step2_Pannik", "", "bowl2"}}},
      {"hintanimation2_331", kClass, {{"Step2_Pannik", "", "bubble"}}},
      {"bodyBabysayingno_327", kClass, {{"Step2_Pannik.baby", "no", "body"}}},
      {"demo_446", kClass, {{"Step2_Pannik", "", "demo"}}},

      // Level 3, the table: the baby's treats on her face clip, and the wipe
      // box with its carried copy (level 4 has them too).
      {"bodyBabyeatinglollypopsit_474", kClass, {{"Step3_Pannik.baby", "lollyAnim", "baby1"}}},
      {"bodyBabyplayingtoysit_475", kClass, {{"Step3_Pannik.baby", "teddyAnim", "baby1"}}},
      {"wipebox_453", kClass, {{"Step3_Pannik", "", "wipeBox"}, {"Step4_Pannik", "", "wipeBox"}}},
      {"wipeboxcopy_494",
       kClass,
       {{"Step3_Pannik", "", "DwipeBox"}, {"Step4_Pannik", "", "DwipeBox"}}},

      // Level 4, feeding: the face clip and its bodies, the bubble, the bowl
      // places, the foods, the rabbit's looks and the table.
      {"Mc_Babyfeeding_501", kClass, {{"Step4_Pannik", "", "baby"}}},
      {"hintanimation4_553", kClass, {{"Step4_Pannik", "", "bubble"}}},
      {"Mc_pureebowlcopy_574", kClass, {{"Step4_Pannik", "", "puree11"}}},
      {"Mc_vegpureebowlcopy_564", kClass, {{"Step4_Pannik", "", "puree22"}}},
      {"guavabowl_566", kClass, {{"Step4_Pannik", "", "guava"}}},
      {"mc_carrot_573", kClass, {{"Step4_Pannik", "", "carrot"}}},
      {"bodyBabyeatingcookiesfeed_518", kClass, {{"Step4_Pannik.baby", "eatCookie", "baby1"}}},
      {"bodyBabyeatingpizzafeed_525", kClass, {{"Step4_Pannik.baby", "eatPizza", "baby1"}}},
      {"bodyBabyeatingguavafeed_528", kClass, {{"Step4_Pannik.baby", "eatGuava", "baby1"}}},
      {"bodyBabywaterdrinkfeed_531", kClass, {{"Step4_Pannik.baby", "drinkingWater", "baby1"}}},
      {"bodyBabyeatingpureefeed_530", kClass, {{"Step4_Pannik.baby", "eatingAnim", "baby1"}}},
      {"bodyBabyplayingtoyfeed_512", kClass, {{"Step4_Pannik.baby", "teddyAnim", "baby1"}}},
      {"bodyBabyrattlefeed_513", kClass, {{"Step4_Pannik.baby", "rattleAnim", "baby1"}}},
      {"bodyBabysayingnofeed_517", kClass, {{"Step4_Pannik.baby", "sayingNo", "baby1"}}},
      {"Mc_rabbit_looking_541", kClass, {{"Step4_Pannik.rabbit", "watch"}}},
      {"Mc_rabbit_smell_544", kClass, {{"Step4_Pannik.rabbit", "smellAnim"}}},
      {"bodyBabymessyapplefeed_535", kClass, {{"Step4_Pannik.baby", "puree1Mess", "baby1"}}},
      {"bodyBabymessyvegfeed_533", kClass, {{"Step4_Pannik.baby", "messyVeg", "baby1"}}},
      {"table3_536", kClass, {{"Step4_Pannik", "", "table"}}},

      // The pause screen's hand.
      {"handcursorcopy_287", kClass, {{"PauseScreen_Pannik", "", "bighand"}}},

      // The logo and link clips; where each stands is the art's choice.
      {"Symbol2externallogo_35", kClass, {{"Welcome_Pannik", "", "logo"}}},
      {"Symbol41_604", kClass, {{"CreditScreen_Pannik", "", "game1"}}},
      {"imglink1copy_602", kClass, {{"CreditScreen_Pannik", "", "game2"}}},
      {"linkk_15", kClass, {{"Instruction_Pannik", "", "portalLink"}}},
      {"moregames_595", kClass, {{"YouWin_Pannik", "", "more"}}},

      // The sound toggles, on every level's sound panel and on the screens.
      {"SoundSymbol",
       kClass,
       {{"Step1_Pannik.soundPannel", "", "soundBn"},
        {"Step2_Pannik.soundPannel", "", "soundBn"},
        {"Step3_Pannik.soundPannel", "", "soundBn"},
        {"Step4_Pannik.soundPannel", "", "soundBn"},
        {"Welcome_Pannik"}}},
      {"SoundSymbol1",
       kClass,
       {{"Step1_Pannik.soundPannel", "", "soundBnEffects"},
        {"Step2_Pannik.soundPannel", "", "soundBnEffects"},
        {"Step3_Pannik.soundPannel", "", "soundBnEffects"},
        {"Step4_Pannik.soundPannel", "", "soundBnEffects"},
        {"Welcome_Pannik"}}},

      // The transition overlay: the document class would show it over a
      // screen change, but nothing in the game makes one.
      {"MyTransitionManager", kClass, {}, "nothing makes the overlay; transitions are immediate"},
  };
  return table;
}

TEST(PannikClipInventory, EveryClipIsASymbolAndStandsWhereItBelongs) {
  clip_inventory::expectClips(&pannik::registerModule, rows());
}

}  // namespace
