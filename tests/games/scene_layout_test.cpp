// The level scenes of every game's library, as a player sees them at their
// first frame: every pickable object and drop target lies wholly on the
// 800 x 480 stage, and no pickable object's centre is covered by another
// pickable or a drop target drawn above it (its caption could not be read,
// nor the object tapped). A pickable object is one that has a drag copy: an
// instance "D" + its name, or "D" + its name without the trailing number
// ("carrot2" has "Dcarrot"), or "D" + its name + "2" ("remote" has
// "Dremote2"), or an object named "drag_..." in a scene with the shared copy
// `Dobject`. A drop target is an instance named "hit...".
// A pickable object's caption fits its box (it is clipped to it) and no other
// pickable object drawn above covers any of it.
//
// A scene whose shelves scroll is seen once per stop of the scroll; each
// object is checked in the view where it is wholly on the stage, or else
// reported. A later game adds its scenes as rows of kScenes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/code/Domain.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"
#include "platform/render/Fonts.h"
#include "support/Headless.h"

namespace {

constexpr double kStageWidth = 800;
constexpr double kStageHeight = 480;
// The size in pixels at which placeholder boxes draw their captions.
constexpr double kCaptionSize = 11;
// A text field's inner margin and line height (times its text size).
constexpr double kTextMargin = 2;
constexpr double kLineHeight = 1.2;
// The smallest text size a person reads without effort.
constexpr double kSmallestText = 9;

// A holder that the level moves by whole views (shelves scrolled by a
// button): `count` views, the holder's x stepping by `step` from its place.
struct Scroll {
  const char* path;  // dotted instance names below the scene's root
  double step;
  int count;
};

struct SceneRow {
  const char* game;    // the folder under src/games
  const char* symbol;  // the level's symbol
  std::vector<Scroll> scrolls;
  // The frame of the level that shows the scene (0: as created). A level
  // with several scenes has a row for each.
  int frame = 0;
  // Objects picked or tapped that have no drag copy of their own (a copy
  // shared by several, a hit region inside a character), by their paths
  // below the scene's root; they are judged as pickable objects are.
  std::vector<std::string> alsoPickable = {};
  // What the level's code changes as it starts, by paths below the scene's
  // root: the label (or frame number) a clip is sent to, or "" for an object
  // it hides. Words are judged as a child first sees them; a door that hides
  // what lies behind it until opened is judged open.
  std::vector<std::pair<std::string, std::string>> atStart = {};
};

// The kitchen levels' level-up panel hides itself on its first frame.
const std::vector<std::pair<std::string, std::string>> kPanelRests = {{"levelUp", ""}};

// Level 1 of Pannik rolls its shelves one section of 900 to the left per
// step, five sections in all.
const SceneRow kScenes[] = {
    {"pannik", "Step1_Pannik", {{"rack.rack1", -900, 5}}, 0, {}, kPanelRests},
    // Pannik's kitchen levels hide what is put in its place until it is;
    // their bubbles are judged open.
    {"pannik",
     "Step2_Pannik",
     {},
     0,
     {},
     {{"levelUp", ""},
      {"cookMc.Rblender", ""},
      {"cookMc.Rapple", ""},
      {"cookMc.Rjuice", ""},
      {"cookMc.Rbowl1", ""},
      {"bowl2", ""}}},
    {"pannik",
     "Step3_Pannik",
     {},
     0,
     {},
     {{"levelUp", ""},
      {"bubble", "canAct"},
      {"Rbottle", ""},
      {"RwipeBox", ""},
      {"Rpuree1", ""},
      {"Rpuree2", ""}}},
    {"pannik",
     "Step4_Pannik",
     {},
     0,
     {},
     {{"levelUp", ""},
      {"bubble", "canAct"},
      {"puree1", ""},
      {"puree2", ""},
      {"bottle", ""},
      {"wipeBox", ""},
      {"puree11", ""},
      {"puree22", ""}}},
    // Haybell's first level shows Tovi only in the crib and hides the uncle's
    // second place.
    {"haybell",
     "Step1_Haybell",
     {},
     0,
     {},
     {{"levelUp", ""},
      {"baby1", "normal"},
      {"baby2", ""},
      {"baby3", ""},
      {"baby4", ""},
      {"uncle2", ""}}},
    {"whiskit", "Step5_Whiskit", {}},
    // Zorbo's first level at its first visit, as its code sets it.
    {"zorbo",
     "Step1_Zorbo",
     {},
     0,
     {},
     {{"blackOut", ""},
      {"knock", ""},
      {"tovi2", ""},
      {"floorHit", ""},
      {"nilo", "normal"},
      {"mom", "reading"},
      {"tovi1", "normal"},
      {"mom2", "blank"},
      {"tovi3", "blank"},
      {"TV", "blank"},
      {"box", "blank"},
      {"tovi4", "blank"},
      {"paper", "blank"}}},
    {"zorbo", "Step2_Zorbo", {}},
    {"zorbo", "Step5_Zorbo", {}},
    // Zorbo's rocket hunt (its second visit) as it starts: the close-ups
    // of the parts and the landed rocket out of sight.
    {"zorbo",
     "Step7_Zorbo",
     {},
     0,
     {},
     {{"zoom_tail", ""},
      {"zoom_circle", ""},
      {"zoom_red", ""},
      {"zoom_backTail", ""},
      {"zoom_feather1", ""},
      {"zoom_feather2", ""},
      {"zoom_rocketBody", ""},
      {"smoke", ""},
      {"downRocket", "blank"},
      {"alienRun", "blank"},
      {"tovi", "normal77"},
      {"patch", ""}}},
    // Posyla's level 1 shows its home on frames 2 to 11, the mall on 12.
    {"posyla", "Step1_Posyla", {}, 2},
    {"posyla", "Step1_Posyla", {}, 12},
    {"posyla", "Step2_Posyla", {}},
    // Posyla's party starts with the trolley, the balloon, the babies and dad
    // blank and the party things out of sight.
    {"posyla",
     "Step3_Posyla",
     {},
     0,
     {},
     {{"trolly1", "blank"},
      {"baloon1", "blank"},
      {"baby1", "blank"},
      {"baby2", "blank"},
      {"baby3", "blank"},
      {"baby4", "blank"},
      {"dad1", "blank"},
      {"dad2", "blank"},
      {"dad", "blank"},
      {"mString1", ""},
      {"l1", ""},
      {"l2", ""},
      {"l3", ""},
      {"l4", ""},
      {"gift1", ""},
      {"ball", ""},
      {"ball1", ""}}},
    {"posyla", "Step4_Posyla", {}},
    // Crumpla's levels start with the later poses blank and the props they
    // bring hidden.
    {"crumpla",
     "Step1_Crumpla",
     {},
     0,
     {},
     {{"tovi2", "blank"},
      {"mom1", "blank"},
      {"mom2", "blank"},
      {"mom3", "blank"},
      {"dad", "blank"},
      {"glue1", ""},
      {"browncard1", ""},
      {"gcard", ""},
      {"cakepop", ""},
      {"dress", ""},
      {"cookies", ""},
      {"cake", ""},
      {"cups", ""},
      {"princess", ""}}},
    {"crumpla",
     "Step2_Crumpla",
     {},
     0,
     {},
     {{"tovi2", "blank"},
      {"tovi3", "blank"},
      {"tovi4", "blank"},
      {"mom2", "blank"},
      {"mom3", "blank"},
      {"scube", "blank"},
      {"tray", ""},
      {"traycupcake", ""},
      {"traycookies", ""},
      {"traypop", ""},
      {"teapot", ""},
      {"hibbiscus1", ""}}},
    {"crumpla",
     "Step3_Crumpla",
     {},
     0,
     {},
     {{"tovi2", "blank"},
      {"mom1", "blank"},
      {"dog2", "blank"},
      {"cat2", "blank"},
      {"dog3", "blank"},
      {"falldress", ""}}},
    // Haybell's farm levels start with most of the family and the animals'
    // props out of sight.
    {"haybell",
     "Step2_Haybell",
     {},
     0,
     {},
     {{"levelUp", ""},
      {"baby2", ""},
      {"baby3", ""},
      {"baby4", ""},
      {"baby5", ""},
      {"baby9", ""},
      {"uncle2", ""},
      {"uncle3", ""},
      {"nest_h", "hen"},
      {"nest_d", "sit_no_egg"},
      {"pig1", "normal"},
      {"apple1", ""},
      {"duck", ""},
      {"hen", ""},
      {"seed", ""},
      {"bucket_tap", ""},
      {"soap_drop", ""},
      {"water", ""}}},
    {"haybell",
     "Step3_Haybell",
     {},
     0,
     {},
     {{"levelUp", ""},       {"baby2", ""},       {"uncle2", ""},         {"uncle3", ""},
      {"uncle4", ""},        {"uncle5", ""},      {"door1", "2"},         {"door2", "2"},
      {"bucket_sheep", "3"}, {"bucket_cow", "2"}, {"nest_h", "with_egg"}, {"nest_d", "normal"},
      {"hen", "eat"},        {"cow", "eat"},      {"sheep", "drink"},     {"all_obj", ""},
      {"duck", ""},          {"bucket_tap", ""},  {"wool", ""},           {"duck1", ""},
      {"duck2", ""},         {"duck3", ""},       {"basket1", ""},        {"table1", ""},
      {"table", ""}}},
    {"zorbo", "BathRoom_Zorbo", {}},
    // The living room starts with both aliens out of sight.
    {"zorbo",
     "LeavingRoom_Zorbo",
     {},
     0,
     {},
     {{"alien1", "blank"}, {"alien2", "blank"}, {"tovi", "normal"}}},
    {"zorbo", "Kitchen_Zorbo", {}},
    {"zorbo", "BedRoom_Zorbo", {}},
    {"zorbo", "Step3_Zorbo", {}},
    {"crumpla",
     "Step4_Crumpla",
     {},
     0,
     {},
     {{"cat2", "blank"},      {"mia2", "blank"},    {"layla2", "blank"},  {"jas2", "blank"},
      {"tovi2", "blank"},     {"allfrnd", "blank"}, {"tray", ""},         {"pinejuice", ""},
      {"berryjuice", ""},     {"milk", ""},         {"applejuice", ""},   {"orangejuice", ""},
      {"cranberryjuice", ""}, {"bfold", ""},        {"princessbag1", ""}, {"cup1", ""},
      {"cup2", ""},           {"cup3", ""},         {"lstick", ""},       {"mstick", ""},
      {"jstick", ""}}},
    // Whiskit's big hand is the pointer: it goes where the pointer is, so it
    // is left out where it rests before the pointer moves.
    // Whiskit's level 2 shows its arrival, the mall floor, the checkout and
    // the car park on frames 1, 5, 9 and 13; its objects are picked with one
    // shared copy or tapped, so they are named here.
    {"whiskit",
     "Step1_Whiskit",
     {},
     1,
     {"hitdoor", "droptovi1", "btnIcon"},
     {{"tovi1", "blank"},
      {"car", "blank"},
      {"granny1", "blank"},
      {"btnIcon", ""},
      {"bighand", ""}}},
    {"whiskit",
     "Step1_Whiskit",
     {},
     5,
     {"drag_book", "tovi2.tovihit", "granny2.ghit", "dropfronttovi", "hitutensil", "hitdairy",
      "hitfood", "hitfruit", "btnCounter"},
     {{"fronttovi", "blank"},
      {"chklist", "blank"},
      {"granny3", "blank"},
      {"btnCounter", ""},
      {"bighand", ""}}},
    {"whiskit",
     "Step1_Whiskit",
     {},
     9,
     {"countertovi.tovihit", "lady.ladyhit", "btnOut"},
     {{"btnOut", ""}, {"bighand", ""}}},
    {"whiskit", "Step1_Whiskit", {}, 13, {"outtovi.tovihit", "hitdoor"}, {{"bighand", ""}}},
    // Its four shelf close-ups, open; the dairy goods lie behind the shelf's
    // sliding doors, which are no pickable objects.
    {"whiskit",
     "zoom1_601",
     {},
     5,
     {"inpanel.cheddar1", "inpanel.cheddar2", "inpanel.cheddar3", "inpanel.cheddar4",
      "inpanel.cheddar5", "inpanel.cheddar6", "inpanel.ham1", "inpanel.ham2", "inpanel.ham3",
      "inpanel.ham4", "inpanel.ham5", "inpanel.butter1", "inpanel.butter2", "inpanel.milk1",
      "inpanel.milk2", "inpanel.milk3", "inpanel.milk4", "inpanel.milk5", "inpanel.milk6"}},
    {"whiskit",
     "utensilzoom1_610",
     {},
     5,
     {"inpanel.spoon1", "inpanel.spoon2", "inpanel.knife1", "inpanel.knife2", "inpanel.whiteplate1",
      "inpanel.whiteplate2", "inpanel.blueplate1", "inpanel.blueplate2", "inpanel.whisk1",
      "inpanel.whisk2", "inpanel.whisk3", "inpanel.whisk4", "inpanel.whisk5", "inpanel.whisk6",
      "inpanel.sheet", "inpanel.pan"}},
    {"whiskit",
     "zoom2_614",
     {},
     6,
     {"inpanel.corn1", "inpanel.corn2", "inpanel.corn3", "inpanel.corn4", "inpanel.corn5",
      "inpanel.corn6", "inpanel.bread1", "inpanel.bread2", "inpanel.bread3", "inpanel.bread4",
      "inpanel.bread5", "inpanel.egg1", "inpanel.egg2"}},
    {"whiskit",
     "zoom3_618",
     {},
     5,
     {"inpanel.chilli", "inpanel.brindgal", "inpanel.carrot", "inpanel.pumpkin", "inpanel.grapes",
      "inpanel.apple1", "inpanel.banana1", "inpanel.strawberry1", "inpanel.watermelon1",
      "inpanel.apple2", "inpanel.banana2", "inpanel.rockmelon1", "inpanel.kiwi1"}},
    {"whiskit",
     "Step3_Whiskit",
     {},
     0,
     {},
     {{"ovensheet", "blank"},
      {"tovi2", "blank"},
      {"fruitplate", "blank"},
      {"fruitpiece", "blank"},
      {"plate1", "blank"},
      {"cuttingboard", ""},
      {"tray", ""},
      {"kabab", ""},
      {"glass1", ""},
      {"chilli1", ""},
      {"plate", "final"},
      {"fridge", "2"},
      {"bighand", ""}}},
    {"whiskit", "Step4_Whiskit", {}},
    {"whiskit",
     "Step2_Whiskit",
     {},
     0,
     {},
     {{"tovi2", "blank"},
      {"ovensheet", "blank"},
      {"bowl1", "blank"},
      {"sheet", ""},
      {"butter", ""},
      {"clock", ""},
      {"timer.intimer", ""},
      {"bighand", ""}}},
};

std::string describe(const engine::Rectangle& r) {
  std::ostringstream out;
  out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
  return out.str();
}

std::string withoutNumber(std::string name) {
  while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
  return name;
}

bool isDropTarget(const std::string& name) {
  return name.size() > 3 && name.compare(0, 3, "hit") == 0 &&
         !std::islower(static_cast<unsigned char>(name[3]));
}

// One named object of the scene, in drawing order (later is drawn above).
struct Placed {
  std::string path;
  std::string name;
  engine::DisplayObject* object;
  int order;
};

void collect(engine::DisplayObject& at, const std::string& path, std::vector<Placed>& out) {
  auto* holder = at.asContainer();
  if (!holder) return;
  for (const auto& child : holder->children()) {
    if (!child->visible()) continue;
    const std::string childPath = path + "." + child->name();
    out.push_back({childPath, child->name(), child.get(), static_cast<int>(out.size())});
    collect(*child, childPath, out);
  }
}

engine::DisplayObject* find(engine::DisplayObject& root, const std::string& path) {
  engine::DisplayObject* at = &root;
  std::stringstream parts(path);
  std::string part;
  while (at && std::getline(parts, part, '.')) {
    auto* holder = at->asContainer();
    at = holder ? holder->getChildByName(part).get() : nullptr;
  }
  return at;
}

bool within(const engine::Rectangle& r) {
  return r.left() >= 0 && r.top() >= 0 && r.right() <= kStageWidth && r.bottom() <= kStageHeight;
}

// A rectangle of `object`'s own space, on the stage.
engine::Rectangle onStage(const engine::DisplayObject& object, const engine::Rectangle& r,
                          const engine::DisplayObject& stage) {
  const engine::Point a = stage.globalToLocal(object.localToGlobal({r.x, r.y}));
  const engine::Point b = stage.globalToLocal(object.localToGlobal({r.right(), r.bottom()}));
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Where the caption of `p` is drawn on the stage (centred in its box), or
// nothing when it has none.
std::optional<engine::Rectangle> captionOf(const Placed& p, const engine::DisplayObject& stage,
                                           platform::FontLibrary& fonts) {
  const auto& look = p.object->look();
  if (!look || look->caption.empty()) return std::nullopt;
  const engine::Rectangle box = onStage(*p.object, look->box, stage);
  const platform::TextSize text = fonts.measure(look->caption, kCaptionSize);
  const double cx = box.x + box.width / 2, cy = box.y + box.height / 2;
  return engine::Rectangle{cx - text.width / 2, cy - kCaptionSize / 2, text.width, kCaptionSize};
}

bool covers(const engine::Rectangle& outer, const engine::Rectangle& inner) {
  return inner.left() >= outer.left() - 0.5 && inner.right() <= outer.right() + 0.5 &&
         inner.top() >= outer.top() - 0.5 && inner.bottom() <= outer.bottom() + 0.5;
}

bool inside(const std::string& path, const std::string& holderPath) {
  return path.size() > holderPath.size() && path.compare(0, holderPath.size(), holderPath) == 0 &&
         path[holderPath.size()] == '.';
}

// A view of the scene: as placed (no scroll), or a stop of one scroll.
struct View {
  const Scroll* scroll = nullptr;
  int stop = 0;
};

std::vector<View> viewsOf(const SceneRow& row) {
  std::vector<View> views{{}};
  for (const Scroll& s : row.scrolls)
    for (int stop = 1; stop < s.count; ++stop) views.push_back({&s, stop});
  return views;
}

// Shows a view of the scene for its lifetime.
class Showing {
 public:
  Showing(engine::DisplayObject& root, const View& view)
      : moved_(view.scroll ? find(root, view.scroll->path) : nullptr) {
    if (!moved_) return;
    home_ = moved_->x();
    moved_->setX(home_ + view.scroll->step * view.stop);
  }
  ~Showing() {
    if (moved_) moved_->setX(home_);
  }
  Showing(const Showing&) = delete;
  Showing& operator=(const Showing&) = delete;

 private:
  engine::DisplayObject* moved_;
  double home_ = 0;
};

// What a child reads in a scene: a caption of a placeholder box or the first
// line of a text field, where it is drawn on the stage.
struct Words {
  const Placed* owner;
  std::string text;
  engine::Rectangle at;
};

// How opaque an object is drawn: its alpha times its holders'.
double drawnAlpha(const engine::DisplayObject& object) {
  double alpha = 1;
  for (const engine::DisplayObject* at = &object; at; at = at->parent()) alpha *= at->alpha();
  return alpha;
}

std::vector<Words> wordsOf(const std::vector<Placed>& placed, const engine::DisplayObject& stage,
                           platform::FontLibrary& fonts) {
  std::vector<Words> out;
  for (const Placed& p : placed) {
    if (drawnAlpha(*p.object) < 0.5) continue;
    if (auto caption = captionOf(p, stage, fonts)) {
      const engine::Rectangle box = onStage(*p.object, p.object->look()->box, stage);
      if (box.width >= 8 && box.height >= 8)
        out.push_back({&p, p.object->look()->caption, caption->intersection(box)});
    }
    const auto* field = dynamic_cast<const engine::TextField*>(p.object);
    if (!field || field->text().empty()) continue;
    const engine::TextFormat& f = field->defaultTextFormat();
    const std::string line = field->text().substr(0, field->text().find('\n'));
    const engine::Rectangle box = onStage(*p.object, field->ownBounds(), stage);
    const double width = std::min(fonts.measure(line, f.size, f.bold).width, box.width);
    double x = box.x + kTextMargin;
    if (f.align == "center") x = box.x + (box.width - width) / 2;
    if (f.align == "right") x = box.right() - kTextMargin - width;
    out.push_back({&p, line, {x, box.y + kTextMargin, width, std::min(f.size, box.height)}});
  }
  return out;
}

// A box drawn over words hides the part of them it covers (more than a
// sliver at their edge).
bool hides(const engine::Rectangle& box, const engine::Rectangle& words) {
  const engine::Rectangle shared = box.intersection(words);
  return shared.width >= 3 && shared.height >= 3;
}

class SceneLayout : public ::testing::TestWithParam<SceneRow> {
 protected:
  SceneLayout() : rt_(support::quietOptions()) {}

  // The scene's named objects in drawing order, from the scene built out of
  // its game's library files alone (data, no code); `root_` holds it.
  std::vector<Placed> open(const SceneRow& row) {
    root_ = load(row);
    std::vector<Placed> placed;
    if (!root_) {
      ADD_FAILURE() << row.symbol << " is not in " << row.game << "'s library";
      return placed;
    }
    for (const Scroll& s : row.scrolls)
      if (!find(*root_, s.path)) ADD_FAILURE() << row.symbol << ": no " << s.path;
    collect(*root_, row.symbol, placed);
    return placed;
  }

  // The scene built from its game's library files alone: data, no code.
  std::shared_ptr<engine::DisplayObject> load(const SceneRow& row) {
    const std::filesystem::path dir =
        std::filesystem::path(TOVI_SOURCE_DIR) / "src/games" / row.game / "library";
    auto domain = std::make_shared<engine::Domain>(rt_.rootDomain());
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (entry.path().extension() != ".json") continue;
      engine::LibraryLoad loaded = engine::SymbolLibrary::fromFile(entry.path().string());
      for (const auto& e : loaded.errors) ADD_FAILURE() << e;
      domain->addLibrary(loaded.library);
      libraries_.push_back(loaded.library);
    }
    domains_.push_back(domain);
    auto root = domain->create<engine::DisplayObject>(row.symbol, &rt_.stage());
    if (root) rt_.stage().addChild(root);
    if (auto* clip = root && row.frame > 0 ? root->asMovieClip() : nullptr)
      clip->gotoAndStop(row.frame);
    return root;
  }

  std::shared_ptr<const engine::SymbolDef> findSymbol(const std::string& name) const {
    for (const auto& library : libraries_)
      if (auto symbol = library->find(name)) return symbol;
    return nullptr;
  }

  void checkCaption(const std::string& where, const std::string& caption,
                    const engine::Rectangle& box) {
    const platform::TextSize size = fonts_.measure(caption, kCaptionSize);
    if (size.width + 2 > box.width || kCaptionSize > box.height)
      ADD_FAILURE() << where << ": the caption \"" << caption << "\" needs "
                    << static_cast<int>(size.width) + 2 << " x " << kCaptionSize << ", its box is "
                    << describe(box);
  }

  // The caption's rectangle, centred in its box.
  engine::Rectangle captionIn(const std::string& caption, const engine::Rectangle& box) {
    const double width = fonts_.measure(caption, kCaptionSize).width;
    return {box.x + (box.width - width) / 2, box.y + (box.height - kCaptionSize) / 2, width,
            kCaptionSize};
  }

  // Where a part draws its own box in its holder, if it draws one.
  std::optional<engine::Rectangle> partBox(const engine::ChildDef& child) const {
    std::optional<engine::Rectangle> box = child.box;
    if (!box && !child.symbol.empty())
      if (auto symbol = findSymbol(child.symbol)) box = symbol->box;
    if (!box || child.rotation != 0) return std::nullopt;
    return engine::Rectangle{child.x + box->x * child.scaleX, child.y + box->y * child.scaleY,
                             box->width * child.scaleX, box->height * child.scaleY};
  }

  void checkText(const std::string& where, const engine::TextDef& text) {
    // Line breaks show; each line is clipped to the field less its margins.
    std::stringstream lines(text.text);
    std::string line;
    int count = 0;
    while (std::getline(lines, line, '\n')) {
      ++count;
      const double width = fonts_.measure(line, text.size, text.bold).width;
      if (width + 2 * kTextMargin > text.width + 0.5)
        ADD_FAILURE() << where << ": the line \"" << line << "\" needs "
                      << static_cast<int>(width + 2 * kTextMargin) << " px, the field is "
                      << text.width;
    }
    if ((count - 1) * text.size * kLineHeight + text.size + 2 * kTextMargin > text.height + 0.5)
      ADD_FAILURE() << where << ": " << count << " lines of " << text.size
                    << " px do not fit the field's height " << text.height;
  }

  // No words of the scene overlap other words, and no box drawn above them
  // hides them, unless one belongs to the other (a face over its own box); a
  // box drawn less than half opaque (a drop zone over what it stands for)
  // lets them show through.
  void checkWords(const SceneRow& row) {
    std::vector<Placed> placed = open(row);
    ASSERT_FALSE(placed.empty());
    if (!row.atStart.empty()) {
      for (const auto& [path, label] : row.atStart) {
        engine::DisplayObject* object = find(*root_, path);
        if (!object) {
          ADD_FAILURE() << row.symbol << ": no " << path;
        } else if (label.empty()) {
          object->setVisible(false);
        } else if (auto* clip = object->asMovieClip()) {
          if (std::all_of(label.begin(), label.end(), [](char c) { return std::isdigit(c); }))
            clip->gotoAndStop(std::stoi(label));
          else
            clip->gotoAndStop(label);
        }
      }
      placed.clear();
      collect(*root_, row.symbol, placed);
    }
    const std::vector<Words> words = wordsOf(placed, rt_.stage(), fonts_);
    const auto related = [](const Placed& a, const Placed& b) {
      return &a == &b || inside(a.path, b.path) || inside(b.path, a.path);
    };
    // Words drawn again over themselves (a tap region and the thing it
    // stands for, both captioned alike) read as one.
    const auto sameWords = [](const Words& a, const Words& b) {
      return a.text == b.text && std::abs(a.at.x - b.at.x) < 3 && std::abs(a.at.y - b.at.y) < 3;
    };
    const auto repeatedBy = [&](const Words& w, const Placed& above) {
      return std::any_of(words.begin(), words.end(),
                         [&](const Words& v) { return v.owner == &above && sameWords(w, v); });
    };
    for (size_t i = 0; i < words.size(); ++i) {
      const Words& w = words[i];
      if (!within(w.at) || w.at.isEmpty()) continue;
      for (size_t j = i + 1; j < words.size(); ++j) {
        const Words& v = words[j];
        if (!within(v.at) || related(*w.owner, *v.owner) || sameWords(w, v)) continue;
        if (w.at.intersects(v.at))
          ADD_FAILURE() << w.owner->path << " \"" << w.text << "\" " << describe(w.at)
                        << " overlaps " << v.owner->path << " \"" << v.text << "\" "
                        << describe(v.at);
      }
      for (const Placed& above : placed) {
        if (above.order <= w.owner->order || related(above, *w.owner) || repeatedBy(w, above))
          continue;
        const auto& look = above.object->look();
        if (!look || look->box.isEmpty() || drawnAlpha(*above.object) < 0.5) continue;
        const engine::Rectangle box = onStage(*above.object, look->box, rt_.stage());
        if (hides(box, w.at))
          ADD_FAILURE() << w.owner->path << " \"" << w.text << "\" " << describe(w.at)
                        << " lies under " << above.path << " " << describe(box);
      }
    }
  }

  engine::Runtime rt_;
  platform::FontLibrary fonts_;
  std::shared_ptr<engine::DisplayObject> root_;
  std::vector<std::shared_ptr<engine::SymbolLibrary>> libraries_;
  std::vector<std::shared_ptr<engine::Domain>> domains_;
};

TEST_P(SceneLayout, PickablesAndDropTargetsAreOnTheStageAndReadable) {
  const SceneRow& row = GetParam();
  const std::vector<Placed> placed = open(row);
  ASSERT_FALSE(placed.empty());
  std::set<std::string> names;
  for (const auto& p : placed) names.insert(p.name);
  std::set<std::string> alsoPickable;
  for (const std::string& path : row.alsoPickable)
    alsoPickable.insert(std::string(row.symbol) + "." + path);
  // A scene with one shared carried copy `Dobject` names what it carries by
  // its labels, "drag_" + the object; objects named "drag_..." are carried so.
  std::set<std::string> carriedAs;
  for (const auto& p : placed)
    if (auto* copy = p.name == "Dobject" ? p.object->asMovieClip() : nullptr)
      if (copy->symbol())
        for (const auto& label : copy->symbol()->labels) carriedAs.insert(label.name);
  const auto pickable = [&](const Placed& p) {
    const std::string& name = p.name;
    return names.count("D" + name) != 0 || names.count("D" + withoutNumber(name)) != 0 ||
           names.count("D" + name + "2") != 0 || alsoPickable.count(p.path) != 0 ||
           carriedAs.count("drag_" + name) != 0 || name.rfind("drag_", 0) == 0;
  };

  std::vector<const Placed*> targets;  // the pickables and drop targets
  for (const auto& p : placed)
    if (pickable(p) || isDropTarget(p.name)) targets.push_back(&p);

  std::map<std::string, std::string> offStage;  // path -> where it was seen
  std::set<std::string> seenWhole;
  int checked = 0;
  for (const View& view : viewsOf(row)) {
    const Showing showing(*root_, view);
    const std::string scrolledPath =
        view.scroll ? std::string(row.symbol) + "." + view.scroll->path : std::string();
    // In a scroll's view only what it moves is judged; the rest was judged
    // in the scene as placed.
    const auto judged = [&](const Placed& p) {
      if (!view.scroll) return true;
      return inside(p.path, scrolledPath);
    };
    for (const Placed* p : targets) {
      if (!judged(*p)) continue;
      const engine::Rectangle r = p->object->getBounds(&rt_.stage());
      if (within(r)) {
        seenWhole.insert(p->path);
        offStage.erase(p->path);
      } else if (!seenWhole.count(p->path) && r.intersects({0, 0, kStageWidth, kStageHeight})) {
        offStage[p->path] = describe(r);
      } else if (!seenWhole.count(p->path) && !offStage.count(p->path)) {
        offStage[p->path] = "off the stage at " + describe(r);
      }
      if (!within(r) || !pickable(*p)) continue;
      ++checked;
      const double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
      const auto caption = captionOf(*p, rt_.stage(), fonts_);
      for (const Placed* above : targets) {
        if (above->order <= p->order || inside(above->path, p->path) ||
            inside(p->path, above->path))
          continue;
        const engine::Rectangle a = above->object->getBounds(&rt_.stage());
        if (a.contains(cx, cy))
          ADD_FAILURE() << p->path << " " << describe(r) << ": its centre is covered by "
                        << above->path << " " << describe(a);
        else if (caption && pickable(*above) && a.intersects(*caption))
          ADD_FAILURE() << p->path << ": its caption " << describe(*caption) << " is covered by "
                        << above->path << " " << describe(a);
      }
    }
  }
  for (const auto& [path, where] : offStage)
    ADD_FAILURE() << path << " is not wholly on the 800 x 480 stage: " << where;
  EXPECT_GT(checked, 0) << row.symbol << ": no pickable object found";
}

// Every caption shown at the first frame (in every view of the scene) is drawn
// at a size a person can read.
TEST_P(SceneLayout, CaptionsAreDrawnLargeEnough) {
  const SceneRow& row = GetParam();
  const std::vector<Placed> placed = open(row);
  ASSERT_FALSE(placed.empty());
  std::set<std::string> reported;
  for (const View& view : viewsOf(row)) {
    const Showing showing(*root_, view);
    for (const Placed& p : placed) {
      const engine::Rectangle box = p.object->getBounds(&rt_.stage());
      if (!within(box)) continue;  // judged in the view that shows it whole
      const auto& look = p.object->look();
      if (!look || look->caption.empty() || look->box.isEmpty()) continue;
      const double scale = box.height / look->box.height;
      if (scale * kCaptionSize < kSmallestText && reported.insert(p.path).second)
        ADD_FAILURE() << p.path << ": its caption \"" << look->caption << "\" is drawn "
                      << scale * kCaptionSize << " px high";
    }
  }
}

// Every caption of a placeholder box and every text of the level's symbols, on
// whatever frame it shows, fits the box it is clipped to, and no part of the
// symbol hides a caption (a part that covers the whole box is a face of it,
// showing its own caption).
TEST_P(SceneLayout, CaptionsAndTextsFitTheirBoxes) {
  const SceneRow& row = GetParam();
  ASSERT_FALSE(open(row).empty());
  std::set<std::string> seen;
  std::vector<std::string> pending{row.symbol};
  while (!pending.empty()) {
    const std::string name = pending.back();
    pending.pop_back();
    if (!seen.insert(name).second) continue;
    const std::shared_ptr<const engine::SymbolDef> symbol = findSymbol(name);
    if (!symbol) continue;
    const std::string where = symbol->file + ": " + name;
    if (symbol->box && !symbol->caption.empty()) {
      checkCaption(where, symbol->caption, *symbol->box);
      const engine::Rectangle caption = captionIn(symbol->caption, *symbol->box);
      for (const engine::ChildDef& child : symbol->children) {
        const std::optional<engine::Rectangle> part = partBox(child);
        if (part && part->intersects(caption) && !covers(*part, *symbol->box))
          ADD_FAILURE() << where << ": the caption \"" << symbol->caption << "\" is hidden by "
                        << child.name << " " << describe(*part);
      }
    }
    for (const engine::ChildDef& child : symbol->children) {
      if (!child.symbol.empty()) pending.push_back(child.symbol);
      const std::string at = where + "." + child.name;
      if (child.box && !child.caption.empty()) checkCaption(at, child.caption, *child.box);
      if (child.text && !child.text->autoSize) checkText(at, *child.text);
    }
  }
}

// The scenes whose words still overlap or lie under other boxes, by test
// name, until their art is laid out again: each is judged by the other tests.
const std::set<std::string> kWordsNotYetClear = {};

std::string testName(const SceneRow& row) {
  const std::string name = row.symbol;
  return row.frame > 0 ? name + "_frame" + std::to_string(row.frame) : name;
}

// What a child reads in a level stands clear of other words and boxes.
TEST_P(SceneLayout, NoWordsOverlapOrLieUnderAnotherBox) {
  const SceneRow& row = GetParam();
  if (kWordsNotYetClear.count(testName(row))) GTEST_SKIP() << "its art is not laid out yet";
  checkWords(row);
}

// The screens and panels of every game: the welcome, pause, win and lose
// screens as created, the level-up panel at its last frame.
const SceneRow kScreens[] = {
    {"pannik", "Welcome_Pannik", {}},       {"pannik", "Tutorial_Pannik", {}, 1},
    {"pannik", "Tutorial_Pannik", {}, 4},   {"pannik", "PauseScreen_Pannik", {}},
    {"pannik", "YouWin_Pannik", {}},        {"pannik", "YouLose_Pannik", {}},
    {"pannik", "Levelup_221", {}, 15},      {"haybell", "Welcome_Haybell", {}},
    {"haybell", "PauseScreen_Haybell", {}}, {"haybell", "YouWin_Haybell", {}},
    {"haybell", "YouLose_Haybell", {}},     {"haybell", "Levelup_345", {}, 16},
    {"posyla", "Welcome_Posyla", {}},       {"posyla", "PauseScreen_Posyla", {}},
    {"posyla", "YouWin_Posyla", {}},        {"posyla", "YouLose_Posyla", {}},
    {"posyla", "Levelup_354", {}, 14},      {"whiskit", "Welcome_Whiskit", {}},
    {"whiskit", "PauseScreen_Whiskit", {}}, {"whiskit", "YouWin_Whiskit", {}},
    {"whiskit", "YouLose_Whiskit", {}},     {"whiskit", "Levelup_290", {}, 15},
    {"zorbo", "Welcome_Zorbo", {}},         {"zorbo", "PauseScreen_Zorbo", {}},
    {"zorbo", "YouWin_Zorbo", {}},          {"zorbo", "YouLose_Zorbo", {}},
    {"zorbo", "Levelup_418", {}, 15},       {"crumpla", "Welcome_Crumpla", {}},
    {"crumpla", "PauseScreen_Crumpla", {}}, {"crumpla", "YouWin_Crumpla", {}},
    {"crumpla", "YouLose_Crumpla", {}},     {"crumpla", "Levelup_486", {}, 15},
};

class ScreenLayout : public SceneLayout {};

TEST_P(ScreenLayout, NoWordsOverlapOrLieUnderAnotherBox) {
  checkWords(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<SceneRow>& info) {
                           return testName(info.param);
                         });

INSTANTIATE_TEST_SUITE_P(Levels, SceneLayout, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<SceneRow>& info) {
                           return testName(info.param);
                         });

}  // namespace
