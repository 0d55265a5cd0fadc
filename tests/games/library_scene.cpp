/*
 * Puts one scene of a game's symbol library on a headless stage and gives layout tests a flat list
 * of its visible parts, with helpers that measure them in stage coordinates. open loads the
 * libraries and lists the scene as built; showAtStart then sets the parts' starting states and
 * lists it again, so it has to come after open. The lists hold bare pointers into the display tree
 * kept by the scene, and the words found by wordsOf point into such a list in turn. Each must
 * therefore outlive what was made from it.
 */
#include "library_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "support/Headless.h"

namespace layout_test {

// A row with symbol "Farm", frame 2 and state "open" gives "Farm_frame2_open". Frame 0 and a null
// state add nothing.
std::string testName(const SceneRow& row) {
  std::string name = row.symbol;
  if (row.frame > 0) name += "_frame" + std::to_string(row.frame);
  if (row.state) name += std::string("_") + row.state;
  return name;
}

// GoogleTest finds this function by its name and argument type and uses it to print a row in its
// messages.
void PrintTo(const SceneRow& row, std::ostream* out) {
  *out << row.game << " " << testName(row);
}

std::string describe(const engine::Rectangle& r) {
  std::ostringstream out;
  out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
  return out.str();
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string withoutNumber(std::string name) {
  while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
  return name;
}

// "hitCup", "hit2" and "hit_cup" count; "hit" alone and words such as "hitter" do not.
bool isDropTarget(const std::string& name) {
  return name.size() > 3 && name.compare(0, 3, "hit") == 0 &&
         !std::islower(static_cast<unsigned char>(name[3]));
}

bool isCursor(const std::string& name) {
  return lower(name) == "bighand";
}

// Goes depth first, each part before its own children, and numbers the parts by their place in the
// list. A hidden part is left out with everything inside it, and the starting object itself is not
// listed.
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

// The path starts below root, unlike the collected paths, which begin with the symbol. An empty
// path gives root itself, and a missing part anywhere gives null. Hidden parts are found too.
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

// Converts two opposite corners. A mirrored object swaps them, so the smaller coordinate and the
// absolute difference keep the size positive: corners at x 50 and 30 give x 30 and width 20.
engine::Rectangle onStage(const engine::DisplayObject& object, const engine::Rectangle& r,
                          const engine::DisplayObject& stage) {
  const engine::Point a = stage.globalToLocal(object.localToGlobal({r.x, r.y}));
  const engine::Point b = stage.globalToLocal(object.localToGlobal({r.right(), r.bottom()}));
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Half a unit of slack on each side keeps rounding in the conversions from counting as an
// overhang.
bool covers(const engine::Rectangle& outer, const engine::Rectangle& inner) {
  return inner.left() >= outer.left() - 0.5 && inner.right() <= outer.right() + 0.5 &&
         inner.top() >= outer.top() - 0.5 && inner.bottom() <= outer.bottom() + 0.5;
}

// The dot check keeps "Farm.cup2" from counting as inside "Farm.cup". The strict size comparison
// excludes the holder itself and makes the index valid.
bool inside(const std::string& path, const std::string& holderPath) {
  return path.size() > holderPath.size() && path.compare(0, holderPath.size(), holderPath) == 0 &&
         path[holderPath.size()] == '.';
}

// Centres the measured caption on its box: 40 wide in a box from 0 to 100 covers 30 to 70. It may
// be wider than the box; wordsOf cuts it to size.
std::optional<engine::Rectangle> captionOf(const Placed& p, const engine::DisplayObject& stage,
                                           platform::FontLibrary& fonts) {
  const auto& look = p.object->look();
  if (!look || look->caption.empty()) return std::nullopt;
  const engine::Rectangle box = onStage(*p.object, look->box, stage);
  const platform::TextSize text = fonts.measure(look->caption, kCaptionSize);
  const double cx = box.x + box.width / 2, cy = box.y + box.height / 2;
  return engine::Rectangle{cx - text.width / 2, cy - kCaptionSize / 2, text.width, kCaptionSize};
}

// Alpha multiplies down the tree: 0.5 inside a holder of 0.8 is drawn at 0.4, which wordsOf treats
// as too faint to read.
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
    // Only the first line is measured. Without a line break, find returns npos and substr keeps
    // the whole text.
    const std::string line = field->text().substr(0, field->text().find('\n'));
    const engine::Rectangle box = onStage(*p.object, field->ownBounds(), stage);
    // Capping the width at the box keeps the centred and right-aligned positions below from
    // starting far outside it.
    const double width = std::min(fonts.measure(line, f.size, f.bold).width, box.width);
    double x = box.x + kTextMargin;
    if (f.align == "center") x = box.x + (box.width - width) / 2;
    if (f.align == "right") x = box.right() - kTextMargin - width;
    out.push_back({&p, line, {x, box.y + kTextMargin, width, std::min(f.size, box.height)}});
  }
  return out;
}

// Gathers what the call operator looks up. The extra paths get the symbol in front so that they
// compare equal to collected paths, and the labels of a clip named "Dobject" are kept as further
// evidence of what can be carried.
Pickables::Pickables(const SceneRow& row, const std::vector<Placed>& placed) {
  for (const auto& p : placed) names_.insert(p.name);
  for (const std::string& path : row.alsoPickable)
    alsoPickable_.insert(std::string(row.symbol) + "." + path);
  for (const auto& p : placed)
    if (auto* copy = p.name == "Dobject" ? p.object->asMovieClip() : nullptr)
      if (copy->symbol())
        for (const auto& label : copy->symbol()->labels) carriedAs_.insert(label.name);
}

// A part "cup2" is pickable if "Dcup2" or "Dcup" is in the scene, and "cup" also through "Dcup2".
// A label "drag_cup", a listed path or a name starting with "drag_" does as well.
bool Pickables::operator()(const Placed& p) const {
  const std::string& name = p.name;
  return names_.count("D" + name) != 0 || names_.count("D" + withoutNumber(name)) != 0 ||
         names_.count("D" + name + "2") != 0 || alsoPickable_.count(p.path) != 0 ||
         carriedAs_.count("drag_" + name) != 0 || name.rfind("drag_", 0) == 0;
}

void sendTo(engine::MovieClip& clip, const std::string& label) {
  // Digits alone mean a frame number, anything else a label. The check for empty is needed because
  // all_of is true for an empty string, and stoi would throw on it.
  if (!label.empty() &&
      std::all_of(label.begin(), label.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
    clip.gotoAndStop(std::stoi(label));
  else
    clip.gotoAndStop(label);
}

LibraryScene::LibraryScene() : rt_(support::quietOptions()) {}

std::vector<Placed> LibraryScene::open(const SceneRow& row) {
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

// Without a root it returns an empty list quietly, since open has already reported the failure. An
// empty label hides the part; another label moves it if it is a clip.
std::vector<Placed> LibraryScene::showAtStart(const SceneRow& row) {
  std::vector<Placed> placed;
  if (!root_) return placed;
  for (const auto& [path, label] : row.atStart) {
    engine::DisplayObject* object = find(*root_, path);
    if (!object) {
      ADD_FAILURE() << row.symbol << ": no " << path;
    } else if (label.empty()) {
      object->setVisible(false);
    } else if (auto* clip = object->asMovieClip()) {
      sendTo(*clip, label);
    }
  }
  // Collected only after all states are set, because hiding a part or changing its frame changes
  // what is visible.
  collect(*root_, row.symbol, placed);
  return placed;
}

std::shared_ptr<engine::DisplayObject> LibraryScene::load(const SceneRow& row) {
  const std::filesystem::path dir =
      std::filesystem::path(TOVI_SOURCE_DIR) / "src/games" / row.game / "library";
  // A new domain for each load keeps one scene's symbols apart from those loaded for another.
  auto domain = std::make_shared<engine::Domain>(rt_.rootDomain());
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    engine::LibraryLoad loaded = engine::SymbolLibrary::fromFile(entry.path().string());
    for (const auto& e : loaded.errors) ADD_FAILURE() << e;
    // All files are added before the symbol is created, so it may use symbols from any of them,
    // whatever order the directory is read in.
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

// Searches the libraries in the order they were loaded, across all scenes opened so far; the first
// match wins.
std::shared_ptr<const engine::SymbolDef> LibraryScene::findSymbol(const std::string& name) const {
  for (const auto& library : libraries_)
    if (auto symbol = library->find(name)) return symbol;
  return nullptr;
}

}  // namespace layout_test
