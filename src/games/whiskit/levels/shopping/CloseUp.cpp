/*
 * Keeps the tally of a close-up from pick to closing: drop() judges a released item and raises its
 * section's counter, afterCallName() either cheers or opens picking again, and zoomOut() lists
 * what was taken. A right drop clears `picked`, which silences wrongDropReaction() until
 * afterCallName() sets it again, so the naming has to follow each right drop.
 */
#include "games/whiskit/levels/shopping/CloseUp.h"

#include <utility>

#include "games/whiskit/levels/shopping/ShelfItems.h"

namespace whiskit::shopping {

int* CloseUp::counter(std::string_view zoomLabel) {
  const Goods* goods = goodsOf(zoomLabel);
  if (!goods) return nullptr;
  switch (goods->counter) {
    case Counter::Utensil:
      return &utensilItem;
    case Counter::Dairy:
      return &dairyItem;
    case Counter::Fruit:
      return &fruitItem;
  }
  return nullptr;
}

std::string* CloseUp::selected(std::string_view kind) {
  // Kinds without a choice of item, such as "pan", have no row; pick() then records nothing.
  const std::pair<std::string_view, std::string*> fields[] = {
      {"cheddar", &selectedCheddar},
      {"ham", &selectedHam},
      {"butter", &selectedButter},
      {"whisk", &selectedWhisk},
      {"corn", &selectedCorn},
      {"bread", &selectedBread},
      {"egg", &selectedEgg},
      {"apple", &selectedApple},
      {"watermelon", &selectedWatermelon},
      {"rockmelon", &selectedRockmelon},
      {"kiwi", &selectedKiwi},
  };
  for (const auto& [k, field] : fields)
    if (k == kind) return field;
  return nullptr;
}

void CloseUp::pick(std::string_view name, std::string_view kind, bool inTrolley) {
  // A kind already in the trolley keeps its first choice, so zoomOut() names the item that was
  // really taken.
  if (inTrolley) return;
  if (std::string* field = selected(kind)) *field = name;
}

Drop CloseUp::drop(std::string_view zoomLabel, std::string_view kind, bool meetsTrolley,
                   bool checklistOpen, bool inTrolley) {
  if (!isWanted(kind) || !meetsTrolley || !checklistOpen) return Drop::Wrong;
  // Reached only by an item that would otherwise be right; the counter and `picked` stay as they
  // are.
  if (inTrolley) return Drop::Again;
  picked = false;
  int* count = counter(zoomLabel);
  const Goods* goods = goodsOf(zoomLabel);
  if (!count || !goods) return Drop::Right;
  ++*count;
  // If a section needs 3, the third new kind gives Complete.
  return *count == goods->needed ? Drop::Complete : Drop::Right;
}

AfterName CloseUp::afterCallName(std::string_view zoomLabel) {
  const Goods* goods = goodsOf(zoomLabel);
  int* count = counter(zoomLabel);
  // In a completed section `picked` stays false, so wrong drops get no reaction.
  if (!goods || !count || *count < goods->needed) {
    picked = true;
    return {};
  }
  // The dairy and food sections share their counter: each cheer starts it again.
  if (goods->counter == Counter::Dairy) *count = 0;
  if (zoomLabel == "dairysec") return {true, "zoomlaugh", "laugh"};
  if (zoomLabel == "foodsec") return {true, "clap", "clap"};
  if (zoomLabel == "utensilsec") return {true, "hurray", ""};
  return {true, "nice", "nice"};
}

std::optional<std::string_view> CloseUp::wrongDropReaction() const {
  if (!picked) return std::nullopt;
  constexpr std::string_view kReactions[] = {"sayno", "wrong", "focus"};
  // A count outside 0 to 2 falls back to "sayno".
  return kReactions[expCount >= 0 && expCount < 3 ? expCount : 0];
}

// A kind that was never picked adds an empty name to the list, and an unknown label gives an empty
// list.
std::vector<std::string> CloseUp::zoomOut(std::string_view zoomLabel) {
  if (zoomLabel == "utensilsec") {
    utensilDone = true;
    return {"pan", selectedWhisk};
  }
  if (zoomLabel == "dairysec") {
    dairyDone = true;
    return {selectedCheddar, selectedHam, selectedButter};
  }
  if (zoomLabel == "foodsec") {
    foodDone = true;
    return {selectedCorn, selectedBread, selectedEgg};
  }
  if (zoomLabel == "fruitsec") {
    fruitDone = true;
    return {selectedApple, selectedWatermelon, selectedRockmelon, selectedKiwi, "carrot", "chilli"};
  }
  return {};
}

}  // namespace whiskit::shopping
