#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace whiskit::shopping {

// A section of the mall: the bubble key that asks for it, the hit area that
// opens it, the pointing hand's frame for it and the close-up's label.
struct Section {
  std::string_view key;
  std::string_view hitArea;
  int handFrame;
  std::string_view zoomLabel;
};

inline constexpr Section kSections[] = {
    {"h_utensilsec", "hitutensil", 5, "utensilsec"},
    {"h_dairysec", "hitdairy", 6, "dairysec"},
    {"h_foodsec", "hitfood", 7, "foodsec"},
    {"h_fruitsec", "hitfruit", 8, "fruitsec"},
};

// The section asked for by `key`, or null when the key asks for none.
const Section* sectionOf(std::string_view key);

// The mall floor's section scheduler: the utensil, dairy and food sections
// in a drawn order (each of the six orders equally likely, none repeated);
// the fruit section follows them and is not drawn. The level clears `busy`
// when the next section may be drawn; the next tick draws it. `busy` and
// `totalToyCount` are the level frame's fields, which its tick reads too.
class SectionScheduler {
 public:
  // A uniform random fraction in [0, 1) (the runtime's seeded source).
  using Fraction = std::function<double()>;

  SectionScheduler(bool& busy, int& totalToyCount, Fraction random)
      : busy(busy), totalToyCount(totalToyCount), random_(std::move(random)) {}

  // The mall floor starts: the three drawn sections, the scheduler waiting.
  void fill();
  // The tick's step: while idle and fewer than four sections are done, draws
  // the next section, stores it in `currentDemand` and returns its key (the
  // level shows its bubble). Nothing to draw: nothing is returned.
  std::optional<std::string> tick();
  // A drawn section has closed: counts it and leaves the scheduler idle for
  // the next draw; after the third, the scheduler waits again and true is
  // returned (the fruit section's thinking starts).
  bool checkComplete();

  std::vector<std::string> orderArray;  // the section keys not yet drawn
  std::string currentDemand;            // the key drawn last
  bool& busy;                           // waiting: nothing is drawn
  int& totalToyCount;                   // drawn sections finished (0 to 3)

 private:
  Fraction random_;
};

}  // namespace whiskit::shopping
