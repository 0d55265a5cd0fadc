/*
 * Lists the trolley children to show, in the fixed order dairy, utensils, food, fruit, whatever
 * order the sections were finished in; with nothing finished the list is empty.
 */
#include "games/whiskit/levels/shopping/Trolleys.h"

#include <initializer_list>

namespace whiskit::shopping {

std::vector<std::string_view> trolleyItems(const Done& done, bool carriedWithHeroine) {
  std::vector<std::string_view> items;
  // The views refer to string literals, so they outlive the temporary list they are copied from.
  auto add = [&items](std::initializer_list<std::string_view> names) {
    items.insert(items.end(), names.begin(), names.end());
  };
  if (done.dairy) add({"tr_cheddar", "tr_butter", "tr_ham"});
  if (done.utensils) {
    if (carriedWithHeroine) add({"tr_sheet"});
    add({"tr_pan", "tr_whisk"});
  }
  if (done.food) add({"tr_egg", "tr_bread", "tr_corn"});
  if (done.fruit && !carriedWithHeroine)
    add({"tr_apple", "tr_watermelon", "tr_kiwi", "tr_rockmelon", "tr_carrot", "tr_chilli"});
  return items;
}

}  // namespace whiskit::shopping
