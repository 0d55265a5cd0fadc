/*
 * Drives the clips of the shopping level: the close-ups of the shelves, the trolleys, the
 * ingredient list, Tovi calling a store's name and the shelf items. The clips hold little state of
 * their own; each looks a fixed number of parents up for Step1_Whiskit and reads or changes the
 * level there, and does without the level part when it is not found. A close-up reports to the
 * level as it opens, rests, leaves and ends, and the ingredient list sends it back. Because of
 * those fixed depths, moving a clip deeper or higher in the scene cuts it off from the level.
 */
#include "games/whiskit/clips/ShoppingClips.h"

#include <memory>
#include <string>
#include <vector>

#include "games/common/levels/ClipCallbacks.h"
#include "games/common/levels/MissingPart.h"
#include "games/common/levels/SceneLookup.h"
#include "games/whiskit/levels/Step1_Whiskit.h"
#include "games/whiskit/levels/shopping/ShelfItems.h"
#include "games/whiskit/levels/shopping/Trolleys.h"

namespace whiskit::clips {

namespace {

// The level `up` parents above the clip, when it is level 2.
Step1_Whiskit* mall(const engine::DisplayObject& clip, int up) {
  return common::levels::levelAt<Step1_Whiskit>(clip, up);
}

// The 14 goods of the floor, close-up and checkout trolleys.
constexpr std::string_view kGoods[] = {
    "tr_cheddar",   "tr_ham",        "tr_butter", "tr_corn",   "tr_bread",
    "tr_egg",       "tr_whisk",      "tr_pan",    "tr_apple",  "tr_kiwi",
    "tr_rockmelon", "tr_watermelon", "tr_carrot", "tr_chilli",
};

// The 17 goods of the trolley drawn with the carried Tovi.
constexpr std::string_view kCarriedGoods[] = {
    "tr_cheddar",    "tr_ham",     "tr_butter",   "tr_corn",       "tr_bread",    "tr_egg",
    "tr_sheet",      "tr_whisk",   "tr_pan",      "tr_apple",      "tr_kiwi",     "tr_rockmelon",
    "tr_watermelon", "tr_dogfood", "tr_birdfood", "tr_rabbitfood", "tr_fishfood",
};

// N is taken from the array, so the lists of 14 and 17 goods both fit. A name with no child in the
// trolley is skipped.
template <std::size_t N>
void hideAll(engine::MovieClip& trolley, const std::string_view (&items)[N]) {
  for (std::string_view item : items)
    if (auto shown = trolley.getChildByName(std::string(item))) shown->setVisible(false);
}

// The numbers are the frames in playing order: enter, lock, hold, leave, back, end. The texts are
// the page, the callback called on leaving and the one called at the end. For the dairy the clip
// rests on frame 5, calls "dairyZoomOut" on 6 and "afterDairy" on 10.
constexpr CloseUpFrames kDairy{1, 2, 5, 6, 8, 10, "dairy", "dairyZoomOut", "afterDairy"};
constexpr CloseUpFrames kUtensils{1, 2, 5, 6, 8, 10, "utensil", "utensilZoomOut", "afterUtensil"};
constexpr CloseUpFrames kFood{1, 2, 6, 7, 10, 12, "food", "foodZoomOut", "afterFood"};
// The last value marks the fruit close-up, which is passed on to holdCloseUp; the other three
// leave it at its default.
constexpr CloseUpFrames kFruit{1, 2, 5, 6, 8, 10, "fruit", "fruitZoomOut", "afterFruit", true};

}  // namespace

CloseUpClip::CloseUpClip(const CloseUpFrames& f) {
  addFrameScript(f.enter, [this] {
    if (auto* level = mall(*this, 2)) level->enterCloseUp(*this);
  });
  addFrameScript(f.lock, [this] { setMouseEnabled(false); });
  // Taps are off from the lock frame until this one, so the close-up cannot be tapped while it
  // zooms in; the leave frame turns them off again.
  addFrameScript(f.hold, [this, f] {
    stop();
    setMouseEnabled(true);
    if (auto* level = mall(*this, 2)) level->holdCloseUp(*this, f.page, f.fruit);
  });
  addFrameScript(f.leave, [this, f] {
    setMouseEnabled(false);
    // The callback is found by its text at run time, so a misspelt name still compiles; the false
    // result is what brings it to light, with the clip and frame.
    if (auto* level = mall(*this, 2); level && !level->callLevel(std::string(f.zoomOut)))
      common::levels::sayMissing("callback", f.zoomOut, *level, this, f.leave);
  });
  addFrameScript(f.back, [this] {
    if (auto* level = mall(*this, 2)) level->backFromCloseUp();
  });
  addFrameScript(f.end, [this, f] {
    stop();
    if (auto* level = mall(*this, 2); level && !level->callLevel(std::string(f.callback)))
      common::levels::sayMissing("callback", f.callback, *level, this, f.end);
  });
}

trolleycopy_568::trolleycopy_568() {
  common::levels::stopAt(*this, 1);
  addFrameScript(2, [this] {
    stop();
    setMouseEnabled(false);
    hideAll(*this, kGoods);
    // This trolley is placed at different depths, so each of the three is tried; mall gives null
    // where the level is not. The goods are hidden first so that the level's call has the last
    // word.
    for (int up = 1; up <= 3; ++up)
      if (auto* level = mall(*this, up)) level->setItemVisibility();
  });
}

trolleycounetr_662::trolleycounetr_662() {
  addFrameScript(1, [this] {
    stop();
    setMouseEnabled(false);
  });
}

trolleydragbaby_496::trolleydragbaby_496() {
  addFrameScript(1, [this] {
    stop();
    hideAll(*this, kCarriedGoods);
    auto* level = mall(*this, 2);
    if (!level) return;
    // The goods follow from the sections finished so far. The last flag stays false, so the fruit
    // section is not counted for this trolley.
    const shopping::Done done{level->closeUp.dairyDone, level->closeUp.utensilDone,
                              level->closeUp.foodDone, false};
    for (std::string_view item : shopping::trolleyItems(done, true))
      if (auto shown = getChildByName(std::string(item))) shown->setVisible(true);
  });
}

ingredientlist_622::ingredientlist_622() {
  common::levels::stopAt(*this, 1);
  addFrameScript(4, [this] {
    stop();
    auto* level = mall(*this, 1);
    if (!level) return;
    // Only a list ticked on the "dairysec" screen sets openDoor; the other two flags are set for
    // every section.
    auto* screen = level->m.clip("zoomScreen");
    if (screen && screen->currentLabel() == "dairysec") level->openDoor = true;
    level->closeUp.picked = true;
    level->m.toviHintCalled = true;
  });
  addFrameScript(8, [this] {
    stop();
    auto* level = mall(*this, 1);
    if (!level) return;
    if (auto* zoom = level->m.clip("zoomScreen.inZoom")) zoom->gotoAndPlay("goback");
  });
}

QX_D01_586::QX_D01_586() {
  // The static storeName serves twice: as the label of the bubble's frame here and as the sound
  // key on frame 5. A store needs both under the same name.
  addFrameScript(2, [this] {
    if (auto bubble = child<engine::MovieClip>("thint"))
      bubble->gotoAndStop(Step1_Whiskit::storeName);
  });
  addFrameScript(5, [this] {
    if (auto* level = mall(*this, 4)) level->playEffects(Step1_Whiskit::storeName);
  });
  addFrameScript(30, [this] {
    stop();
    if (auto* level = mall(*this, 4)) level->afterCallName();
  });
}

ShelfItem::ShelfItem() {
  addFrameScript(1, [this] {
    // With its children out of the way, a tap lands on the item as a whole and not on a part of
    // its drawing.
    stop();
    setMouseChildren(false);
  });
  common::levels::stopAt(*this, 2);
}

void registerLevel2(engine::ModuleRegistrar& r) {
  // The shelf items' symbols are named by their kinds.
  std::vector<std::string> items{"Book_Whiskit"};
  for (std::string_view kind : shopping::allKinds()) items.push_back("Shelf_" + std::string(kind));
  for (const std::string& item : items) r.registerClass<ShelfItem>(item);
  // The factories keep a pointer to the frame tables, which is sound because those are constants
  // that last as long as the program.
  for (const auto& [symbol, frames] :
       {std::pair{"zoom1_601", &kDairy}, std::pair{"utensilzoom1_610", &kUtensils},
        std::pair{"zoom2_614", &kFood}, std::pair{"zoom3_618", &kFruit}})
    r.registerClass(symbol, [frames = frames] {
      return std::static_pointer_cast<engine::Object>(std::make_shared<CloseUpClip>(*frames));
    });
  r.registerClass<trolleycopy_568>("trolleycopy_568");
  r.registerClass<trolleycounetr_662>("trolleycounetr_662");
  r.registerClass<trolleydragbaby_496>("trolleydragbaby_496");
  r.registerClass<ingredientlist_622>("ingredientlist_622");
  r.registerClass<QX_D01_586>("QX_D01_586");
}

}  // namespace whiskit::clips
