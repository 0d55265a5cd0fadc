// The pointing hand of the levels whose hand is one clip with a frame for
// each place it points at (the levels of Crumpla, Pannik, Zorbo, Whiskit,
// Haybell and Posyla): each frame that the level's hand table uses shows a pointer
// next to every thing the frame names (touching it or a few pixels off),
// wholly on the stage, over no part of that thing, and over the caption of
// none of the things the level's hand points at (nor of the figures a level
// names besides); frame 1 shows nothing. Each level's scene is built
// from its game's library files alone, with what a frame names shown as the level shows it when it
// asks for it.
//
// Two of Crumpla's words a child must read stand clear of what is drawn above
// them: the child at the stove under her bubble, the unpacked shopping beside
// the card bag's spot.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/code/Domain.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"
#include "platform/render/Fonts.h"
#include "support/Headless.h"

namespace {

using engine::Rectangle;

constexpr double kStageWidth = 800;
constexpr double kStageHeight = 480;
// How far a pointer may stand from what it points at.
constexpr double kNear = 8;
// The size in pixels at which placeholder boxes draw their captions.
constexpr double kCaptionSize = 11;

// A frame of the hand and the things it names, by their paths below the
// level's scene (a character by its hit area).
struct HandFrame {
  int frame;
  std::vector<std::string> names;
};

struct LevelHand {
  const char* game;  // the folder under src/games
  const char* level;
  const char* hand;  // the hand clip's path below the scene
  std::vector<HandFrame> frames;
  // Figures whose captions no pointer of the level may hide, besides those
  // of what the frames name: a path, and for a character after "@" the
  // label it shows while the hand points.
  std::vector<std::string> clear = {};
};

// The frames of each level's hand table, its own rows and the frames its
// clips and answers set.
const LevelHand kLevels[] = {
    {"crumpla",
     "Step1_Crumpla",
     "hand",
     {{2, {"comb"}},          {3, {"tovi1.tovihit"}},  {4, {"mirror1"}},
      {5, {"placetovi"}},     {6, {"browncard"}},      {7, {"placecard"}},
      {8, {"templet"}},       {9, {"tovi2.tovihit"}},  {10, {"greenpaper"}},
      {11, {"stencil"}},      {12, {"cutter"}},        {13, {"placecardbag"}},
      {14, {"remote"}},       {15, {"placesofatovi"}}, {16, {"mom1.momhit"}},
      {17, {"placesofamom"}}, {18, {"ribbon"}},        {19, {"strip"}},
      {20, {"dad.dadhit"}},   {21, {"mom2.momhit"}},   {22, {"tablehit"}},
      {23, {"bag"}},          {24, {"cake"}},          {25, {"tovi1.tovihit"}},
      {26, {"mom2.momhit"}},  {27, {"placemom"}},      {28, {"mom2.momhit"}},
      {30, {"tablehit"}},     {31, {"bag"}},           {33, {"kabab"}},
      {34, {"glue1"}},        {35, {"glue"}},          {37, {"btnIcon.face"}}}},
    {"crumpla",
     "Step2_Crumpla",
     "hand",
     {{4, {"tovi1.tovihit"}},  {5, {"hibbiscus"}},    {6, {"mom1.momhit"}},
      {7, {"tovi1.tovihit"}},  {8, {"placetovi2"}},   {9, {"sugar"}},
      {10, {"tovi2.tovihit"}}, {14, {"placemom3"}},   {15, {"door"}},
      {16, {"tovi4.tovihit"}}, {17, {"strawberry"}},  {18, {"wafer"}},
      {19, {"pickant"}},       {20, {"placetovi3"}},  {21, {"placetovi4"}},
      {22, {"tovi3.tovihit"}}, {23, {"mom3.momhit"}}, {24, {"placemom2"}},
      {25, {"tovi4.tovihit"}}, {26, {"cakepop"}},     {27, {"cupcake"}},
      {28, {"cookies"}},       {29, {"magnifier"}},   {30, {"tovi4.tovihit"}},
      {31, {"sieve"}},         {32, {"bowl"}},        {33, {"mom2.momhit"}},
      {34, {"tabletray"}},     {35, {"placetray"}},   {36, {"traycookies"}},
      {37, {"spoon"}},         {38, {"teapot1"}},     {39, {"placeteapot"}}}},
    {"crumpla",
     "Step3_Crumpla",
     "hand",
     {{2, {"tovi1.tovihit"}},
      {3, {"placetovi2"}},
      {4, {"mom1.momhit"}},
      {5, {"tovi2.tovihit"}},
      {7, {"dog2.doghit"}},
      {8, {"bow"}},
      {9, {"gloves"}},
      // The earrings and the necklace share a frame.
      {10, {"earring", "necklase"}},
      {11, {"lipstick"}},
      {12, {"makeupbox"}},
      {13, {"brush"}},
      {14, {"cookie"}},
      {15, {"cat2.cat.cathit"}},
      {16, {"tiera1"}},
      {17, {"shoes"}},
      {18, {"mom1.momhit"}},
      {19, {"dog3.doghit"}},
      {20, {"falldress"}},
      {21, {"beddress"}},
      {32, {"tovi2.tovihit"}}}},
    {"crumpla",
     "Step4_Crumpla",
     "hand",
     {{2, {"cat2.katy"}},
      {3, {"camera"}},
      {4, {"mom.momhit"}},
      {5, {"teddy"}},
      {6, {"tovi1.tovihit"}},
      {7, {"placetovi2"}},
      // The door to open and the friends it lets in share a frame.
      {8, {"door", "allfrnd.friends"}},
      {9, {"table1"}},
      {10, {"tovi2.tovihit"}},
      {11, {"placetovi1"}},
      {12, {"cakepop"}},
      {13, {"pcookies"}},
      {14, {"mia2.mhit"}},
      {15, {"jas2.jhit"}},
      {16, {"layla2.lhit"}},
      {17, {"juicetray"}},
      {18, {"placejuicetray"}},
      {19, {"bfold"}},
      {20, {"milk"}},
      {21, {"applejuice"}},
      {22, {"orangejuice"}},
      {23, {"berryjuice"}},
      {24, {"cranberryjuice"}},
      {25, {"pinejuice"}},
      {26, {"radio"}},
      {27, {"princessbag"}},
      {28, {"princessbag1"}},
      {29, {"placecup1"}},
      {30, {"placecup2"}},
      {31, {"placecup3"}},
      {32, {"teapot"}},
      {33, {"btnIcon.face"}}}},
    {"posyla",
     "Step4_Posyla",
     "hand",
     {{2, {"ballon"}},
      {3, {"dad.dhit"}},
      {4, {"tovi.tovihit"}},
      {6, {"placedoordad"}},
      {7, {"hitlight"}},
      {11, {"sleepmom.mhit"}},
      {12, {"ceilballon"}},
      {16, {"placedoortovi"}},
      {17, {"sleepmom.mhit"}},
      {19, {"standmom.mhit"}},
      {20, {"placetablemom"}},
      {23, {"tovi.tovihit"}},
      {24, {"placetabletovi"}},
      {25, {"doordad.dhit"}},
      {26, {"placetabledad"}},
      {27, {"mtroffy"}},
      {28, {"tabletovi.tovihit"}},
      {29, {"gtroffy"}},
      {30, {"tabledad.dhit"}},
      {31, {"picknillo"}},
      {32, {"tablemom.mhit"}},
      {33, {"tabletovi.tovihit"}},
      {34, {"tablelight.gift"}},
      {35, {"tablegranny.ghit"}}}},
    // The aisle: the trolley to drop into, then each section's button.
    {"pannik",
     "Step1_Pannik",
     "hand1",
     {{2, {"hitTrolly"}},
      {3, {"screen1.btnVeg"}},
      {4, {"screen2.btnFruits"}},
      {5, {"screen3.btnSpices"}},
      {6, {"screen4.btnDairy"}},
      {7, {"screen5.btnTools"}}}},
    // The table: where each spoon goes.
    {"pannik", "Step3_Pannik", "hand1", {{2, {"Rpuree1"}}, {3, {"Rpuree2"}}}},
    {"pannik", "Step4_Pannik", "hand1", {{2, {"wipeBox"}}, {3, {"rabbit"}}, {4, {"baby.hit1"}}}},
    // Zorbo's levels: each frame by the label the level sends.
    {"zorbo",
     "Step1_Zorbo",
     "hand1",
     {{2, {"TVHit"}},
      {3, {"momHit"}},
      {4, {"momDropHit"}},
      {5, {"toviHit"}},
      {6, {"floorHit"}},
      {7, {"floorHit"}},
      {8, {"doorHit"}}}},
    {"zorbo", "Step2_Zorbo", "hand1", {{2, {"doorHit"}}, {3, {"dropHit"}}}},
    {"zorbo",
     "Step3_Zorbo",
     "hand1",
     {{2, {"toviHit"}},
      {3, {"boxHit"}},
      {4, {"toyHit"}},
      {5, {"toyHit"}},
      {6, {"alienHit"}},
      {7, {"toviHit2"}},
      {8, {"putAlienHit"}},
      {9, {"hitPlaceKeepTovi"}},
      {10, {"putAlienHit"}},
      {11, {"Aidbox"}},
      {12, {"dropBothHit"}}}},
    {"zorbo",
     "Step4_Zorbo",
     "hand1",
     {{2, {"hitAliendrop"}}, {3, {"hitTovi"}}, {4, {"hitRocket"}}}},
    {"zorbo",
     "Step5_Zorbo",
     "hand1",
     {{2, {"hitTovi1"}},
      {3, {"hitTovi2"}},
      {4, {"hitTovi2"}},
      {5, {"hitTovi1"}},
      {6, {"hitAlien1"}},
      {7, {"hitAlien2"}},
      {8, {"hitAlien2"}},
      {9, {"hitAlien1"}},
      {10, {"hitTovi2"}},
      {11, {"hitTovi2"}},
      {12, {"hitStop"}}}},
    {"zorbo", "Step6_Zorbo", "hand1", {{2, {"hitRocket"}}}},
    // The hunt shows one arrow per rocket part on one frame.
    {"zorbo",
     "Step7_Zorbo",
     "hand1",
     {{2, {"tail", "circle", "red", "backTail", "feather1", "feather2", "rocketBody"}},
      {3, {"hitRocket"}},
      {4, {"hitRocket2"}}}},
    // Zorbo's rooms point at hit areas laid over the figures they stand for:
    // the figures' own captions stay readable too.
    {"zorbo",
     "LeavingRoom_Zorbo",
     "hand1",
     {{2, {"hitStroke"}}, {3, {"hitAlien1"}}, {4, {"hitAlien1"}}, {5, {"hitChair"}}},
     {"chair", "TV", "videoGame", "remote", "juice", "tovi", "alien1", "alien2"}},
    {"zorbo",
     "BedRoom_Zorbo",
     "hand1",
     {{2, {"hitBaby"}},
      {3, {"hitBaby"}},
      {4, {"hitBed"}},
      {5, {"hitLamp"}},
      {97, {"photoMC"}},
      {98, {"ball"}}},
     {"rack", "bed", "doll", "lamp", "musicBox", "kissIcon"}},
    {"zorbo",
     "BathRoom_Zorbo",
     "hand1",
     {{2, {"hitAlien2"}},
      {3, {"hitAlien"}},
      // Set as the brush or the teeth are picked up to take to the alien in the tub.
      {4, {"hitAlien"}},
      {5, {"hitShower"}},
      {6, {"hitTub"}},
      {7, {"hitAlien"}},
      {8, {"hitAlien1"}}},
     {"screen", "tap", "tovi", "alien2", "alien1", "teeth", "soap", "towel", "liquid"}},
    {"zorbo",
     "Kitchen_Zorbo",
     "hand1",
     {{2, {"hitTovi"}},
      {3, {"hitBoth"}},
      {4, {"hitPlate"}},
      {5, {"hitTable"}},
      {6, {"hitOven"}},
      {7, {"hitOvenDoor"}},
      {8, {"hitOvenON"}},
      {9, {"hitOvenON"}},
      {10, {"hitMouth"}},
      {11, {"hitGlass2"}},
      {12, {"hitGlass"}},
      {13, {"hitDustbin"}},
      {14, {"hitFreez"}},
      {15, {"hitCloseFridge"}},
      {16, {"hitAlienFace"}},
      {17, {"hitAlienFace"}},
      {18, {"hitHeadDonut"}},
      {19, {"hitAlienFace"}}},
     {"oven", "ovenButton@mid", "fridge", "dustbin", "juice", "chocolate", "tovi@normal2",
      "alien1@normal", "alien@normal", "tovi2@normal", "Fbutter", "glass1", "glass2", "foodPanel"}},
    // Whiskit's living room: the child to the floor, the toys to their
    // corner, the child out through the door.
    {"whiskit",
     "Step5_Whiskit",
     "hand",
     {{2, {"tovi1.tovihit"}}, {3, {"droptovi2"}}, {4, {"droptoys"}}, {6, {"hitdoor"}}}},
    // Whiskit's garden: the child to her chair, the chilli to the bird, the
    // basket's fruit to the bunny.
    {"whiskit",
     "Step4_Whiskit",
     "hand",
     {{2, {"tovi1.tovihit"}},
      {3, {"droptovi1"}},
      {4, {"bird.charliehit"}},
      {5, {"bunny.bunnyhit"}}}},
    // Whiskit's kitchen: the child to the fridge and back to the table, the
    // cupboards, the fruit to its piece and the cut fruit to its plate, the
    // chilli in the fridge, the plate, the glass and the chilli to the tray.
    {"whiskit",
     "Step3_Whiskit",
     "hand",
     {{2, {"tovi1.tovihit"}},
      {3, {"droptovi2"}},
      {4, {"tovi2.tovihit"}},
      {5, {"droptovi1"}},
      {6, {"shelf1"}},
      {7, {"fruitpiece"}},
      {8, {"fruitplate"}},
      {9, {"shelf2"}},
      {10, {"fridge.chilli"}},
      {11, {"tray"}}}},
    // Whiskit's baking: the bread to the sheet, the brush to the butter, the
    // child to the oven and back, the oven, the whisk and the spoon to their
    // bowls, the mini to the plate.
    {"whiskit",
     "Step2_Whiskit",
     "hand",
     {{2, {"sheet"}},
      {3, {"butter"}},
      {4, {"tovi1.tovihit"}},
      {5, {"droptovi2"}},
      {6, {"ovenhit"}},
      {7, {"tovi2.tovihit"}},
      {8, {"droptovi1"}},
      {9, {"bowl1"}},
      {10, {"bowl"}},
      {11, {"plate"}}}},
    // Whiskit's shopping: the car door, the child to her spot, the mall's
    // sections, the child to the trolley, the card to the cashier, the car
    // door again, the child at the checkout who takes out her card, the
    // granny who leaves. Frame 9 is left out: it answers the pet food's
    // bubble, which nothing the level plays opens (the mall has no pet food
    // section).
    {"whiskit",
     "Step1_Whiskit",
     "hand",
     {{2, {"hitdoor"}},
      {3, {"droptovi1"}},
      {5, {"hitutensil"}},
      {6, {"hitdairy"}},
      {7, {"hitfood"}},
      {8, {"hitfruit"}},
      {11, {"dropfronttovi"}},
      {14, {"lady.ladyhit"}},
      {15, {"hitdoor"}},
      {16, {"hitdoor"}},
      {18, {"countertovi.tovihit"}},
      {19, {"granny2.ghit"}}}},
    // Frame 14, at the go button, is left out: the button draws nothing in
    // the scene as the level starts, so there is nothing to measure it by.
    {"haybell",
     "Step1_Haybell",
     "hand",
     {{2, {"crib"}},
      {3, {"jug"}},
      {4, {"baby1"}},
      {5, {"hitTovi2"}},
      {6, {"crib"}},
      {7, {"baby2"}},
      {8, {"hitTovi3"}},
      {9, {"hitApple"}},
      {10, {"hitTovi4"}},
      {11, {"hitUncle2"}},
      {12, {"hitTovi5"}},
      {13, {"hitTractor"}}}},
    // Haybell's farmyard: the uncle and the child on the tractor and where
    // each goes, the child's places by the animals, the tools to pick, the
    // tap, the hen house's door and the tractor to drive off.
    {"haybell",
     "Step2_Haybell",
     "hand",
     {{2, {"tractor.uncle0"}},
      {3, {"tractor.uncle0"}},
      {4, {"tractor.baby0"}},
      {5, {"hitUncle2"}},
      {6, {"hitUncle0"}},
      {7, {"hitUncle3"}},
      {8, {"uncle2"}},
      {9, {"swing.hitS"}},
      {10, {"hitTovi1"}},
      // The child's place and the child standing on it share a frame: one
      // points where she goes, then at her to take her on.
      {11, {"hitTovi2", "baby2"}},
      {12, {"hitTovi3", "baby3"}},
      {13, {"hitTovi4"}},
      {14, {"hitTovi5", "baby5"}},
      {15, {"hitTovi9", "baby9"}},
      {16, {"hitTapB"}},
      {17, {"bucket"}},
      {18, {"shovel"}},
      {19, {"grass"}},
      {20, {"broom"}},
      {21, {"hitDoor2"}},
      {22, {"hitTractor"}}}},
    // Haybell's evening: breakfast on the table, the child to the swing and
    // the ducks, the uncle to the cow, the sheep and the hen house, the
    // milk and the wool to the tractor.
    {"haybell",
     "Step3_Haybell",
     "hand",
     {{2, {"hitMachine"}},
      {3, {"spoonH"}},
      {4, {"spoonU"}},
      {5, {"baby1"}},
      {6, {"hitSwing"}},
      {7, {"uncle1"}},
      {8, {"uncle2", "hitUncle2"}},
      {9, {"hitUncle3"}},
      {10, {"hitSheep"}},
      {11, {"all_obj"}},
      {12, {"table"}},
      {13, {"hitTable"}},
      {14, {"bucket"}},
      {15, {"hitBucket1"}},
      {16, {"machineS"}},
      {17, {"swing.hitS"}},
      {18, {"hitBaby2"}},
      {19, {"hitHen"}},
      {20, {"hitEgg"}},
      {21, {"hitDuck2"}},
      {22, {"hitDuck1"}},
      {23, {"hitHen"}},
      {24, {"wool", "hitPickWool"}},
      {25, {"hitWool"}},
      {26, {"hitDoor"}},
      {27, {"hitLamp"}},
      {28, {"hitTractor"}},
      {29, {"hitTractor"}}}},
    // Posyla's home: where the child and the dad are carried, the drawer,
    // the wardrobe, the piggy bank and its net, the arrow to the mall; then
    // the mall's rack, the trolley and the two dresses. For frames 10 and 12
    // the level first moves the sofa's and the second place's areas to where
    // the child is carried.
    {"posyla",
     "Step1_Posyla",
     "hand1",
     {{2, {"hitChair"}},
      // The child's first place, and the child at the door who shows her dress.
      {3, {"hitPlace1", "baby2.body"}},
      {4, {"hitPlace2"}},
      {5, {"hitDrawer"}},
      {6, {"hitWard"}},
      {7, {"hitNet"}},
      {8, {"hitPigi"}},
      {9, {"hitSofa"}},
      {10, {"hitSofa=346.05,201.55"}},
      {11, {"hintArrow.face"}},
      {12, {"hitPlace2=347.1,181.25"}},
      {13, {"hitRack"}},
      {14, {"hitTrolly"}},
      {15, {"hitGrannyDress"}},
      {16, {"hitMomDress"}},
      {18, {"hitPigi1"}}}},
    // Posyla's kitchen: the child and the dad, the places on the table, the
    // oven, the basin, the sink and its tap, the fridge.
    {"posyla",
     "Step2_Posyla",
     "hand1",
     {{5, {"baby"}},
      {6, {"dad.hitDad"}},
      {7, {"hitPlaceDad"}},
      {8, {"dad.hitDad"}},
      // The bowl to break the egg into and the place the cake stand goes.
      {9, {"bowlStart", "hitRibbon"}},
      {10, {"hitPanPlace"}},
      {11, {"potT"}},
      {12, {"potT"}},
      {13, {"oven.hitOven"}},
      {14, {"basinArea"}},
      {15, {"hitPinkBowl"}},
      {16, {"hitBasin"}},
      {17, {"tap"}},
      {18, {"hitPlace"}},
      {19, {"hitStand"}},
      {20, {"hitTeddy"}},
      {21, {"baby"}},
      {22, {"hitRibbon"}},
      {23, {"fridgeDoor"}},
      // Dad's egg bowl to his place, and the baked cake's tin out of the oven
      // to where the level moves the tin's place.
      {24, {"hitBowlStart1"}},
      {25, {"hitPanPlace=523.55,467.55"}}}},
    // Posyla's party room: the dad at the door, the child's places, the
    // wall and the lights, the crib, the seats at the table, the ball.
    {"posyla",
     "Step3_Posyla",
     "hand1",
     {{2, {"dad3", "hitDad"}},
      {3, {"hitPlace"}},
      {4, {"hitWall"}},
      {5, {"hitTrolly1"}},
      {6, {"hitLight"}},
      {7, {"hitPlace1"}},
      {8, {"hitPlace2"}},
      {9, {"hitNillo"}},
      {10, {"hitTableH"}},
      {11, {"hitTableD"}},
      {12, {"hitTable"}},
      {13, {"hitDad1"}},
      {14, {"hitTableH"}},
      {15, {"hitFloor"}},
      {16, {"hitBall"}},
      {17, {"hitTrolly"}},
      {18, {"ball"}}}},
};

std::string describe(const Rectangle& r) {
  std::ostringstream out;
  out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
  return out.str();
}

// How far apart two rectangles stand: the larger of the gaps between them
// across and down (0 when they touch or overlap).
double gapBetween(const Rectangle& a, const Rectangle& b) {
  const double across = std::max({0.0, b.left() - a.right(), a.left() - b.right()});
  const double down = std::max({0.0, b.top() - a.bottom(), a.top() - b.bottom()});
  return std::max(across, down);
}

// More than a sliver of `a` lies over `b`.
bool overlaps(const Rectangle& a, const Rectangle& b) {
  const Rectangle shared = a.intersection(b);
  return shared.width >= 3 && shared.height >= 3;
}

bool onStage(const Rectangle& r) {
  return r.left() >= 0 && r.top() >= 0 && r.right() <= kStageWidth && r.bottom() <= kStageHeight;
}

class SceneFromLibrary : public ::testing::Test {
 protected:
  SceneFromLibrary() : rt_(support::quietOptions()) {}

  // The symbol built from its game's library files alone: data, no code.
  engine::DisplayObject* open(const std::string& game, const std::string& symbol) {
    const std::filesystem::path dir =
        std::filesystem::path(TOVI_SOURCE_DIR) / "src/games" / game / "library";
    domain_ = std::make_shared<engine::Domain>(rt_.rootDomain());
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (entry.path().extension() != ".json") continue;
      const engine::LibraryLoad loaded = engine::SymbolLibrary::fromFile(entry.path().string());
      for (const auto& e : loaded.errors) ADD_FAILURE() << e;
      domain_->addLibrary(loaded.library);
    }
    root_ = domain_->create<engine::DisplayObject>(symbol, &rt_.stage());
    if (root_) rt_.stage().addChild(root_);
    return root_.get();
  }

  // The object at `path` below the scene, shown: every object on the way is
  // made visible, and a clip that does not hold the next one on its current
  // frame goes to the first frame that does (a character comes on stage).
  engine::DisplayObject* show(const std::string& path) {
    engine::DisplayObject* at = root_.get();
    std::stringstream parts(path);
    std::string part;
    while (at && std::getline(parts, part, '.')) {
      auto* holder = at->asContainer();
      engine::DisplayObject* next = holder ? holder->getChildByName(part).get() : nullptr;
      if (auto* clip = at->asMovieClip(); !next && clip)
        for (int frame = 1; !next && frame <= clip->totalFrames(); ++frame) {
          clip->gotoAndStop(frame);
          next = clip->getChildByName(part).get();
        }
      at = next;
      if (at) at->setVisible(true);
    }
    return at;
  }

  Rectangle boundsOf(const engine::DisplayObject& object) { return object.getBounds(&rt_.stage()); }

  // Where the caption of an object's placeholder box is drawn, centred in it.
  std::optional<Rectangle> captionOf(const engine::DisplayObject& object) {
    const auto& look = object.look();
    if (!look || look->caption.empty()) return std::nullopt;
    const engine::Point a =
        rt_.stage().globalToLocal(object.localToGlobal({look->box.x, look->box.y}));
    const engine::Point b =
        rt_.stage().globalToLocal(object.localToGlobal({look->box.right(), look->box.bottom()}));
    const Rectangle box{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                        std::abs(b.y - a.y)};
    const double width = fonts_.measure(look->caption, kCaptionSize).width;
    return Rectangle{box.x + (box.width - width) / 2, box.y + (box.height - kCaptionSize) / 2,
                     width, kCaptionSize};
  }

  // The captions drawn by `at` and what it holds, as it stands.
  void captionsIn(const engine::DisplayObject& at, std::vector<Rectangle>& out) {
    if (!at.visible()) return;
    if (auto caption = captionOf(at)) out.push_back(*caption);
    if (const auto* holder = at.asContainer())
      for (const auto& child : holder->children()) captionsIn(*child, out);
  }

  engine::Runtime rt_;
  platform::FontLibrary fonts_;
  std::shared_ptr<engine::Domain> domain_;
  std::shared_ptr<engine::DisplayObject> root_;
};

// The boxes a clip draws as it stands, on the stage.
void drawnBoxes(const engine::DisplayObject& at, const engine::DisplayObject& stage,
                std::vector<Rectangle>& out) {
  if (!at.visible()) return;
  if (at.look() && !at.look()->box.isEmpty()) out.push_back(at.getBounds(&stage));
  if (const auto* holder = at.asContainer())
    for (const auto& child : holder->children()) drawnBoxes(*child, stage, out);
}

class PointingHand : public SceneFromLibrary, public ::testing::WithParamInterface<LevelHand> {};

TEST_P(PointingHand, EachFrameStandsNextToWhatItNames) {
  const LevelHand& level = GetParam();
  ASSERT_NE(open(level.game, level.level), nullptr) << level.level;
  auto* hand = dynamic_cast<engine::MovieClip*>(show(level.hand));
  ASSERT_NE(hand, nullptr) << level.level << " has no hand";

  // Every thing the hand points at, shown at once: none may lie under a
  // pointer's box.
  struct Named {
    std::string path;
    Rectangle box;
    std::vector<Rectangle> words;  // its captions and those of the figure it belongs to
  };
  std::vector<Named> named;
  for (const HandFrame& f : level.frames)
    for (const std::string& entry : f.names) {
      // "path=x,y": the thing as the level shows it after moving it to (x, y).
      const std::string path = entry.substr(0, entry.find('='));
      engine::DisplayObject* object = show(path);
      if (!object) {
        ADD_FAILURE() << level.level << " has no " << path;
        continue;
      }
      const double homeX = object->x();
      const double homeY = object->y();
      if (path != entry) {
        std::stringstream at(entry.substr(path.size() + 1));
        double x = 0;
        double y = 0;
        char comma = 0;
        ASSERT_TRUE(at >> x >> comma >> y && comma == ',') << entry;
        object->setX(x);
        object->setY(y);
      }
      std::vector<Rectangle> words;
      captionsIn(*show(path.substr(0, path.find('.'))), words);
      named.push_back({entry, boundsOf(*object), words});
      object->setX(homeX);
      object->setY(homeY);
    }
  for (const std::string& entry : level.clear) {
    const std::string path = entry.substr(0, entry.find('@'));
    engine::DisplayObject* figure = show(path);
    if (!figure) {
      ADD_FAILURE() << level.level << " has no " << path;
      continue;
    }
    if (auto* clip = figure->asMovieClip(); clip && path != entry)
      clip->gotoAndStop(entry.substr(path.size() + 1));
    std::vector<Rectangle> words;
    captionsIn(*figure, words);
    named.push_back({path, boundsOf(*figure), words});
  }
  const auto find = [&](const std::string& path) {
    return std::find_if(named.begin(), named.end(), [&](const Named& n) { return n.path == path; });
  };

  hand->gotoAndStop(1);
  std::vector<Rectangle> resting;
  drawnBoxes(*hand, rt_.stage(), resting);
  EXPECT_TRUE(resting.empty()) << level.level << ": the hand's frame 1 shows something";

  for (const HandFrame& f : level.frames) {
    hand->gotoAndStop(f.frame);
    std::vector<Rectangle> pointers;
    drawnBoxes(*hand, rt_.stage(), pointers);
    const std::string where = std::string(level.level) + " hand frame " + std::to_string(f.frame);
    EXPECT_FALSE(pointers.empty()) << where << " shows no pointer";
    for (const std::string& path : f.names) {
      const auto target = find(path);
      if (target == named.end()) continue;
      const bool pointedAt = std::any_of(pointers.begin(), pointers.end(), [&](const Rectangle& p) {
        return gapBetween(p, target->box) <= kNear;
      });
      EXPECT_TRUE(pointedAt) << where << ": no pointer next to " << path << " "
                             << describe(target->box);
    }
    for (const Rectangle& p : pointers) {
      EXPECT_TRUE(onStage(p)) << where << ": the pointer " << describe(p) << " is off the stage";
      const bool nextToOne = std::any_of(f.names.begin(), f.names.end(), [&](const auto& path) {
        const auto target = find(path);
        return target != named.end() && gapBetween(p, target->box) <= kNear;
      });
      EXPECT_TRUE(nextToOne) << where << ": the pointer " << describe(p)
                             << " stands next to nothing the frame names";
      for (const Named& n : named) {
        const bool ownTarget = std::count(f.names.begin(), f.names.end(), n.path) != 0;
        if (ownTarget && overlaps(p, n.box))
          ADD_FAILURE() << where << ": the pointer " << describe(p) << " lies over " << n.path
                        << " " << describe(n.box);
        else if (std::any_of(n.words.begin(), n.words.end(),
                             [&](const Rectangle& w) { return overlaps(p, w); }))
          ADD_FAILURE() << where << ": the pointer " << describe(p) << " hides words of " << n.path;
      }
    }
  }
}

std::string levelName(const ::testing::TestParamInfo<LevelHand>& info) {
  return info.param.level;
}

INSTANTIATE_TEST_SUITE_P(Levels, PointingHand, ::testing::ValuesIn(kLevels), levelName);

// Words of a Crumpla scene that must stay readable, with what is drawn above
// them as the level shows it.
class CrumplaWords : public SceneFromLibrary {
 protected:
  // The boxes drawn above `object` in the scene (later in drawing order).
  std::vector<Rectangle> drawnAbove(const engine::DisplayObject& object) {
    std::vector<const engine::DisplayObject*> order;
    walk(*root_, order);
    const auto at = std::find(order.begin(), order.end(), &object);
    std::vector<Rectangle> above;
    if (at == order.end()) return above;
    for (auto it = std::next(at); it != order.end(); ++it)
      if ((*it)->look() && !(*it)->look()->box.isEmpty() && !isInside(**it, object))
        above.push_back(boundsOf(**it));
    return above;
  }

  // No box drawn above the caption of the object at `path` (or above any of
  // its box, with `wholeBox`) hides part of it.
  void expectUncovered(const std::string& path, bool wholeBox) {
    const engine::DisplayObject* object = show(path);
    ASSERT_NE(object, nullptr) << path;
    const std::optional<Rectangle> words =
        wholeBox ? std::optional<Rectangle>(boundsOf(*object)) : captionOf(*object);
    ASSERT_TRUE(words) << path << " has no caption";
    for (const Rectangle& box : drawnAbove(*object))
      EXPECT_FALSE(overlaps(box, *words))
          << path << " " << describe(*words) << " lies under " << describe(box);
  }

 private:
  static void walk(const engine::DisplayObject& at,
                   std::vector<const engine::DisplayObject*>& order) {
    if (!at.visible()) return;
    order.push_back(&at);
    if (const auto* holder = at.asContainer())
      for (const auto& child : holder->children()) walk(*child, order);
  }
  static bool isInside(const engine::DisplayObject& object, const engine::DisplayObject& holder) {
    for (const engine::DisplayObject* at = object.parent(); at; at = at->parent())
      if (at == &holder) return true;
    return false;
  }
};

// At the stove the child's bubble is placed over her head, mirrored or not,
// and she is tapped while it shows.
TEST_F(CrumplaWords, TheChildAtTheStoveStaysReadableUnderHerBubble) {
  ASSERT_NE(open("crumpla", "Step2_Crumpla"), nullptr);
  engine::DisplayObject* bubble = show("hint");
  ASSERT_NE(bubble, nullptr);
  bubble->setX(347);
  bubble->setY(224);
  expectUncovered("tovi2.tovihit", false);
  bubble->setScaleX(-1);
  expectUncovered("tovi2.tovihit", false);
}

// The party things that come out of mom's bag stand in a row beside the spot
// for the card bag and the card bag itself.
TEST_F(CrumplaWords, TheUnpackedShoppingStandsClearOfTheCardBag) {
  ASSERT_NE(open("crumpla", "Step1_Crumpla"), nullptr);
  for (const char* path : {"cakepop", "dress", "cookies", "cups", "princess"}) show(path);
  show("cardbag");
  for (const char* path : {"cakepop", "dress", "cookies", "cups", "princess"})
    expectUncovered(path, true);
}

}  // namespace
