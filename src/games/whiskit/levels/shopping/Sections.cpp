/*
 * Finds a section by its bubble key and draws the utensil, dairy and food sections in random
 * order. fill() loads the keys and holds the scheduler through the shared busy flag; once that is
 * cleared, tick() draws one key and holds again until checkComplete() counts the section.
 */
#include "games/whiskit/levels/shopping/Sections.h"

#include <cmath>
#include <utility>

namespace whiskit::shopping {

const Section* sectionOf(std::string_view key) {
  for (const Section& s : kSections)
    if (s.key == key) return &s;
  return nullptr;
}

void SectionScheduler::fill() {
  orderArray.clear();
  for (const Section& s : kSections)
    if (s.key != "h_fruitsec") orderArray.emplace_back(s.key);
  busy = true;
}

std::optional<std::string> SectionScheduler::tick() {
  if (busy || totalToyCount >= 4) return std::nullopt;
  busy = true;
  if (orderArray.empty()) return std::nullopt;
  // A fraction outside [0, 1) from a faulty source still picks a key in the list.
  double r = random_ ? random_() : 0.0;
  // The negated test also catches NaN, which a plain r < 0.0 would let through to the cast.
  if (!(r >= 0.0)) r = 0.0;
  // With three keys left, r = 0.5 gives floor(1.5) = 1, the second key.
  auto index = static_cast<std::size_t>(std::floor(r * static_cast<double>(orderArray.size())));
  if (index >= orderArray.size()) index = orderArray.size() - 1;
  currentDemand = std::move(orderArray[index]);
  orderArray.erase(orderArray.begin() + static_cast<std::ptrdiff_t>(index));
  return currentDemand;
}

bool SectionScheduler::checkComplete() {
  busy = false;
  ++totalToyCount;
  if (totalToyCount < 3) return false;
  busy = true;
  // Only the call that reaches three returns true; a later one keeps the scheduler held and
  // returns false.
  return totalToyCount == 3;
}

}  // namespace whiskit::shopping
