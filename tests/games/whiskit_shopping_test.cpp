// The shopping level's section scheduler (the drawn order of the three mall
// sections, the fruit section after them) and its pointing-hand table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/Random.h"
#include "games/whiskit/levels/shopping/HandTable.h"
#include "games/whiskit/levels/shopping/Sections.h"

namespace {

using whiskit::shopping::HandCall;
using whiskit::shopping::handFor;
using whiskit::shopping::HandState;
using whiskit::shopping::SectionScheduler;

// Plays the scheduler as the mall floor does: the heroine at her trolley
// lets the first draw happen, every closed section lets the next one.
std::vector<std::string> playOrder(SectionScheduler& s) {
  std::vector<std::string> drawn;
  s.fill();
  s.busy = false;
  for (int section = 0; section < 3; ++section) {
    if (auto key = s.tick()) drawn.push_back(*key);
    EXPECT_FALSE(s.tick()) << "a second draw in the same wait";
    s.checkComplete();
  }
  return drawn;
}

TEST(WhiskitSections, EachOrderOfTheThreeSectionsIsEquallyLikely) {
  engine::Random random(7);
  std::map<std::vector<std::string>, int> orders;
  std::map<std::string, int> first;
  constexpr int kRuns = 6000;
  for (int run = 0; run < kRuns; ++run) {
    SectionScheduler s([&] { return random.next(); });
    s.fill();
    std::vector<std::string> drawn;
    for (int section = 0; section < 3; ++section) {
      s.busy = false;
      auto key = s.tick();
      ASSERT_TRUE(key);
      EXPECT_EQ(s.currentDemand, *key);
      drawn.push_back(*key);
    }
    EXPECT_TRUE(s.orderArray.empty());
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 3u) << "a section repeated";
    ++orders[drawn];
    ++first[drawn.front()];
  }
  EXPECT_EQ(orders.size(), 6u);
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, kRuns / 6, 120) << order.front();
  for (const auto& [key, count] : first) EXPECT_NEAR(count, kRuns / 3, 150) << key;
  EXPECT_EQ(first.count("h_fruitsec"), 0u) << "the fruit section is never drawn";
}

TEST(WhiskitSections, DrawsOnlyWhenIdleAndStopsAfterTheThird) {
  engine::Random random(3);
  SectionScheduler s([&] { return random.next(); });
  s.fill();
  EXPECT_EQ(s.orderArray, (std::vector<std::string>{"h_utensilsec", "h_dairysec", "h_foodsec"}));
  EXPECT_TRUE(s.busy);
  EXPECT_FALSE(s.tick()) << "nothing is drawn before the heroine reaches her trolley";

  s.busy = false;  // the heroine dropped behind her trolley
  std::vector<std::string> drawn;
  for (int section = 1; section <= 3; ++section) {
    auto key = s.tick();
    ASSERT_TRUE(key) << "section " << section;
    drawn.push_back(*key);
    EXPECT_TRUE(s.busy);
    EXPECT_FALSE(s.tick()) << "the open section keeps the scheduler waiting";
    EXPECT_EQ(s.checkComplete(), section == 3);
    EXPECT_EQ(s.totalToyCount, section);
    EXPECT_EQ(s.busy, section == 3);
  }
  EXPECT_FALSE(s.tick()) << "after the third section the fruit section's thinking follows";
  // The fruit section does not clear the wait: nothing more is ever drawn.
  s.busy = false;
  EXPECT_FALSE(s.tick());
  EXPECT_TRUE(s.busy);
  EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 3u);
}

TEST(WhiskitSections, EqualSeedsDrawEqualOrdersAndOthersDiffer) {
  auto orderFor = [](std::uint64_t seed) {
    engine::Random random(seed);
    SectionScheduler s([&] { return random.next(); });
    return playOrder(s);
  };
  EXPECT_EQ(orderFor(11), orderFor(11));
  std::set<std::vector<std::string>> seen;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) seen.insert(orderFor(seed));
  EXPECT_GT(seen.size(), 1u);
  for (const auto& order : seen) EXPECT_EQ(order.size(), 3u);
}

TEST(WhiskitSections, AFractionAtTheEdgeStillDrawsAKeyOfTheList) {
  const double fractions[] = {0.0, 0.999999999, 1.0, -0.5,
                              std::numeric_limits<double>::quiet_NaN()};
  for (double f : fractions) {
    SectionScheduler s([f] { return f; });
    s.fill();
    s.busy = false;
    auto key = s.tick();
    ASSERT_TRUE(key) << f;
    EXPECT_NE(whiskit::shopping::sectionOf(*key), nullptr) << f;
    EXPECT_EQ(s.orderArray.size(), 2u) << f;
  }
  // Idle with nothing left to draw: the scheduler waits and shows nothing.
  SectionScheduler empty([] { return 0.5; });
  empty.busy = false;
  EXPECT_FALSE(empty.tick());
  EXPECT_TRUE(empty.busy);
}

TEST(WhiskitShoppingHand, PointsByTheOpenBubbleThenByTheCarriedCopy) {
  struct Case {
    const char* what;
    HandState state;
    HandCall call;
  };
  const Case cases[] = {
      {"car door", {true, true, "h_cartovi", "", ""}, {2, ""}},
      {"utensils", {true, true, "h_utensilsec", "", ""}, {5, "hitutensil"}},
      {"dairy", {true, true, "h_dairysec", "", ""}, {6, "hitdairy"}},
      {"food", {true, true, "h_foodsec", "", ""}, {7, "hitfood"}},
      {"fruit", {true, true, "h_fruitsec", "", ""}, {8, "hitfruit"}},
      {"pet food", {true, true, "h_petfoodsec", "", ""}, {9, ""}},
      {"leaving door", {true, true, "h_opendoor", "", ""}, {15, ""}},
      {"section bubble still opening", {true, false, "h_dairysec", "", ""}, {std::nullopt, ""}},
      {"section bubble hidden", {false, true, "h_foodsec", "", ""}, {std::nullopt, ""}},
      {"thinking asks for nothing", {true, true, "h_fruitthink", "", ""}, {std::nullopt, ""}},
      {"recipe thinking", {true, true, "h_think", "", ""}, {std::nullopt, ""}},
      {"heroine out of the car", {false, true, "h_cartovi", "Dbaby", "normal"}, {3, ""}},
      {"heroine to her trolley", {false, true, "h_askfront", "Dbaby", ""}, {11, ""}},
      {"heroine into the car", {false, true, "h_askcar", "Dbaby", "withbag"}, {16, ""}},
      {"heroine, bubble not at its end",
       {false, false, "h_askfront", "Dbaby", ""},
       {std::nullopt, ""}},
      {"card to the cashier", {false, false, "", "Dobject", "drag_card"}, {14, ""}},
      {"book carried", {true, true, "h_book", "Dobject", "drag_book"}, {std::nullopt, ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(handFor(c.state), c.call) << c.what;
}

}  // namespace
