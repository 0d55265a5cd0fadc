// Every clip of Pannik's rules as a table: its symbol, whether the module gives
// it a class, and the holder and label at which it stands in the real scenes
// (or why it stands nowhere). A clip that goes missing from the libraries,
// loses its class or its place fails its row.

#include <gtest/gtest.h>

#include "clip_inventory.h"
#include "games/pannik/Registration.h"

namespace {

using clip_inventory::ClipRow;
using clip_inventory::Kind;

constexpr Kind kClass = Kind::Class;

const std::vector<ClipRow>& rows() {
  static const std::vector<ClipRow> table = {
      // Every level: the level-up panel, one per level.
      {"Levelup_221",
       kClass,
       {{"Step1_Pannik"}, {"Step2_Pannik"}, {"Step3_Pannik"}, {"Step4_Pannik"}}},

      // Level 1, the supermarket: the trolley, the shelves, the bubble, the
      // looks of the face clip, the section screens and the shelves' goods.
      {"Symbol33_55", kClass, {{"Step1_Pannik"}}},
      {"objrackanimation_135", kClass, {{"Step1_Pannik"}}},
      {"hintanimation1_192", kClass, {{"Step1_Pannik"}}},
      {"bodyBabyhappymallcopy_77", kClass, {{"Step1_Pannik.baby.innerBaby.baby1", "hereThere"}}},
      {"bodyBabylaughmallcopy3_76", kClass, {{"Step1_Pannik.baby.innerBaby.baby1", "eyeDown"}}},
      {"bodyBabysayingnomall_73", kClass, {{"Step1_Pannik.baby.innerBaby.baby1", "sayNo"}}},
      {"Symbol22_203", kClass, {{"Step1_Pannik"}}},
      {"Symbol23_206", kClass, {{"Step1_Pannik"}}},
      {"Symbol26_210", kClass, {{"Step1_Pannik"}}},
      {"brinjalbunch_173", kClass, {{"Step1_Pannik.rack.rack1"}}},
      {"tomatobunch_170", kClass, {{"Step1_Pannik.rack.rack1"}}},
      {"carrot001_128", kClass, {{"Step1_Pannik.rack.rack1"}}},
      {"carrot01_127", kClass, {{"Step1_Pannik.rack.rack1"}}},

      // Level 2, the kitchen: the cooking clip, the bowls, the bubbles and the
      // head-shake of the face clip.
      {"cookinganimation_347", kClass, {{"Step2_Pannik"}}},
      {"Mc_emptybowl3copy6_302", kClass, {{"Step2_Pannik"}}},
      {"hintanimation2_331", kClass, {{"Step2_Pannik"}}},
      {"bodyBabysayingno_327", kClass, {{"Step2_Pannik.baby", "no"}}},
      {"demo_446", kClass, {{"Step2_Pannik"}}},

      // Level 3, the table: the baby's treats on her face clip, and the wipe
      // box with its carried copy (level 4 has them too).
      {"bodyBabyeatinglollypopsit_474", kClass, {{"Step3_Pannik.baby", "lollyAnim"}}},
      {"bodyBabyplayingtoysit_475", kClass, {{"Step3_Pannik.baby", "teddyAnim"}}},
      {"wipebox_453", kClass, {{"Step3_Pannik"}, {"Step4_Pannik"}}},
      {"wipeboxcopy_494", kClass, {{"Step3_Pannik"}, {"Step4_Pannik"}}},

      // Level 4, feeding: the face clip and its bodies, the bubble, the bowl
      // places, the foods, the rabbit's looks and the table.
      {"Mc_Babyfeeding_501", kClass, {{"Step4_Pannik"}}},
      {"hintanimation4_553", kClass, {{"Step4_Pannik"}}},
      {"Mc_pureebowlcopy_574", kClass, {{"Step4_Pannik"}}},
      {"Mc_vegpureebowlcopy_564", kClass, {{"Step4_Pannik"}}},
      {"guavabowl_566", kClass, {{"Step4_Pannik"}}},
      {"mc_carrot_573", kClass, {{"Step4_Pannik"}}},
      {"bodyBabyeatingcookiesfeed_518", kClass, {{"Step4_Pannik.baby", "eatCookie"}}},
      {"bodyBabyeatingpizzafeed_525", kClass, {{"Step4_Pannik.baby", "eatPizza"}}},
      {"bodyBabyeatingguavafeed_528", kClass, {{"Step4_Pannik.baby", "eatGuava"}}},
      {"bodyBabywaterdrinkfeed_531", kClass, {{"Step4_Pannik.baby", "drinkingWater"}}},
      {"bodyBabyeatingpureefeed_530", kClass, {{"Step4_Pannik.baby", "eatingAnim"}}},
      {"bodyBabyplayingtoyfeed_512", kClass, {{"Step4_Pannik.baby", "teddyAnim"}}},
      {"bodyBabyrattlefeed_513", kClass, {{"Step4_Pannik.baby", "rattleAnim"}}},
      {"bodyBabysayingnofeed_517", kClass, {{"Step4_Pannik.baby", "sayingNo"}}},
      {"Mc_rabbit_looking_541", kClass, {{"Step4_Pannik.rabbit", "watch"}}},
      {"Mc_rabbit_smell_544", kClass, {{"Step4_Pannik.rabbit", "smellAnim"}}},
      {"bodyBabymessyapplefeed_535", kClass, {{"Step4_Pannik.baby", "puree1Mess"}}},
      {"bodyBabymessyvegfeed_533", kClass, {{"Step4_Pannik.baby", "messyVeg"}}},
      {"table3_536", kClass, {{"Step4_Pannik"}}},

      // The pause screen's hand.
      {"handcursorcopy_287", kClass, {{"PauseScreen_Pannik"}}},

      // The logo and link clips; where each stands is the art's choice.
      {"Symbol2externallogo_35", kClass, {{"Welcome_Pannik"}}},
      {"Symbol41_604", kClass, {{"CreditScreen_Pannik"}}},
      {"imglink1copy_602", kClass, {{"CreditScreen_Pannik"}}},
      {"linkk_15", kClass, {{"Instruction_Pannik"}}},
      {"moregames_595", kClass, {{"YouWin_Pannik"}}},

      // The sound toggles, on every level's sound panel and on the screens.
      {"SoundSymbol",
       kClass,
       {{"Step1_Pannik.soundPannel"},
        {"Step2_Pannik.soundPannel"},
        {"Step3_Pannik.soundPannel"},
        {"Step4_Pannik.soundPannel"},
        {"Welcome_Pannik"}}},
      {"SoundSymbol1",
       kClass,
       {{"Step1_Pannik.soundPannel"},
        {"Step2_Pannik.soundPannel"},
        {"Step3_Pannik.soundPannel"},
        {"Step4_Pannik.soundPannel"},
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
