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
// pickable object drawn above covers any of it. The words in sight stand
// inside the stage, clear of its edge; a button or toggle lies on or clear of
// each box below it; the hand that follows the pointer leaves the caption of
// what it taps in sight; a pause screen's buttons lie on its panel.
//
// A scene whose shelves scroll is seen once per stop of the scroll; each
// object is checked in the view where it is wholly on the stage, or else
// reported. The scenes are the rows of library_scene_rows.cpp.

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

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"
#include "library_scene.h"
#include "platform/render/Fonts.h"
#include "support/Headless.h"

namespace {

using namespace layout_test;

// A text field's line height (times its text size).
constexpr double kLineHeight = 1.2;
// The smallest text size a person reads without effort.
constexpr double kSmallestText = 9;
// The ticks a screen's link clips take to play in.
constexpr int kPlayIn = 30;
// The smallest text size of a screen's title.
constexpr double kTitleSize = 18;
// How far a box with words keeps from the stage's edge, so that its outline
// shows: a box that runs to the edge looks cut off in a window.
constexpr double kEdge = 2;
// How far from a thing's middle a child's tap may land.
constexpr double kPlay = 3;
// The width of a short caption (a word or two) centred where a child taps.
constexpr double kWordWidth = 60;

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

// A box drawn over words hides the part of them it covers (more than a
// sliver at their edge).
bool hides(const engine::Rectangle& box, const engine::Rectangle& words) {
  const engine::Rectangle shared = box.intersection(words);
  return shared.width >= 3 && shared.height >= 3;
}

// A box as wide or as tall as the stage is the ground of a scene (its
// backdrop, the evening's dimming), not a thing on it.
bool spansStage(const engine::Rectangle& r) {
  return r.width >= kStageWidth || r.height >= kStageHeight;
}

// The buttons and toggles a scene draws over what it shows: its pause and
// sound buttons, its own buttons ("btn...") and the more-games link.
bool isControl(const std::string& name) {
  const std::string n = lower(name);
  return n.rfind("btn", 0) == 0 || n.rfind("sound", 0) == 0 || n == "funnestplays";
}

// Whether `path` names an object that one of the row's scrolls moves.
bool scrolled(const SceneRow& row, const std::string& path) {
  return std::any_of(row.scrolls.begin(), row.scrolls.end(), [&](const Scroll& s) {
    return inside(path, std::string(row.symbol) + "." + s.path);
  });
}

// The boxes `object` and what it holds draw, on the stage.
std::vector<engine::Rectangle> facesOf(engine::DisplayObject& object, const std::string& path,
                                       const engine::DisplayObject& stage) {
  std::vector<Placed> parts{{path, object.name(), &object, 0}};
  collect(object, path, parts);
  std::vector<engine::Rectangle> faces;
  for (const Placed& p : parts)
    if (const auto& look = p.object->look(); look && !look->box.isEmpty())
      faces.push_back(onStage(*p.object, look->box, stage));
  return faces;
}

class SceneLayout : public ::testing::TestWithParam<SceneRow>, protected LibraryScene {
 protected:
  // The scene's named objects as the row shows it.
  std::vector<Placed> shown(const SceneRow& row) {
    std::vector<Placed> placed = open(row);
    if (!placed.empty() && !row.atStart.empty()) placed = showAtStart(row);
    return placed;
  }

  // Every word in sight stands inside the stage, and the box a caption is
  // drawn on keeps clear of the stage's edge. What lies wholly off the stage
  // (a copy parked until it is carried) is out of sight, what a scroll moves
  // is judged in its views by the pickables test, and the hand that follows
  // the pointer goes wherever the pointer is. A level-up panel is opened at
  // the stage's corner, not where its level puts it, so where its words fall
  // on the stage is not known here.
  void checkInsideStage(const SceneRow& row) {
    if (std::string(row.symbol).rfind("Levelup_", 0) == 0) return;
    const std::vector<Placed> placed = shown(row);
    ASSERT_FALSE(placed.empty());
    const engine::Rectangle stage{0, 0, kStageWidth, kStageHeight};
    const engine::Rectangle clear{kEdge, kEdge, kStageWidth - 2 * kEdge, kStageHeight - 2 * kEdge};
    for (const Words& w : wordsOf(placed, rt_.stage(), fonts_)) {
      if (scrolled(row, w.owner->path) || isCursor(w.owner->name)) continue;
      const auto& look = w.owner->object->look();
      const bool caption = look && look->caption == w.text && !look->box.isEmpty();
      const engine::Rectangle box =
          caption ? onStage(*w.owner->object, look->box, rt_.stage()) : w.at;
      if (spansStage(box) || !box.intersects(stage)) continue;
      if (!covers(clear, box))
        ADD_FAILURE() << w.owner->path << " \"" << w.text << "\" " << describe(box)
                      << " is not inside the stage, " << kEdge << " px clear of its edge";
    }
  }

  // The hand that follows the pointer stands beside what a child taps: with
  // the pointer within a few pixels of a thing's middle, the hand leaves the
  // caption centred there (a word or two) in sight.
  void checkCursor(const SceneRow& row) {
    const std::vector<Placed> placed = open(row);
    ASSERT_FALSE(placed.empty());
    for (const Placed& cursor : placed) {
      if (!isCursor(cursor.name)) continue;
      const engine::Point tip = rt_.stage().globalToLocal(cursor.object->localToGlobal({0, 0}));
      const engine::Rectangle word{tip.x - kWordWidth / 2, tip.y - kCaptionSize / 2 - kPlay,
                                   kWordWidth, kCaptionSize + 2 * kPlay};
      for (const engine::Rectangle& face : facesOf(*cursor.object, cursor.path, rt_.stage()))
        if (face.intersects(word))
          ADD_FAILURE() << cursor.path << " draws " << describe(face) << " over the caption "
                        << describe(word) << " of what its tip at (" << tip.x << ", " << tip.y
                        << ") taps";
    }
  }

  // A button or toggle drawn over the scene lies either on a box a child
  // reads (a button on its panel) or clear of it: one that lies over a
  // part of it, even its edge, looks as though one thing lay on another
  // and leaves it unclear which is tapped.
  void checkControls(const SceneRow& row) {
    const std::vector<Placed> placed = shown(row);
    ASSERT_FALSE(placed.empty());
    for (const Placed& control : placed) {
      if (!isControl(control.name) || drawnAlpha(*control.object) < 0.5 ||
          std::any_of(placed.begin(), placed.end(), [&](const Placed& p) {
            return isControl(p.name) && inside(control.path, p.path);
          }))
        continue;
      const std::vector<engine::Rectangle> faces =
          facesOf(*control.object, control.path, rt_.stage());
      for (const Placed& below : placed) {
        if (below.order >= control.order || inside(control.path, below.path)) continue;
        const auto& look = below.object->look();
        if (!look || look->caption.empty() || look->box.isEmpty() ||
            drawnAlpha(*below.object) < 0.5)
          continue;
        const engine::Rectangle box = onStage(*below.object, look->box, rt_.stage());
        if (spansStage(box)) continue;
        for (const engine::Rectangle& face : faces)
          if (hides(face, box) && !covers(box, face)) {
            ADD_FAILURE() << control.path << " " << describe(face) << " lies over the edge of "
                          << below.path << " \"" << look->caption << "\" " << describe(box);
            break;
          }
      }
    }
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

  // A caption that is the start of its object's name ("cooki" on "cookies")
  // was cut short by hand to fit a box too small for the word. The rest of a
  // name may be the part's role ("tovihit" captioned "Tovi", "dollPic" a
  // picture of a doll, "applejuice" captioned "apple" on a juice tray) or a
  // one-letter variant or plural ("spoonH", "cookies"
  // captioned "cookie").
  static void checkNotCut(const std::string& where, const std::string& caption,
                          const std::string& name) {
    const std::string word = lower(withoutNumber(name)), shown = lower(caption);
    if (shown.size() < 2 || shown.size() + 1 >= word.size() ||
        word.compare(0, shown.size(), shown) != 0)
      return;
    static const std::set<std::string> kRoles = {"hit", "shape", "button", "caption",
                                                 "pic", "link",  "juice"};
    if (!kRoles.count(word.substr(shown.size())))
      ADD_FAILURE() << where << ": the caption \"" << caption << "\" is the name \"" << name
                    << "\" cut short";
  }

  // A caption or text in camel case ("funNestPlays") is a name from the code,
  // not a word a child reads.
  static void checkNotCodeName(const std::string& where, const std::string& caption) {
    for (size_t i = 1; i < caption.size(); ++i)
      if (std::islower(static_cast<unsigned char>(caption[i - 1])) &&
          std::isupper(static_cast<unsigned char>(caption[i]))) {
        ADD_FAILURE() << where << ": \"" << caption << "\" is a name from the code";
        return;
      }
  }

  void checkFits(const SceneRow& row) {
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
        checkNotCodeName(where, symbol->caption);
        const engine::Rectangle caption = captionIn(symbol->caption, *symbol->box);
        for (const engine::ChildDef& child : symbol->children) {
          const std::optional<engine::Rectangle> part = partBox(child);
          if (part && part->intersects(caption) && !covers(*part, *symbol->box))
            ADD_FAILURE() << where << ": the caption \"" << symbol->caption << "\" is hidden by "
                          << child.name << " " << describe(*part);
        }
      }
      for (const engine::ChildDef& child : symbol->children) {
        const std::string at = where + "." + child.name;
        if (!child.symbol.empty()) {
          pending.push_back(child.symbol);
          if (auto used = findSymbol(child.symbol); used && used->box)
            checkNotCut(at, used->caption, child.name);
        }
        if (child.box && !child.caption.empty()) {
          checkCaption(at, child.caption, *child.box);
          checkNotCut(at, child.caption, child.name);
          checkNotCodeName(at, child.caption);
        }
        if (child.text) checkNotCodeName(at, child.text->text);
        if (child.text && !child.text->autoSize) checkText(at, *child.text);
      }
    }
  }

  // No words of the scene overlap other words, and no box drawn above them
  // hides them, unless one belongs to the other (a face over its own box); a
  // box drawn less than half opaque (a drop zone over what it stands for)
  // lets them show through.
  void checkWords(const SceneRow& row) {
    std::vector<Placed> placed = shown(row);
    ASSERT_FALSE(placed.empty());
    // The scene's own box, drawn below everything, with its caption.
    placed.insert(placed.begin(), Placed{row.symbol, row.symbol, root_.get(), -1});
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
      // A screen's own caption is its title: nothing drawn on the screen may
      // hide it.
      const bool title = w.owner->path == row.symbol;
      for (const Placed& above : placed) {
        if (above.order <= w.owner->order || (!title && related(above, *w.owner)) ||
            repeatedBy(w, above))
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
};

TEST_P(SceneLayout, PickablesAndDropTargetsAreOnTheStageAndReadable) {
  const SceneRow& row = GetParam();
  const std::vector<Placed> placed = open(row);
  ASSERT_FALSE(placed.empty());
  const Pickables pickable(row, placed);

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

TEST_P(SceneLayout, WordsStandInsideTheStage) {
  checkInsideStage(GetParam());
}

TEST_P(SceneLayout, ButtonsLieOnOrClearOfTheBoxesBelow) {
  checkControls(GetParam());
}

TEST_P(SceneLayout, TheCursorLeavesTheCaptionItTapsReadable) {
  checkCursor(GetParam());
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

// Every caption of a placeholder box and every text of the scene's symbols, on
// whatever frame it shows, fits the box it is clipped to, no caption is its
// object's name cut short to fit a box too small for it or a name from the
// code, and no part of the
// symbol hides a caption (a part that covers the whole box is a face of it,
// showing its own caption).
TEST_P(SceneLayout, CaptionsAndTextsFitTheirBoxes) {
  checkFits(GetParam());
}

// What a child reads in a level stands clear of other words and boxes.
TEST_P(SceneLayout, NoWordsOverlapOrLieUnderAnotherBox) {
  const SceneRow& row = GetParam();
  checkWords(row);
}

// The screens and panels of every game: the welcome, pause, win and lose
// screens as created, the level-up panel at its last frame, the screens the
// welcome screen leads to.
const SceneRow kScreens[] = {
    {"pannik", "Welcome_Pannik", {}},
    {"pannik", "Tutorial_Pannik", {}, 1},
    {"pannik", "Tutorial_Pannik", {}, 4},
    {"pannik", "PauseScreen_Pannik", {}},
    {"pannik", "YouWin_Pannik", {}},
    {"pannik", "YouLose_Pannik", {}},
    {"pannik", "Levelup_221", {}, 15},
    {"haybell", "Welcome_Haybell", {}},
    {"haybell", "PauseScreen_Haybell", {}},
    {"haybell", "YouWin_Haybell", {}},
    {"haybell", "YouLose_Haybell", {}},
    {"haybell", "Levelup_345", {}, 16},
    {"posyla", "Welcome_Posyla", {}},
    {"posyla", "PauseScreen_Posyla", {}},
    {"posyla", "YouWin_Posyla", {}},
    {"posyla", "YouLose_Posyla", {}},
    {"posyla", "Levelup_354", {}, 14},
    {"whiskit", "Welcome_Whiskit", {}},
    {"whiskit", "PauseScreen_Whiskit", {}},
    {"whiskit", "YouWin_Whiskit", {}},
    {"whiskit", "YouLose_Whiskit", {}},
    {"whiskit", "Levelup_290", {}, 15},
    {"zorbo", "Welcome_Zorbo", {}},
    {"zorbo", "PauseScreen_Zorbo", {}},
    {"zorbo", "YouWin_Zorbo", {}},
    {"zorbo", "YouLose_Zorbo", {}},
    {"zorbo", "Levelup_418", {}, 15},
    {"crumpla", "Welcome_Crumpla", {}},
    {"crumpla", "PauseScreen_Crumpla", {}},
    {"crumpla", "YouWin_Crumpla", {}},
    {"crumpla", "YouLose_Crumpla", {}},
    {"crumpla", "Levelup_486", {}, 15},
    // The screens the welcome screen leads to, every page of every tutorial.
    {"pannik", "Instruction_Pannik", {}},
    {"pannik", "CreditScreen_Pannik", {}},
    {"pannik", "Tutorial_Pannik", {}, 2},
    {"pannik", "Tutorial_Pannik", {}, 3},
    {"haybell", "Instruction_Haybell", {}},
    {"haybell", "CreditScreen_Haybell", {}},
    {"haybell", "Tutorial_Haybell", {}, 1},
    {"haybell", "Tutorial_Haybell", {}, 2},
    {"haybell", "Tutorial_Haybell", {}, 3},
    {"posyla", "Instruction_Posyla", {}},
    {"posyla", "CreditScreen_Posyla", {}},
    {"posyla", "Tutorial_Posyla", {}, 1},
    {"posyla", "Tutorial_Posyla", {}, 2},
    {"posyla", "Tutorial_Posyla", {}, 3},
    {"posyla", "Tutorial_Posyla", {}, 4},
    {"whiskit", "Instruction_Whiskit", {}},
    {"whiskit", "CreditScreen_Whiskit", {}},
    {"whiskit", "SettingScreen_Whiskit", {}},
    {"whiskit", "Tutorial_Whiskit", {}, 1},
    {"whiskit", "Tutorial_Whiskit", {}, 2},
    {"whiskit", "Tutorial_Whiskit", {}, 3},
    {"whiskit", "Tutorial_Whiskit", {}, 4},
    {"whiskit", "Tutorial_Whiskit", {}, 5},
    {"zorbo", "Instruction_Zorbo", {}},
    {"zorbo", "CreditScreen_Zorbo", {}},
    {"zorbo", "SettingScreen_Zorbo", {}},
    {"zorbo", "Selection_Zorbo", {}},
    {"zorbo", "Tutorial_Zorbo", {}, 1},
    {"zorbo", "Tutorial_Zorbo", {}, 2},
    {"zorbo", "Tutorial_Zorbo", {}, 3},
    {"zorbo", "Tutorial_Zorbo", {}, 4},
    {"crumpla", "Instruction_Crumpla", {}},
    {"crumpla", "CreditScreen_Crumpla", {}},
    {"crumpla", "Tutorial_Crumpla", {}, 1},
    {"crumpla", "Tutorial_Crumpla", {}, 2},
    {"crumpla", "Tutorial_Crumpla", {}, 3},
    {"crumpla", "Tutorial_Crumpla", {}, 4},
};

class ScreenLayout : public SceneLayout {};

TEST_P(ScreenLayout, NoWordsOverlapOrLieUnderAnotherBox) {
  checkWords(GetParam());
}

TEST_P(ScreenLayout, CaptionsAndTextsFitTheirBoxes) {
  checkFits(GetParam());
}

TEST_P(ScreenLayout, WordsStandInsideTheStage) {
  checkInsideStage(GetParam());
}

TEST_P(ScreenLayout, ButtonsLieOnOrClearOfTheBoxesBelow) {
  checkControls(GetParam());
}

TEST_P(ScreenLayout, TheCursorLeavesTheCaptionItTapsReadable) {
  checkCursor(GetParam());
}

// A screen's title (its largest one-line text of words) stands centred on
// what it heads: the stage for a screen, the panel for the level-up panel.
TEST_P(ScreenLayout, TitleIsCentred) {
  const SceneRow& row = GetParam();
  const std::vector<Placed> placed = open(row);
  ASSERT_FALSE(placed.empty());
  const std::vector<Words> words = wordsOf(placed, rt_.stage(), fonts_);
  const Words* title = nullptr;
  for (const Words& w : words) {
    const auto* field = dynamic_cast<const engine::TextField*>(w.owner->object);
    if (!field || field->text().find('\n') != std::string::npos || w.at.height < kTitleSize ||
        std::none_of(w.text.begin(), w.text.end(), [](unsigned char c) { return std::isalpha(c); }))
      continue;
    if (!title || w.at.height > title->at.height) title = &w;
  }
  if (!title) return;
  const engine::Rectangle screen = root_->getBounds(&rt_.stage());
  const bool panel = std::string(row.symbol).rfind("Levelup_", 0) == 0;
  const double centre = panel ? screen.x + screen.width / 2 : kStageWidth / 2;
  const double at = title->at.x + title->at.width / 2;
  EXPECT_NEAR(at, centre, 3) << title->owner->path << " \"" << title->text << "\" "
                             << describe(title->at) << " stands off the centre " << centre;
}

// A child who tapped a level's pause button often taps the same place again
// to go on: there the pause screen shows its resume button or nothing to tap
// (no link that leaves the game, no toggle). Crumpla's levels have no pause
// button.
struct PauseRow {
  const char* game;
  const char* screen;
};

void PrintTo(const PauseRow& row, std::ostream* out) {
  *out << row.game << " " << row.screen;
}

const PauseRow kPauses[] = {
    {"pannik", "PauseScreen_Pannik"}, {"haybell", "PauseScreen_Haybell"},
    {"posyla", "PauseScreen_Posyla"}, {"whiskit", "PauseScreen_Whiskit"},
    {"zorbo", "PauseScreen_Zorbo"},
};

class PauseLayout : public ::testing::TestWithParam<PauseRow>, protected LibraryScene {
 protected:
  // Hands `judge` every object of the open screen that takes taps and
  // draws a box, with the box on the stage, on each tick as the screen's
  // link clips play in.
  template <typename Judge>
  void eachTappedBox(const PauseRow& pause, Judge judge) {
    for (int tick = 0; tick < kPlayIn; ++tick, rt_.tick()) {
      std::vector<Placed> placed;
      collect(*root_, pause.screen, placed);
      for (const Placed& p : placed) {
        const auto& look = p.object->look();
        const engine::InteractiveObject* tappable = p.object->asInteractive();
        if (tappable && tappable->mouseEnabled() && look && !look->box.isEmpty())
          judge(p, onStage(*p.object, look->box, rt_.stage()));
      }
    }
  }
};

TEST_P(PauseLayout, OnlyResumeLiesOverTheLevelsPauseButton) {
  const PauseRow& pause = GetParam();
  std::map<std::string, engine::Rectangle> buttons;  // where each level has its pause button
  for (const SceneRow& row : levelScenes()) {
    if (std::string(row.game) != pause.game) continue;
    for (const Placed& p : open(row))
      if (p.name == "btnPause") buttons.emplace(p.path, p.object->getBounds(&rt_.stage()));
  }
  ASSERT_FALSE(buttons.empty()) << pause.game << ": no level has a pause button";
  ASSERT_FALSE(open({pause.game, pause.screen, {}}).empty());
  // The link clips on the screen play in as it shows: each of their frames
  // is judged.
  std::set<std::string> reported;
  eachTappedBox(pause, [&](const Placed& p, const engine::Rectangle& box) {
    if (p.name == "btnPlay") return;
    for (const auto& [level, button] : buttons)
      if (hides(box, button) && reported.insert(p.path + " " + level).second)
        ADD_FAILURE() << p.path << " " << describe(box) << " lies over " << level << " "
                      << describe(button);
  });
}

// A pause screen lays what it offers on its panel: a button beside the panel
// stands over the frozen picture of the level, where it looks like a piece
// of the game. Its link clips are judged on every frame as they play in.
TEST_P(PauseLayout, ButtonsLieOnThePanel) {
  const PauseRow& pause = GetParam();
  ASSERT_FALSE(open({pause.game, pause.screen, {}}).empty());
  engine::DisplayObject* panel = find(*root_, "panel");
  ASSERT_TRUE(panel && panel->look() && !panel->look()->box.isEmpty())
      << pause.screen << " has no panel";
  const engine::Rectangle on = onStage(*panel, panel->look()->box, rt_.stage());
  std::set<std::string> reported;
  eachTappedBox(pause, [&](const Placed& p, const engine::Rectangle& box) {
    if (!isCursor(p.name) && !covers(on, box) && reported.insert(p.path).second)
      ADD_FAILURE() << p.path << " " << describe(box) << " is not on the panel " << describe(on);
  });
}

INSTANTIATE_TEST_SUITE_P(Screens, PauseLayout, ::testing::ValuesIn(kPauses),
                         [](const ::testing::TestParamInfo<PauseRow>& info) {
                           return std::string(info.param.screen);
                         });

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<SceneRow>& info) {
                           return testName(info.param);
                         });

INSTANTIATE_TEST_SUITE_P(Levels, SceneLayout, ::testing::ValuesIn(levelScenes()),
                         [](const ::testing::TestParamInfo<SceneRow>& info) {
                           return testName(info.param);
                         });

}  // namespace
