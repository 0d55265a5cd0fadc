// Drawing the demands left: each once, in an order that follows the engine's
// seed, and nothing once none is left.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "games/common/levels/RandomDraw.h"
#include "support/Headless.h"

namespace {

// Seeding on each call restarts the sequence, so two calls with one seed can be compared. drawOnce
// removes what it returns from the list, and its empty result ends the loop.
std::vector<std::string> drawAll(engine::Runtime& rt, std::uint64_t seed) {
  rt.random().seed(seed);
  std::vector<std::string> left = {"h_apple", "h_kiwi", "h_watermelon", "h_rockmelon"};
  std::vector<std::string> order;
  while (auto drawn = common::levels::drawOnce(left)) order.push_back(*drawn);
  EXPECT_TRUE(left.empty());
  EXPECT_FALSE(common::levels::drawOnce(left)) << "none left";
  return order;
}

TEST(RandomDraw, EachOnceInASeededOrder) {
  auto o = support::quietOptions();
  engine::Runtime rt(o);
  std::set<std::vector<std::string>> orders;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    const auto order = drawAll(rt, seed);
    ASSERT_EQ(order.size(), 4u);
    // Four draws without a repeat, from a list of four, mean that each demand came up once.
    EXPECT_EQ(std::set<std::string>(order.begin(), order.end()).size(), 4u) << seed;
    EXPECT_EQ(drawAll(rt, seed), order) << "the same seed, the same order";
    orders.insert(order);
  }
  // Four demands have 4! = 24 orders, and the 200 seeds must reach them all.
  EXPECT_EQ(orders.size(), 24u) << "every order of four can occur";
}

}  // namespace
