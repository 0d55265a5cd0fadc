// What a child taps in a level, in every game's library: each tap region
// lies on the thing it stands for (a tap on that thing's middle lands on it,
// or the region sits inside the thing), and no hint bubble, at any of the
// places the level's code puts it, hides anything to tap, the words a child
// reads there or the level's bar, score and clock, or leaves the stage.
//
// A tap region is an instance named "hit..." or "...hit" ("hitTV", "tovihit",
// "doorHit"). It stands for the object its name gives beside it in the same
// holder ("hitTovi1" for "tovi1", "doorHit" for "door"), else for the
// character or prop that holds it ("sleepmom.mhit"), or for what kStandsFor
// names. A region that draws a captioned box is its own picture; one named
// after something carried is where that goes; one named after nothing in
// sight (a drop zone on the floor) is a place, which only the bubble test
// judges. Under a bubble, tap regions, buttons ("btn...") and pickable
// objects count as things to tap.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "library_scene.h"

namespace {

using namespace layout_test;

// The name a tap region gives the thing it stands for ("trolly" for
// "hitTrolly", "tovi" for "tovihit", "" for "hit1"), or nothing when `name`
// names no tap region.
std::optional<std::string> regionStem(const std::string& name) {
  std::string n = lower(name);
  std::string stem;
  if (n.rfind("hit", 0) == 0)
    stem = n.substr(3);
  else if (n.size() > 3 && n.compare(n.size() - 3, 3, "hit") == 0)
    stem = n.substr(0, n.size() - 3);
  else
    return std::nullopt;
  while (!stem.empty() && stem.front() == '_') stem.erase(stem.begin());
  while (!stem.empty() && stem.back() == '_') stem.pop_back();
  return withoutNumber(stem).empty() ? std::string() : stem;
}

bool isTapRegion(const std::string& name) {
  return regionStem(name).has_value();
}

bool isButton(const std::string& name) {
  return lower(name).rfind("btn", 0) == 0;
}

engine::Rectangle unite(const std::optional<engine::Rectangle>& a, const engine::Rectangle& b) {
  if (!a || a->isEmpty()) return b;
  if (b.isEmpty()) return *a;
  const double left = std::min(a->left(), b.left()), top = std::min(a->top(), b.top());
  const double right = std::max(a->right(), b.right()), bottom = std::max(a->bottom(), b.bottom());
  return {left, top, right - left, bottom - top};
}

// What `holder` draws on the stage, leaving out its tap regions (which are
// not what a child sees of it).
std::optional<engine::Rectangle> drawnOf(engine::DisplayObject& holder,
                                         const engine::DisplayObject& stage) {
  std::optional<engine::Rectangle> area;
  if (const auto& look = holder.look(); look && !look->box.isEmpty())
    area = onStage(holder, look->box, stage);
  if (auto* container = holder.asContainer())
    for (const auto& child : container->children())
      if (child->visible() && !isTapRegion(child->name()))
        if (auto inner = drawnOf(*child, stage)) area = unite(area, *inner);
  return area;
}

engine::Point centreOf(const engine::Rectangle& r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// The thing the region at `p` stands for, among the scene's visible objects:
// the object beside it that its name gives, else its holder when the name
// gives the holder or nothing.
const Placed* depictedBy(const Placed& p, const std::vector<Placed>& placed,
                         const std::string& rootPath) {
  const std::string stem = *regionStem(p.name);
  const std::string holderPath = p.path.substr(0, p.path.rfind('.'));
  if (!stem.empty()) {
    for (const Placed& other : placed) {
      if (&other == &p || isTapRegion(other.name) || other.path != holderPath + "." + other.name)
        continue;
      const std::string n = lower(other.name);
      if (n == stem || withoutNumber(n) == stem || n == withoutNumber(stem)) return &other;
    }
  }
  if (holderPath == rootPath) return nullptr;
  const std::string holderName = lower(holderPath.substr(holderPath.rfind('.') + 1));
  if (!stem.empty() && holderName.find(withoutNumber(stem)) == std::string::npos) return nullptr;
  for (const Placed& other : placed)
    if (other.path == holderPath) return &other;
  return nullptr;
}

// Regions whose names do not say what they stand for, by scene (as named in
// test names): the region, the thing, and the label that shows the thing
// when the level brings it in later ("" when in sight at the start).
struct StandsFor {
  const char* scene;
  const char* region;
  const char* thing;
  const char* label = "";
};

const StandsFor kStandsFor[] = {
    {"Step1_Pannik", "hitTrolly", "baby.innerBaby.trolly"},
    {"Step1_Zorbo", "hitStick", "s11"},
    {"Step1_Zorbo", "momDropHit", "mom2", "normal"},
    {"Step1_Zorbo", "circleHit", "btnCircle", "end"},
    {"Step5_Zorbo", "hitStop", "stopButton"},
    {"Step5_Zorbo", "hitCircle", "btnCircle", "end"},
    {"BathRoom_Zorbo", "hitBrush", "screen.brush"},
    {"BathRoom_Zorbo", "hitShower", "tap"},
    {"BathRoom_Zorbo", "hitCircle", "btnCircle", "end"},
    {"LeavingRoom_Zorbo", "hitPopup", "popup"},
    {"LeavingRoom_Zorbo", "hitCircle", "btnCircle", "end"},
    {"Kitchen_Zorbo", "hitPlate", "kitchen.p1"},
    {"Kitchen_Zorbo", "hitOvenDoor", "oven"},
    {"Kitchen_Zorbo", "hitOvenON", "ovenButton", "mid"},
    {"Kitchen_Zorbo", "hitMouth", "alien", "normal"},
    {"Kitchen_Zorbo", "hitAlienFace", "alien", "normal"},
    {"Kitchen_Zorbo", "hitHeadDonut", "alien", "normal"},
    {"Kitchen_Zorbo", "hitFreez", "fridge"},
    {"Kitchen_Zorbo", "hitfridgeJelly", "fridge"},
    {"Kitchen_Zorbo", "hitCloseFridge", "fridge"},
    {"BedRoom_Zorbo", "hitToy1", "rack.toyPic1"},
    {"BedRoom_Zorbo", "hitToy2", "rack.dollPic1"},
    {"BedRoom_Zorbo", "hitDuck", "rack.duckPic1"},
    {"BedRoom_Zorbo", "hitBaby", "bed.alien1"},
    {"BedRoom_Zorbo", "hitKiss", "kissIcon.icons", "8"},
    {"BedRoom_Zorbo", "hitCircle", "btnCircle", "end"},
    {"Step3_Zorbo", "toviscissorHit", "tovi3", "lookingAtBox2"},
    {"Step3_Zorbo", "toyHit", "duck"},
    {"Step2_Whiskit", "ovenhit", "ovendoor"},
    {"Step2_Whiskit", "dropshit", "sheet"},
};

class TapTargets : public ::testing::TestWithParam<SceneRow>, protected LibraryScene {};

// Whether a tap on the middle of what the child sees lands on the region, or
// the region lies within it (a face on a character).
bool liesOn(const engine::Rectangle& region, const engine::Rectangle& seen) {
  const engine::Point middle = centreOf(seen), regionMiddle = centreOf(region);
  return region.intersects(seen) &&
         (region.contains(middle.x, middle.y) || seen.contains(regionMiddle.x, regionMiddle.y));
}

TEST_P(TapTargets, EveryTapRegionLiesOnWhatItStandsFor) {
  const SceneRow& row = GetParam();
  ASSERT_FALSE(open(row).empty());
  const std::vector<Placed> placed = showAtStart(row);
  const auto judge = [&](const std::string& regionPath, engine::DisplayObject& region,
                         const std::string& thingPath, engine::DisplayObject& thing) {
    const std::optional<engine::Rectangle> seen = drawnOf(thing, rt_.stage());
    const engine::Rectangle area = region.getBounds(&rt_.stage());
    if (!seen || seen->isEmpty())
      ADD_FAILURE() << thingPath << " shows nothing for " << regionPath << " to stand for";
    else
      EXPECT_TRUE(liesOn(area, *seen)) << regionPath << " " << describe(area) << " is not on "
                                       << thingPath << " " << describe(*seen);
  };
  const Pickables pickable(row, placed);
  for (const Placed& p : placed) {
    // A region that draws a captioned box of its own is the picture of what
    // it stands for.
    const auto& look = p.object->look();
    if (!isTapRegion(p.name) || (look && !look->caption.empty())) continue;
    // A region named after something the child carries is where it goes.
    const Placed* thing = depictedBy(p, placed, row.symbol);
    const auto drawn = thing ? drawnOf(*thing->object, rt_.stage()) : std::nullopt;
    if (thing && !pickable(*thing) && drawn && !drawn->isEmpty())
      judge(p.path, *p.object, thing->path, *thing->object);
  }
  for (const StandsFor& s : kStandsFor) {
    if (testName(row) != s.scene) continue;
    engine::DisplayObject* region = find(*root_, s.region);
    engine::DisplayObject* thing = find(*root_, s.thing);
    if (!region || !thing) {
      ADD_FAILURE() << s.scene << ": no " << (region ? s.thing : s.region);
      continue;
    }
    if (auto* clip = *s.label ? thing->asMovieClip() : nullptr) sendTo(*clip, s.label);
    judge(s.region, *region, s.thing, *thing);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, TapTargets, ::testing::ValuesIn(levelScenes()),
                         [](const ::testing::TestParamInfo<SceneRow>& info) {
                           return testName(info.param);
                         });

// A place the level's code puts a bubble at, facing as placed or turned
// over (its scale negated from the placed bubble's).
struct Place {
  double x, y;
  bool flipX = false;
  bool flipY = false;
  // What takes no tap while the bubble stands here (its part of the level
  // is over or yet to come), by paths below the scene's root.
  std::vector<std::string> notInPlay = {};
  // What the level shows while the bubble stands here, beyond the scene's
  // start: characters sent to a label, by paths below the scene's root, ""
  // for one it has taken away.
  std::vector<std::pair<std::string, std::string>> shown = {};
};

struct BubbleRow {
  const char* game;
  const char* symbol;
  int frame;           // the level's frame that shows the scene (0: as created)
  const char* bubble;  // its path below the scene's root
  // Where the level's code puts it; none: it stays where placed.
  std::vector<Place> places;
  // Characters sent to a label that shows them with their hit areas, by
  // paths below the scene's root, after the scene's start.
  std::vector<std::pair<std::string, std::string>> shown = {};
  // Objects tapped that no name tells (a prop tapped as it stands), judged
  // even where the level's start hides them.
  std::vector<std::string> alsoTapped = {};
};

std::string bubbleName(const BubbleRow& row) {
  std::string name = row.symbol;
  if (row.frame > 0) name += "_frame" + std::to_string(row.frame);
  return name + "_" + row.bubble;
}

// The scene row of the layout tests that shows the same scene at its start, if
// any.
const SceneRow* sceneOf(const BubbleRow& row) {
  for (const SceneRow& scene : levelScenes())
    if (std::string(scene.symbol) == row.symbol && scene.frame == row.frame && !scene.state)
      return &scene;
  return nullptr;
}

void PrintTo(const BubbleRow& row, std::ostream* out) {
  *out << row.game << " " << bubbleName(row);
}

const BubbleRow kBubbles[] = {
    {"pannik", "Step1_Pannik", 0, "bubble", {}},
    {"pannik", "Step2_Pannik", 0, "bubble", {{210.55, 168.45}, {590.05, 166.95, true}}},
    {"pannik", "Step3_Pannik", 0, "bubble", {}},
    {"pannik", "Step4_Pannik", 0, "bubble", {}},
    {"pannik", "Step4_Pannik", 0, "bubble1", {}},
    {"haybell", "Step1_Haybell", 0, "hint", {}},
    {"haybell", "Step1_Haybell", 0, "hintU", {}},
    // The drop areas take the child and the uncle only while they are carried,
    // and the child's bubble is shut while she is. The hen house's door opens
    // only once she stands at it; the uncle has driven off before she goes to
    // the pig; at the hen house the tap, the bucket and the swing are done with.
    {"haybell",
     "Step2_Haybell",
     0,
     "hintH",
     {{188.35, 113.8, true},
      {179.2, 134.85, true},
      {449.2, 134.85},
      {660.25, 172.25, false, true, {"hitDoor2"}},
      {618.25, 120.4, false, false, {"swing", "hitTovi1", "hitDoor2"}},
      {369.25, 111.4},
      {331.3, 124.8, true, false, {"hitUncle2", "uncle2"}},
      {569.25, 151.4, false, false, {"swing", "hitTovi1", "hitTapB", "tap", "bucket_tap"}}},
     {},
     {"tap", "bucket_tap", "baby2", "baby3", "baby4", "baby5", "baby9", "uncle2", "swing"}},
    {"haybell", "Step2_Haybell", 0, "hintU", {{232, 107.55, true, true}}},
    {"haybell",
     "Step3_Haybell",
     0,
     "hintU",
     {{200.65, 192.7},
      {174.75, 126.9},
      {146.95, 119.9},
      {216.95, 135.9, true},
      {664, 306, false, true, {"hitSwing"}}}},
    {"haybell", "Step3_Haybell", 0, "hintH", {{662.7, 173.5, false, true}, {582.7, 173.5}}},
    {"posyla",
     "Step1_Posyla",
     2,
     "bubble",
     // The drawer is asked for only once the child stands beside it, with
     // the bubble; the bears' shelf keeps its bears from taps.
     {{150, 380},
      {575.3, 225.6, true, false, {"hitDrawer", "hitDrawer1"}},
      {484.7, 131.55, true, false, {"teddies.teddy3"}},
      {371.3, 107.8, true, false, {"teddies.teddy1", "teddies.teddy2", "teddies.teddy3"}},
      {296.5, 104.8, true, false, {"teddies.teddy1"}},
      {309.45, 217.8},
      {508.85, 105.45}}},
    // The piggy bank is opened before dad comes home and sits down.
    {"posyla",
     "Step1_Posyla",
     2,
     "bubble1",
     {{470, 100}, {161.85, 148.25, true, false, {"hitPigi"}}}},
    {"posyla", "Step1_Posyla", 12, "bubble", {{508.85, 105.45}}},
    {"posyla", "Step1_Posyla", 12, "bubble1", {{161.85, 148.25, true}}},
    {"posyla",
     "Step2_Posyla",
     0,
     "bubble",
     // The frosting bowl is filled before she washes.
     {{440, 250}, {579.55, 195.7}, {682.1, 271.4}, {333.2, 260.5, true, false, {"hitPinkBowl"}}}},
    {"posyla",
     "Step2_Posyla",
     0,
     "bubble1",
     {{600, 250}, {19.65, 117.45, true, true}, {521.9, 192.1}}},
    {"posyla",
     "Step3_Posyla",
     0,
     "bubble",
     // The child's seat has moved to her second place as the bubble comes
     // to the table, and the plates' place is gone once they are laid.
     {{685.05, 137.05, true, true},
      {15.9, 244},
      {444.2, 263.2},
      {489.3, 290.35, true, false, {"hitTableH"}},
      {470.5, 209.9, true, false, {"hitTable"}}}},
    {"posyla",
     "Step3_Posyla",
     0,
     "bubble1",
     {{560, 120}, {354.1, 221.75, true}, {385.2, 188, true}}},
    {"posyla", "Step4_Posyla", 0, "hint", {{152, 242, true}, {210, 330}}},
    {"posyla",
     "Step4_Posyla",
     0,
     "ohint",
     {{400, 154, true},
      {552, 149, true},
      {426, 220},
      // Nillo cries in his crib while the family sits at the table.
      {672.15,
       249.5,
       false,
       false,
       {},
       {{"tablemom", "normaltroffy"},
        {"tablegranny", "normaltroffy"},
        {"tabledad", "normal"},
        {"tabletovi", "normal"},
        {"nillo", "cry"},
        {"sleepmom", ""},
        {"dad", ""},
        {"tovi", ""},
        {"standmom", ""},
        {"doordad", ""},
        {"standgranny", ""},
        {"lightpatch", "blank"}}},
      {444, 170, true},
      {496, 160, true},
      {59, 200},
      {480, 150}}},
    {"zorbo", "Step1_Zorbo", 0, "hint", {{485, 229}, {583, 242}, {361, 108}}},
    {"zorbo", "Step2_Zorbo", 0, "hint", {{275, 165}}},
    {"zorbo",
     "Step3_Zorbo",
     0,
     "hint",
     // The box is cut before Tovi is asked for; the bubble closes as both
     // are picked, before they are dropped.
     {{514, 135},
      {355, 131},
      {308, 239, true, false, {"hitt1"}},
      {543, 169},
      {724, 231, false, false, {"dropBothHit"}}}},
    {"zorbo", "Step6_Zorbo", 2, "hint", {{396, 88}}},
    {"zorbo", "BathRoom_Zorbo", 0, "hint", {{218, 118}, {393, 81}}},
    {"zorbo",
     "BedRoom_Zorbo",
     0,
     "hint",
     // The doll is put on the bed before the kiss is asked for.
     {{180, 133},
      {620, 135, true},
      {448, 330, false, false, {"hitBed"}},
      {196, 147},
      {572, 135, true}}},
    {"zorbo", "Kitchen_Zorbo", 0, "hint", {{387, 110}, {235, 148}, {235, 148, true}}},
    // The television is tapped only while the alien plays on its own.
    {"zorbo", "LeavingRoom_Zorbo", 0, "hint", {{403, 127, false, false, {"hitTV"}}, {307, 122}}},
    {"whiskit",
     "Step5_Whiskit",
     1,
     "hint",
     {{290, 100}, {470, 165}, {198, 220, true}, {440, 127}},
     {{"tovi2", "normal"}},
     {"toys", "bag", "droptovi2", "droptoys", "hintArrow"}},
    {"whiskit",
     "Step5_Whiskit",
     2,
     "hint",
     {{215, 235, true}},
     {{"outtovi", "normal"}},
     {"outtovi.tovihit", "hitdoor"}},
    {"whiskit",
     "Step2_Whiskit",
     1,
     "hint",
     {{240, 150}, {420, 120, true}},
     {{"tovi2", "normal"}},
     {"butter", "sheet", "plate", "bowl", "ovenbutton", "droptovi1", "droptovi2", "panel"}},
    {"whiskit",
     "Step3_Whiskit",
     1,
     "hint",
     {{222, 160}, {320, 170}, {557, 117, true}, {225, 140}},
     {{"tovi2", "Expnormalfruit"}},
     {"droptovi1", "droptovi2", "shelf1", "shelf2", "cuttingboard", "fruitpiece", "fruitplate",
      "plate", "tray", "water"}},
    {"whiskit",
     "Step4_Whiskit",
     1,
     "hint",
     {{455, 125}, {310, 215}, {195, 160}},
     {{"tovi2", "normal"}, {"bunny", "normal"}, {"bird", "normal"}, {"mom1", "normal"}},
     {"droptovi1", "basket"}},
    {"crumpla", "Step1_Crumpla", 0, "hint", {}},
    {"crumpla", "Step2_Crumpla", 0, "hint", {}},
    {"crumpla", "Step2_Crumpla", 0, "mhint", {}},
    {"crumpla", "Step3_Crumpla", 0, "hint", {}},
    {"crumpla", "Step4_Crumpla", 0, "hint", {}},
    {"crumpla", "Step4_Crumpla", 0, "mhint", {}},
    {"crumpla", "Step4_Crumpla", 0, "lhint", {}},
    {"crumpla", "Step4_Crumpla", 0, "jhint", {}},
    {"crumpla", "Step4_Crumpla", 0, "ohint", {}},
};

// The label at which a bubble has finished opening, or "" when it has none.
std::string openLabel(const engine::MovieClip& bubble) {
  if (!bubble.symbol()) return {};
  for (const char* label : {"end", "canAct"})
    for (const auto& l : bubble.symbol()->labels)
      if (l.name == label) return label;
  return {};
}

// A bubble hides a target or words when it covers their middle or a quarter
// of them: what is left in sight is neither where a child taps the target
// nor enough to read the words by (a bubble's rounded edge over the end of
// a long caption leaves it readable).
bool hidesTarget(const engine::Rectangle& bubble, const engine::Rectangle& target) {
  if (target.isEmpty()) return false;  // it draws nothing
  const engine::Rectangle shared = bubble.intersection(target);
  const engine::Point middle = centreOf(target);
  return bubble.contains(middle.x, middle.y) ||
         shared.width * shared.height * 4 >= target.width * target.height;
}

std::string whereIs(const Place& at) {
  std::ostringstream out;
  out << "at (" << at.x << ", " << at.y << ")" << (at.flipX ? ", turned" : "")
      << (at.flipY ? ", upside down" : "");
  return out.str();
}

class BubblePlaces : public ::testing::TestWithParam<BubbleRow>, protected LibraryScene {
 protected:
  // Opens the row's scene as the level starts it, with what `shown` adds and
  // its bubble open, and returns the scene's named objects.
  std::vector<Placed> openWithBubble(
      const BubbleRow& row, const std::vector<std::pair<std::string, std::string>>& shown) {
    if (root_) rt_.stage().removeChild(root_.get());
    bubble_ = nullptr;
    const SceneRow* scene = sceneOf(row);
    const SceneRow own{row.game, row.symbol, {}, row.frame, row.alsoTapped};
    opened_ = scene ? *scene : own;
    for (const std::string& path : row.alsoTapped) opened_.alsoPickable.push_back(path);
    std::vector<Placed> placed;
    if (open(opened_).empty()) return placed;
    showAtStart(opened_);
    for (const auto* labels : {&row.shown, &shown}) {
      for (const auto& [path, label] : *labels) {
        engine::DisplayObject* object = find(*root_, path);
        if (object && label.empty()) {
          object->setVisible(false);
          continue;
        }
        auto* clip = object ? object->asMovieClip() : nullptr;
        if (!clip) {
          ADD_FAILURE() << row.symbol << ": no clip " << path;
          return placed;
        }
        sendTo(*clip, label);
      }
    }
    engine::DisplayObject* bubble = find(*root_, row.bubble);
    if (!bubble || !bubble->asMovieClip()) {
      ADD_FAILURE() << row.symbol << ": no bubble " << row.bubble;
      return placed;
    }
    bubble->setVisible(true);
    if (const std::string label = openLabel(*bubble->asMovieClip()); !label.empty())
      bubble->asMovieClip()->gotoAndStop(label);
    bubble_ = bubble;
    collect(*root_, row.symbol, placed);
    return placed;
  }

  // Whether the object at `path` is the bubble or shows in it.
  bool ofBubble(const BubbleRow& row, const std::string& path) const {
    const std::string bubblePath = std::string(row.symbol) + "." + row.bubble;
    return path == bubblePath || inside(path, bubblePath);
  }

  // Opens the scene afresh for each of the row's places, as the level shows
  // it while the bubble stands there, puts the open bubble there and hands
  // `judge` the place, what the bubble covers on the stage and the scene's
  // named objects.
  template <typename Judge>
  void walkPlaces(const BubbleRow& row, Judge judge) {
    const std::size_t count = std::max<std::size_t>(row.places.size(), 1);
    for (std::size_t i = 0; i < count; ++i) {
      const Place* given = row.places.empty() ? nullptr : &row.places[i];
      const std::vector<Placed> placed = openWithBubble(row, given ? given->shown : Place{}.shown);
      if (placed.empty() || !bubble_) {
        ADD_FAILURE() << row.symbol << ": the scene did not open";
        return;
      }
      // Without places of its own the bubble stays where the library puts it.
      const Place at = given ? *given : Place{bubble_->x(), bubble_->y()};
      const double placedScaleX = bubble_->scaleX(), placedScaleY = bubble_->scaleY();
      bubble_->setX(at.x);
      bubble_->setY(at.y);
      bubble_->setScaleX(at.flipX ? -placedScaleX : placedScaleX);
      bubble_->setScaleY(at.flipY ? -placedScaleY : placedScaleY);
      judge(at, bubble_->getBounds(&rt_.stage()), placed);
    }
  }

  SceneRow opened_{};
  engine::DisplayObject* bubble_ = nullptr;
};

TEST_P(BubblePlaces, NothingToTapLiesUnderTheBubbleAtAnyOfItsPlaces) {
  const BubbleRow& row = GetParam();
  walkPlaces(
      row, [&](const Place& at, const engine::Rectangle& area, const std::vector<Placed>& placed) {
        const Pickables pickable(opened_, placed);
        std::vector<const Placed*> targets;
        for (const Placed& p : placed)
          if ((isTapRegion(p.name) || isButton(p.name) || pickable(p)) && !ofBubble(row, p.path))
            targets.push_back(&p);
        // What the row names is judged even where the level brings it in later.
        std::vector<Placed> named;
        named.reserve(row.alsoTapped.size());
        for (const std::string& path : row.alsoTapped) {
          const std::string full = std::string(row.symbol) + "." + path;
          if (std::any_of(targets.begin(), targets.end(),
                          [&](const Placed* t) { return t->path == full; }))
            continue;
          engine::DisplayObject* object = find(*root_, path);
          if (!object) {
            ADD_FAILURE() << row.symbol << ": no " << path;
            continue;
          }
          named.push_back({full, object->name(), object, 0});
          targets.push_back(&named.back());
        }
        if (targets.empty()) ADD_FAILURE() << row.symbol << ": nothing to tap";
        for (const Placed* target : targets) {
          const std::string name = target->path.substr(std::string(row.symbol).size() + 1);
          if (std::find(at.notInPlay.begin(), at.notInPlay.end(), name) != at.notInPlay.end())
            continue;
          const engine::Rectangle r = target->object->getBounds(&rt_.stage());
          if (hidesTarget(area, r))
            ADD_FAILURE() << target->path << " " << describe(r) << " lies under the bubble "
                          << describe(area) << " " << whereIs(at);
        }
      });
}

// Whether the object at `path` is another bubble of the row's scene, or
// shows in it: that bubble's words are judged on its own row, where the
// level puts it, not where the library leaves it.
bool ofOtherBubble(const BubbleRow& row, const std::string& path) {
  for (const BubbleRow& other : kBubbles) {
    if (std::string(other.symbol) != row.symbol || other.frame != row.frame ||
        std::string(other.bubble) == row.bubble)
      continue;
    const std::string otherPath = std::string(row.symbol) + "." + other.bubble;
    if (path == otherPath || inside(path, otherPath)) return true;
  }
  return false;
}

// Every caption and text in sight while the bubble stands at a place (of a
// character, a prop, a place in the scene) stays readable: the bubble hides
// neither its middle nor a quarter of it. The bubble's own words, and what
// it shows, are what the child reads there instead.
TEST_P(BubblePlaces, NoWordsInSightLieUnderTheBubbleAtAnyOfItsPlaces) {
  const BubbleRow& row = GetParam();
  walkPlaces(
      row, [&](const Place& at, const engine::Rectangle& area, const std::vector<Placed>& placed) {
        std::vector<Words> words = wordsOf(placed, rt_.stage(), fonts_);
        std::erase_if(words, [&](const Words& w) {
          return ofBubble(row, w.owner->path) || ofOtherBubble(row, w.owner->path);
        });
        if (words.empty()) ADD_FAILURE() << row.symbol << ": no words in sight";
        for (const Words& w : words)
          if (hidesTarget(area, w.at))
            ADD_FAILURE() << w.owner->path << " \"" << w.text << "\" " << describe(w.at)
                          << " lies under the bubble " << describe(area) << " " << whereIs(at);
      });
}

// The level's strip along its edge: its happiness bar, score and clock, and
// its pause and sound buttons.
bool inStrip(const std::string& name) {
  static const std::set<std::string> kStrip = {
      "gameBar", "scoreText", "txtTime", "btnPause", "soundBn", "soundBnEffects", "soundPannel"};
  return kStrip.count(name) != 0;
}

// A bubble stands clear of the level's strip at every one of its places: a
// bubble over the end of the bar or over the score hides how the level goes.
TEST_P(BubblePlaces, TheBubbleStandsClearOfTheBarAndScoreAtEachOfItsPlaces) {
  const BubbleRow& row = GetParam();
  walkPlaces(row, [&](const Place& at, const engine::Rectangle& area,
                      const std::vector<Placed>& placed) {
    int strip = 0;
    for (const Placed& p : placed) {
      if (p.path != std::string(row.symbol) + "." + p.name || !inStrip(p.name)) continue;
      ++strip;
      engine::Rectangle r = p.object->getBounds(&rt_.stage());
      // A score or clock is its line of digits, as wide as its field
      // (the number grows).
      if (const auto* field = dynamic_cast<const engine::TextField*>(p.object))
        r = {r.x, r.y + kTextMargin, r.width, std::min(field->defaultTextFormat().size, r.height)};
      if (area.intersects(r))
        ADD_FAILURE() << p.path << " " << describe(r) << " lies under the bubble " << describe(area)
                      << " " << whereIs(at);
    }
    if (strip == 0) ADD_FAILURE() << row.symbol << ": no bar, score or clock";
  });
}

INSTANTIATE_TEST_SUITE_P(Levels, BubblePlaces, ::testing::ValuesIn(kBubbles),
                         [](const ::testing::TestParamInfo<BubbleRow>& info) {
                           return bubbleName(info.param);
                         });

}  // namespace
