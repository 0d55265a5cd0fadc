#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace whiskit::shopping {

// What a drop of a carried shelf item into the close-up trolley comes to.
enum class Drop {
  Wrong,     // a decoy, a miss, or the checklist not yet open: the item flies home
  Again,     // a kind the trolley already holds: ticked, then it flies home
  Right,     // a new kind: in the trolley, one success
  Complete,  // a new kind and the section's last: no more picks in this close-up
};

// What the naming of a dropped kind leads to.
struct AfterName {
  bool cheer = false;      // the section's number is reached
  std::string_view label;  // the close-up heroine's cheer label
  std::string_view cue;    // its cue (none for the utensils' own)
};

// The bookkeeping of the mall's close-ups, by the close-up's `zoomScreen`
// label: the right drops of each section, the items picked for the trolley,
// the finished sections and the close-up heroine's reactions.
class CloseUp {
 public:
  // A shelf item `name` of `kind` is picked; `inTrolley` tells whether the
  // close-up trolley already shows that kind.
  void pick(std::string_view name, std::string_view kind, bool inTrolley);
  // A carried item of `kind` is dropped in the close-up at `zoomLabel`.
  Drop drop(std::string_view zoomLabel, std::string_view kind, bool meetsTrolley,
            bool checklistOpen, bool inTrolley);
  // The naming has ended: back to picking, or the section's cheer.
  AfterName afterCallName(std::string_view zoomLabel);
  // The close-up heroine's answer to a wrong drop (none while she is naming
  // or the section is complete); the reaction clips advance `expCount`.
  std::optional<std::string_view> wrongDropReaction() const;
  // The close-up at `zoomLabel` starts closing: the shelf items that show
  // as taken from now on; the section is finished.
  std::vector<std::string> zoomOut(std::string_view zoomLabel);

  int utensilItem = 0, dairyItem = 0, fruitItem = 0;
  bool utensilDone = false, dairyDone = false, foodDone = false, fruitDone = false;
  bool picked = false;  // a wrong drop makes the close-up heroine react
  int expCount = 0;     // her next reaction: 0 "sayno", 1 "wrong", 2 "focus"
  std::string selectedCheddar, selectedHam, selectedButter, selectedWhisk, selectedCorn,
      selectedBread, selectedEgg, selectedApple, selectedWatermelon, selectedRockmelon,
      selectedKiwi;

 private:
  int* counter(std::string_view zoomLabel);
  std::string* selected(std::string_view kind);
};

}  // namespace whiskit::shopping
