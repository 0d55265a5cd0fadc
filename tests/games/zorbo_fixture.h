#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "frame_fixture.h"
#include "frame_tables.h"

// The Zorbo module installed and its root on the stage (so start-up has run
// and the welcome screen shows).
class ZorboGame : public frame_test::GameFrame<frame_test::ZorboTable> {
 protected:
  void SetUp() override { put(); }

  std::shared_ptr<zorbo::Zorbo>& root = game;
};

namespace zorbo_play {

// One request of a bubble: its hint shows (within `within` ticks), the bubble
// rests at "end" (within `toEnd`), and the player answers with `taps` (the
// pick and the drop, or a single tap).
inline std::string request(std::string_view scene, std::string_view hint, int within,
                           std::initializer_list<std::string_view> taps = {}, int toEnd = 5) {
  const std::string at = "**.@" + std::string(scene) + ".";
  std::string script = "\nuntil " + at + "hint.hint.label == \"" + std::string(hint) +
                       "\" within " + std::to_string(within) + "\nuntil " + at +
                       "hint.label == \"end\" within " + std::to_string(toEnd) + "\n";
  for (auto tap : taps) script += "tap " + at + std::string(tap) + "\n";
  return script;
}

// The scenes built so far played by taps, each to its hand-over. The three
// visits of the living room: the TV zoom (4 successes), the door (5) and the
// circle icon (1).
// Visit 1 up to the hand pointing at the TV (3 successes).
inline const std::string kLivingRoomToTheTV =
    std::string(R"(
until **.@Step1_Zorbo.hint.label == "end" within 10
tap **.@Step1_Zorbo.remote
tap **.@Step1_Zorbo.toviHit
)") +
    request("Step1_Zorbo", "sticks", 60, {"hitStick", "nilo"}) +
    request("Step1_Zorbo", "remote", 200, {"remote", "toviHit"}) + R"(
until **.@Step1_Zorbo.hand1.label == "toTV" within 60
)";

inline const std::string kLivingRoomVisit1 = std::string(kLivingRoomToTheTV) + R"(
tap **.@Step1_Zorbo.TVHit
until exists **.@Step6_Zorbo within 10
)";

inline const std::string kLivingRoomVisit2 =
    std::string(R"(
until **.@Step1_Zorbo.hand1.label == "toMom" within 300
tap **.@Step1_Zorbo.momHit
tap **.@Step1_Zorbo.momDropHit
)") +
    request("Step1_Zorbo", "nilo", 60, {"nilo", "momHit"}) +
    request("Step1_Zorbo", "remote", 200, {"remote", "toviHit"}) + R"(
until **.@Step1_Zorbo.hand1.label == "toTovi" within 100
tap **.@Step1_Zorbo.toviHit
tap **.@Step1_Zorbo.floorHit
until **.@Step1_Zorbo.hand1.label == "pickTovi_s1" within 400
tap **.@Step1_Zorbo.floorHit
tap **.@Step1_Zorbo.doorHit
until exists **.@Step2_Zorbo within 20
)";

// Level 6 by sub-level: the news (watched), the surprise rocket (a tap on the
// alien), the launch (watched) and the landing (a tap on the rocket).
inline constexpr const char* kNews = R"(
until exists **.@Step1_Zorbo within 400
)";
inline constexpr const char* kSurpriseRocket = R"(
until **.@Step6_Zorbo.hint.label == "end" within 200
tap **.@Step6_Zorbo.hitAlien
until exists **.@Step5_Zorbo within 300
)";
inline constexpr const char* kLaunch = R"(
until exists **.@Step5_Zorbo within 300
)";
inline constexpr const char* kLanding = R"(
until **.@Step6_Zorbo.hand1.label == "clickRocket_s6" within 200
tap **.@Step6_Zorbo.hitRocket
until exists **.@BedRoom_Zorbo within 10
)";

// Level 7: the crash memory (watched), and the hunt for the seven parts
// (tail first) and the rocket carried to its stand (8 successes).
inline constexpr const char* kCrashMemory = R"(
until exists **.@Step3_Zorbo within 300
)";
inline constexpr const char* kRocketHunt = R"(
until **.@Step7_Zorbo.hand1.label == "findObj" within 100
tap **.@Step7_Zorbo.tail
tick 15
tap **.@Step7_Zorbo.circle
tick 15
tap **.@Step7_Zorbo.red
tick 15
tap **.@Step7_Zorbo.backTail
tick 15
tap **.@Step7_Zorbo.feather1
tick 15
tap **.@Step7_Zorbo.feather2
tick 15
tap **.@Step7_Zorbo.rocketBody
tick 15
until **.@Step7_Zorbo.hand1.label == "pickRocket_SS" within 30
tap **.@Step7_Zorbo.hitRocket
tap **.@Step7_Zorbo.hitRocket2
until exists **.@Step6_Zorbo within 30
)";

// Level 4: on the alien's planet (the alien tapped, the heroine carried into
// the rocket: 2 successes), and the goodbye and the lift-off (watched).
inline constexpr const char* kPlanet = R"(
until **.@Step4_Zorbo.hand1.label == "clickAlien_s4" within 600
tap **.@Step4_Zorbo.hitAliendrop
until **.@Step4_Zorbo.hand1.label == "pickTovi_s4" within 400
tap **.@Step4_Zorbo.hitTovi
tap **.@Step4_Zorbo.hitRocket
until exists **.@Step5_Zorbo within 10
)";
inline constexpr const char* kLiftOff = R"(
until exists **.@Step5_Zorbo within 300
)";

// The parcel at the door: the door tap and the drop (2 successes).
inline constexpr const char* kParcelAtTheDoor = R"(
until **.@Step2_Zorbo.hand1.label == "openDoor_s2" within 300
tap **.@Step2_Zorbo.doorHit
until **.@Step2_Zorbo.hint.label == "end" within 20
tap **.@Step2_Zorbo.boxHit
tap **.@Step2_Zorbo.dropHit
until exists **.@Step1_Zorbo within 10
)";

inline constexpr const char* kLivingRoomVisit3 = R"(
until **.@Step1_Zorbo.btnCircle.label == "end" within 200
tap **.@Step1_Zorbo.circleHit
until exists **.@Step3_Zorbo within 20
)";

// Level 5, the cockpit, by sub-level: boarding (both characters to the pilot
// seats and the lever: 3 successes), the search for the planet (13), and the
// two watched visits, ready to fly home and the flight home.
inline constexpr const char* kBoarding = R"(
until **.@Step5_Zorbo.hand1.label == "pickTovi_SS" within 20
tap **.@Step5_Zorbo.hitTovi1
tap **.@Step5_Zorbo.hitTovi2
until **.@Step5_Zorbo.hand1.label == "pickAlien_SS" within 20
tap **.@Step5_Zorbo.hitAlien1
tap **.@Step5_Zorbo.hitAlien2
until **.@Step5_Zorbo.hand1.label == "clickTovi_SS" within 20
tap **.@Step5_Zorbo.hitTovi2
until exists **.@Step6_Zorbo within 300
)";
// One stop of the search: the stop button, both characters to seat 1 and,
// after the alien's no, back to seat 2, and the tap that flies on.
inline constexpr const char* kSearchStop = R"(
until **.@Step5_Zorbo.hand1.label == "stopButton_SS" within 400
tap **.@Step5_Zorbo.hitStop
until **.@Step5_Zorbo.hand1.label == "pickTovi2_SS" within 100
tap **.@Step5_Zorbo.hitTovi2
tap **.@Step5_Zorbo.hitTovi1
until **.@Step5_Zorbo.hand1.label == "pickAlien2_SS" within 20
tap **.@Step5_Zorbo.hitAlien2
tap **.@Step5_Zorbo.hitAlien1
until **.@Step5_Zorbo.hand1.label == "pickTovi_SS" within 300
tap **.@Step5_Zorbo.hitTovi1
tap **.@Step5_Zorbo.hitTovi2
until **.@Step5_Zorbo.hand1.label == "pickAlien_SS" within 20
tap **.@Step5_Zorbo.hitAlien1
tap **.@Step5_Zorbo.hitAlien2
until **.@Step5_Zorbo.hand1.label == "clickToviForMove" within 20
tap **.@Step5_Zorbo.hitTovi2
)";
inline const std::string kPlanetSearch = std::string(kSearchStop) + kSearchStop + R"(
until **.@Step5_Zorbo.btnCircle.label == "end" within 600
tap **.@Step5_Zorbo.hitCircle
until exists **.@Step4_Zorbo within 10
)";
inline constexpr const char* kReadyToFlyHome = R"(
until exists **.@Step4_Zorbo within 300
)";
inline constexpr const char* kFlightHome = R"(
until exists **.@Step6_Zorbo within 400
)";

// Level 8, the living room, both ways up to the bedroom icon: the video game
// answered first (6 successes) or the TV (7), then the icon's tap.
inline constexpr const char* kLivingRoomToTheShake = R"(
until **.@LeavingRoom_Zorbo.hand1.label == "tutHand" within 200
tap **.@LeavingRoom_Zorbo.hitStroke
until **.@LeavingRoom_Zorbo.videoGame.label == "shake" within 100
)";
inline const std::string kLivingRoomChair = std::string(R"(
until **.@LeavingRoom_Zorbo.hand1.label == "toAlien1_LR" within 40
tap **.@LeavingRoom_Zorbo.hitAlien1
tap **.@LeavingRoom_Zorbo.hitChair
)") + request("LeavingRoom_Zorbo", "remote", 20, {"remote", "hitChair"}, 40) +
                                            request("LeavingRoom_Zorbo", "juice", 400,
                                                    {"juice", "hitChair"}, 40);
inline const std::string kLivingRoomVideoGameFirst = std::string(kLivingRoomToTheShake) + R"(
until **.@LeavingRoom_Zorbo.videoGame.frame == 1 within 20
tap **.@LeavingRoom_Zorbo.videoGame
tap **.@LeavingRoom_Zorbo.hitAlien1
)" + kLivingRoomChair;
inline const std::string kLivingRoomTVFirst =
    std::string(kLivingRoomToTheShake) + R"(
tap **.@LeavingRoom_Zorbo.hitTV
)" + kLivingRoomChair +
    request("LeavingRoom_Zorbo", "videoGame", 400, {"videoGame", "hitChair"}, 40);
inline constexpr const char* kLivingRoomToTheNight = R"(
until **.@LeavingRoom_Zorbo.btnCircle.label == "end" within 400
tap **.@LeavingRoom_Zorbo.hitCircle
until exists **.@BedRoom_Zorbo within 20
)";
inline const std::string kLivingRoom =
    std::string(kLivingRoomVideoGameFirst) + kLivingRoomToTheNight;

// Level 11, the bath, in three legs around its two rubs: up to the soap's
// rub (7 successes), from the soap's 20 moves over the alien to the towel's
// rub, and from the towel's 9 moves over the drips to the kitchen.
inline const std::string kBathToTheSoap =
    std::string(R"(
until **.@BathRoom_Zorbo.hand1.label == "pickAlien_BT" within 60
tap **.@BathRoom_Zorbo.hitAlien2
tap **.@BathRoom_Zorbo.hitAlien
)") +
    request("BathRoom_Zorbo", "brush", 400, {"hitBrush", "hitAlien"}) +
    request("BathRoom_Zorbo", "teeth", 400, {"hitTeeth", "hitAlien"}) + R"(
until **.@BathRoom_Zorbo.hand1.label == "clickShower_bt" within 400
tap **.@BathRoom_Zorbo.hitShower
until **.@BathRoom_Zorbo.hand1.label == "clickShower_bt" within 400
tap **.@BathRoom_Zorbo.hitShower
)" + request("BathRoom_Zorbo", "liquid", 400, {"hitLiquid", "hitTub"}) +
    request("BathRoom_Zorbo", "soap", 400, {"hitSoap"}) + request("BathRoom_Zorbo", "rubAlien", 20);
inline const std::string kBathToTheTowel =
    request("BathRoom_Zorbo", "brush", 400, {"hitBrush", "hitAlien"}) + R"(
until **.@BathRoom_Zorbo.hand1.label == "clickFoam_BT" within 400
tap **.@BathRoom_Zorbo.hitAlien
until **.@BathRoom_Zorbo.hand1.label == "clickShower_bt" within 400
tap **.@BathRoom_Zorbo.hitShower
until **.@BathRoom_Zorbo.hand1.label == "clickShower_bt" within 400
tap **.@BathRoom_Zorbo.hitShower
)" + request("BathRoom_Zorbo", "alien", 400, {"hitAlien", "hitAlien1"}) +
    request("BathRoom_Zorbo", "towel", 400, {"towel"}) + request("BathRoom_Zorbo", "rubTowel", 20);
inline constexpr const char* kBathToTheKitchen = R"(
until **.@BathRoom_Zorbo.btnCircle.label == "end" within 400
tap **.@BathRoom_Zorbo.hitCircle
until exists **.@Kitchen_Zorbo within 20
)";
inline std::string rubs(const char* path, int moves) {
  std::string script;
  for (int i = 0; i < moves; ++i) script += std::string("move **.@BathRoom_Zorbo.") + path + "\n";
  return script;
}
inline const std::string kBathRoom = std::string(kBathToTheSoap) + rubs("hitAlien", 20) +
                                     kBathToTheTowel + rubs("waterDrop", 9) + kBathToTheKitchen;

// Level 10, the kitchen, in legs around its countdown and its rub: the
// seating, the plate and the raw pizza up to the oven's ON lamp (5
// successes); the oven switched off, the baked pizza served and spat out up
// to the towel's rub (5 more); from the rub's 15 moves over the mouth on to
// the donut in the alien's hand (14 more with the rub); then the farewell,
// watched, up to the level-up panel at rest.
inline const std::string kKitchenToTheOven = std::string(R"(
until **.@Kitchen_Zorbo.hand1.label == "pickBoth_KT" within 60
tap **.@Kitchen_Zorbo.hitTovi
tap **.@Kitchen_Zorbo.hitBoth
until **.@Kitchen_Zorbo.hand1.label == "pickPlate_KT" within 20
tap **.@Kitchen_Zorbo.hitPlate
tap **.@Kitchen_Zorbo.hitTable
)") + request("Kitchen_Zorbo", "pizza", 60, {"pizza", "hitOven"}) +
                                             R"(
tap **.@Kitchen_Zorbo.hitOvenDoor
until **.@Kitchen_Zorbo.hand1.label == "ovenON_KT" within 20
tap **.@Kitchen_Zorbo.hitOvenON
)";
inline const std::string kKitchenToTheTowel = std::string(R"(
until **.@Kitchen_Zorbo.hand1.label == "ovenOFF_KT" within 220
tap **.@Kitchen_Zorbo.hitOvenON
until **.@Kitchen_Zorbo.hand1.label == "insideOven" within 20
tap **.@Kitchen_Zorbo.hitOven
)") + request("Kitchen_Zorbo", "pizzaFromOven", 20, {"hitOven", "hitTable"}) +
                                              R"(
tap **.@Kitchen_Zorbo.hitOvenDoor
)" + request("Kitchen_Zorbo", "pizza", 40, {"hitTable", "hitMouth"}) +
                                              request("Kitchen_Zorbo", "towel", 200, {"towel"}) +
                                              request("Kitchen_Zorbo", "cleanMouth", 20);
inline const std::string kKitchenToTheDonut =
    std::string(R"(
until **.@Kitchen_Zorbo.hand1.label == "pickGlass_KT" within 20
tap **.@Kitchen_Zorbo.hitGlass2
tap **.@Kitchen_Zorbo.hitGlass
)") +
    request("Kitchen_Zorbo", "juice", 20, {"juice", "hitTovi2"}) +
    request("Kitchen_Zorbo", "juiceGlass", 200, {"glass1", "hitMouth"}) + R"(
until **.@Kitchen_Zorbo.hint.label == "end" within 30
tap **.@Kitchen_Zorbo.glass2
tap **.@Kitchen_Zorbo.hitTovi2
)" + request("Kitchen_Zorbo", "chocolate", 200, {"chocolate", "hitMouth"}) +
    request("Kitchen_Zorbo", "butter", 200, {"foodPanel.butter", "hitTable"}) +
    request("Kitchen_Zorbo", "cheeseDust", 400, {"spreadedCheese", "hitDustbin"}) + R"(
until **.@Kitchen_Zorbo.hand1.label == "toOpenFridge" within 100
tap **.@Kitchen_Zorbo.hitFreez
)" + request("Kitchen_Zorbo", "jelly", 20, {"hitfridgeJelly", "hitTable"}) +
    R"(
until **.@Kitchen_Zorbo.hand1.label == "toCloseFridge_KT" within 20
tap **.@Kitchen_Zorbo.hitCloseFridge
until **.@Kitchen_Zorbo.hand1.label == "clickAlien_KT" within 20
tap **.@Kitchen_Zorbo.hitAlienFace
)" + request("Kitchen_Zorbo", "jelly2", 300, {"hitTable", "hitAlienFace"}) +
    request("Kitchen_Zorbo", "donut", 200, {"foodPanel.donut", "hitTable"}) + R"(
until **.@Kitchen_Zorbo.hand1.label == "clickDonut_KT" within 400
tap **.@Kitchen_Zorbo.hitHeadDonut
tap **.@Kitchen_Zorbo.hitAlienFace
)";
inline constexpr const char* kKitchenToThePanel = R"(
until **.@Kitchen_Zorbo.levelUp.label == "end" within 800
until state.Zorbo.clickLevelup == true within 40
)";
inline std::string kitchenRubs(int moves) {
  std::string script;
  for (int i = 0; i < moves; ++i) script += "move **.@Kitchen_Zorbo.hitMouth\n";
  return script;
}
inline const std::string kKitchen = std::string(kKitchenToTheOven) + kKitchenToTheTowel +
                                    kitchenRubs(15) + kKitchenToTheDonut + kKitchenToThePanel;

// Level 9, the bedroom, by scene. The night: the photo, the ball, the toy,
// five kisses, the doll, the music box, the lamp and 30 strokes (8
// successes), up to its level-up panel ready for its buttons.
inline const std::string kNightToTheToy = std::string(R"(
until **.@BedRoom_Zorbo.hand1.label == "toPhoto_BD" within 800
tap **.@BedRoom_Zorbo.photoMC
tap **.@BedRoom_Zorbo.hitBaby
until **.@BedRoom_Zorbo.hand1.label == "toBall_BD" within 300
tap **.@BedRoom_Zorbo.ball
)") + request("BedRoom_Zorbo", "toy1", 400);
inline const std::string kNightToTheStrokes =
    std::string(R"(
tap **.@BedRoom_Zorbo.hitToy1
tap **.@BedRoom_Zorbo.hitBaby
)") +
    request("BedRoom_Zorbo", "kiss", 300, {"hitKiss"}) + R"(
tap **.@BedRoom_Zorbo.lip1
tap **.@BedRoom_Zorbo.lip2
tap **.@BedRoom_Zorbo.lip3
tap **.@BedRoom_Zorbo.lip4
tap **.@BedRoom_Zorbo.lip5
)" + request("BedRoom_Zorbo", "toy2", 20, {"hitToy2", "hitBed"}) +
    request("BedRoom_Zorbo", "musicBox", 100, {"musicBox"}) + R"(
until **.@BedRoom_Zorbo.hand1.label == "lampOff" within 30
tap **.@BedRoom_Zorbo.hitLamp
)" + request("BedRoom_Zorbo", "movingHand", 30);
inline std::string strokes(int moves) {
  std::string script;
  for (int i = 0; i < moves; ++i) script += "move **.@BedRoom_Zorbo.hitBaby\n";
  return script;
}
inline constexpr const char* kPanelReady = R"(
until **.@BedRoom_Zorbo.levelUp.label == "end" within 200
until state.Zorbo.clickLevelup == true within 60
)";
inline const std::string kNight =
    std::string(kNightToTheToy) + kNightToTheStrokes + strokes(30) + kPanelReady;
// The morning: watched up to the bath icon, whose tap is its one success.
inline constexpr const char* kMorning = R"(
until **.@BedRoom_Zorbo.btnCircle.label == "end" within 400
tap **.@BedRoom_Zorbo.hitCircle
until exists **.@BathRoom_Zorbo within 10
)";
// The dream: the duck given to the heroine (1 success), up to the panel.
inline const std::string kDream =
    request("BedRoom_Zorbo", "duck", 300, {"hitDuck", "hitBaby"}) + kPanelReady;

// Level 3, the heroine's room. Sub-level 1 up to its first cut armed (3
// successes: the shift, the tape, the scissors), the two strokes of the
// cutter, each pressed at its first point and dragged to its second, and the
// rest: the duck, the alien and the heroine carried onto the rug (up to her
// bubble), and the poke that leads into the TV transition (11 successes).
inline const std::string kBoxToTheCutter = std::string(R"(
until **.@Step3_Zorbo.hand1.label == "toTovi_s3" within 100
tap **.@Step3_Zorbo.toviHit
until **.@Step3_Zorbo.hand1.label == "toBox_s3" within 100
tap **.@Step3_Zorbo.boxHit
)") + request("Step3_Zorbo", "scissor", 200, {"stand", "toviscissorHit"}) +
                                           request("Step3_Zorbo", "cutter", 200, {"stand"}) + R"(
until **.@Step3_Zorbo.arrow.visible == true within 20
)";
inline constexpr const char* kCutterStrokes = R"(
down **.@Step3_Zorbo.hitt1
move **.@Step3_Zorbo.hitt1
move **.@Step3_Zorbo.hitt2
up **.@Step3_Zorbo.hitt2
until **.@Step3_Zorbo.arrow2.visible == true within 20
down **.@Step3_Zorbo.hitt3
move **.@Step3_Zorbo.hitt3
move **.@Step3_Zorbo.hitt4
up **.@Step3_Zorbo.hitt4
)";
inline const std::string kAlienToTheRug = std::string(R"(
until **.@Step3_Zorbo.hand1.label == "toToy_s3" within 900
tap **.@Step3_Zorbo.toyHit
until **.@Step3_Zorbo.hand1.label == "toToyPick_s3" within 300
tap **.@Step3_Zorbo.toyHit
tap **.@Step3_Zorbo.alienHit
until **.@Step3_Zorbo.hand1.label == "toToviWithBed_s3" within 300
tap **.@Step3_Zorbo.toviHit2
)") + request("Step3_Zorbo", "alien", 300, {"alienHit", "putAlienHit"}) +
                                          request("Step3_Zorbo", "tovi", 30);
inline constexpr const char* kToviToTheTV = R"(
tap **.@Step3_Zorbo.toviHit2
tap **.@Step3_Zorbo.hitPlaceKeepTovi
until **.@Step3_Zorbo.hand1.label == "pokeAlien_s3" within 900
tap **.@Step3_Zorbo.putAlienHit
until exists **.@Step7_Zorbo within 60
)";
inline const std::string kBoxAndAlien =
    std::string(kBoxToTheCutter) + kCutterStrokes + kAlienToTheRug + kToviToTheTV;

// Sub-level 2 up to the level-up panel (3 successes: the first-aid box, the
// pair at the window, the curtain), and the panel's next button once its
// stars have stopped.
inline const std::string kFirstAid = std::string(R"(
until **.@Step3_Zorbo.hand1.label == "toAidBox_s3" within 600
tap **.@Step3_Zorbo.Aidbox
tap **.@Step3_Zorbo.toviboxHit2
)") + request("Step3_Zorbo", "pickBoth", 600, {"putAlienHit", "dropBothHit"}) +
                                     R"(
tap **.@Step3_Zorbo.curtain
until **.@Step3_Zorbo.levelUp.label == "end" within 900
)";
inline constexpr const char* kPanelNext = R"(
until state.Zorbo.clickLevelup == true within 40
tap **.@Step3_Zorbo.levelUp.btnNext
tick 1
)";
inline const std::string kFirstAidToTheIntro = std::string(kFirstAid) + kPanelNext;

}  // namespace zorbo_play
