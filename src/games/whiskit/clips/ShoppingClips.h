#pragma once

#include <string_view>

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace whiskit::clips {

// The frames of a shelf close-up: it enters (its trolley is filled), locks
// (taps fall through it while it zooms in), holds open at "end", leaves at
// "goback" (the section's zoom-out), is back on the floor, and ends (the
// section's callback).
struct CloseUpFrames {
  int enter, lock, hold, leave, back, end;
  std::string_view page;      // the checklist's page of the section
  std::string_view zoomOut;   // the level's zoom-out operation
  std::string_view callback;  // the level's callback at the end
  bool fruit = false;         // the fruit close-up makes the trolley's drop area take taps
};

// A shelf close-up of the mall (`zoom1_601`, `utensilzoom1_610`, `zoom2_614`,
// `zoom3_618`), shown by the zoom screen at the section's label; its level is
// two parents up.
class CloseUpClip : public engine::MovieClip {
 public:
  explicit CloseUpClip(const CloseUpFrames& frames);
};

// A trolley of the mall floor or of a close-up: empty on frame 1; on frame 2
// its goods are hidden and the level (one, two or three parents up) shows
// those of the finished sections.
class trolleycopy_568 : public engine::MovieClip {
 public:
  trolleycopy_568();
};

// The trolley at the checkout: shows its goods as drawn; the trolley itself
// takes no taps.
class trolleycounetr_662 : public engine::MovieClip {
 public:
  trolleycounetr_662();
};

// The trolley drawn with the carried Tovi: it shows the finished sections'
// goods (the sheet with the utensils, never fruit nor pet food).
class trolleydragbaby_496 : public engine::MovieClip {
 public:
  trolleydragbaby_496();
};

// The shopping checklist `chklist`: opens to "end" (frame 4), where the
// close-up's shopping starts; closing from "goback", it plays the open
// close-up out at frame 8.
class ingredientlist_622 : public engine::MovieClip {
 public:
  ingredientlist_622();
};

// The zoomed Tovi naming the item she put in the trolley (`storeName`): her
// bubble `thint` pictures it, she says it, and the level hears back.
class QX_D01_586 : public engine::MovieClip {
 public:
  QX_D01_586();
};

// A shelf item (and the book on the mall floor): on frame 1 it takes taps as
// a whole; frame 2 (taken) shows nothing.
class ShelfItem : public engine::MovieClip {
 public:
  ShelfItem();
};

// Level 2's classes: its close-ups, trolleys, checklist and naming clip.
void registerLevel2(engine::ModuleRegistrar& r);

}  // namespace whiskit::clips
