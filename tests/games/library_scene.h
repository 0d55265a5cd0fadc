// A level scene built from its game's library files alone (data, no code),
// as the layout tests see it, and the table of every game's level scenes.

#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/code/Domain.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/MovieClip.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"
#include "platform/render/Fonts.h"

namespace layout_test {

constexpr double kStageWidth = 800;
constexpr double kStageHeight = 480;
// The size in pixels at which placeholder boxes draw their captions.
constexpr double kCaptionSize = 11;
// A text field's inner margin, in pixels.
constexpr double kTextMargin = 2;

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
  // A later state of the scene that the row shows instead of its start
  // (its `atStart` then says what the level shows by then), named in test
  // names; none for the start.
  const char* state = nullptr;
};

// Names the row in test reports.
void PrintTo(const SceneRow& row, std::ostream* out);

// Every game's level scenes, one row per scene a player sees.
const std::vector<SceneRow>& levelScenes();

// The row's name in test names: the symbol, its frame when not the first, and
// its state when not the start.
std::string testName(const SceneRow& row);

std::string describe(const engine::Rectangle& r);
std::string lower(std::string text);
std::string withoutNumber(std::string name);
bool isDropTarget(const std::string& name);
// Whether `name` names the hand that follows the pointer ("bighand",
// "bigHand").
bool isCursor(const std::string& name);

// One named object of the scene, in drawing order (later is drawn above).
struct Placed {
  std::string path;
  std::string name;
  engine::DisplayObject* object;
  int order;
};

// The visible named objects below `at`, in drawing order, by dotted paths
// starting at `path`.
void collect(engine::DisplayObject& at, const std::string& path, std::vector<Placed>& out);
engine::DisplayObject* find(engine::DisplayObject& root, const std::string& path);
// Whether `r` lies wholly on the stage.
bool within(const engine::Rectangle& r);
// A rectangle of `object`'s own space, on the stage.
engine::Rectangle onStage(const engine::DisplayObject& object, const engine::Rectangle& r,
                          const engine::DisplayObject& stage);
bool covers(const engine::Rectangle& outer, const engine::Rectangle& inner);
// Whether `path` names an object inside the one at `holderPath`.
bool inside(const std::string& path, const std::string& holderPath);

// Where the caption of `p` is drawn on the stage (centred in its box), or
// nothing when it has none.
std::optional<engine::Rectangle> captionOf(const Placed& p, const engine::DisplayObject& stage,
                                           platform::FontLibrary& fonts);

// What a child reads in a scene: a caption of a placeholder box or the first
// line of a text field, where it is drawn on the stage.
struct Words {
  const Placed* owner;
  std::string text;
  engine::Rectangle at;
};

// How opaque an object is drawn: its alpha times its holders'.
double drawnAlpha(const engine::DisplayObject& object);

// The words of the placed objects drawn at least half opaque.
std::vector<Words> wordsOf(const std::vector<Placed>& placed, const engine::DisplayObject& stage,
                           platform::FontLibrary& fonts);

// Which objects of a scene a player picks up: those with a drag copy, an
// instance "D" + their name, or "D" + their name without the trailing number
// ("carrot2" has "Dcarrot"), or "D" + their name + "2" ("remote" has
// "Dremote2"); objects named "drag_..." (carried by one shared copy
// `Dobject`, whose labels name them); and the row's `alsoPickable`.
class Pickables {
 public:
  Pickables(const SceneRow& row, const std::vector<Placed>& placed);
  bool operator()(const Placed& p) const;

 private:
  std::set<std::string> names_;
  std::set<std::string> alsoPickable_;
  std::set<std::string> carriedAs_;
};

// Sends a clip to a label, or to a frame given by number.
void sendTo(engine::MovieClip& clip, const std::string& label);

// Builds a row's scene from its game's library files and keeps it alive.
class LibraryScene {
 public:
  LibraryScene();

  // The scene's named objects in drawing order; `root_` holds the scene.
  std::vector<Placed> open(const SceneRow& row);
  // Puts the scene in the state the level's code gives it as it starts (the
  // row's `atStart`) and returns its named objects again.
  std::vector<Placed> showAtStart(const SceneRow& row);
  std::shared_ptr<const engine::SymbolDef> findSymbol(const std::string& name) const;

 protected:
  engine::Runtime rt_;
  platform::FontLibrary fonts_;
  std::shared_ptr<engine::DisplayObject> root_;

 private:
  std::shared_ptr<engine::DisplayObject> load(const SceneRow& row);

  std::vector<std::shared_ptr<engine::SymbolLibrary>> libraries_;
  std::vector<std::shared_ptr<engine::Domain>> domains_;
};

}  // namespace layout_test
