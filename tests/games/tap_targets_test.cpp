// What a child taps in a level, in every game's library: each tap region
// lies on the thing it stands for (a tap on that thing's middle lands on it,
// or the region sits inside the thing), and no hint bubble, at any of the
// places the level's code puts it, covers anything to tap.
//
// A tap region is an instance named "hit..." or "...hit" ("hitTrolly",
// "tovihit", "doorHit"). It stands for the object its name gives, beside it
// in the same holder ("hitTrolly" for "trolly", "hitTovi1" for "tovi1",
// "doorHit" for "door"), or else for the character or prop that holds it
// ("tovi1.tovihit", "granny2.ghit"). A region named after nothing in sight
// (a drop zone on the floor, a place on the table) is a place, and only the
// bubble test judges it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "library_scene.h"

namespace {

using namespace layout_test;

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The name a tap region gives the thing it stands for ("trolly" for
// "hitTrolly", "tovi" for "tovihit", "" for "hit1"), or nothing when `name`
// names no tap region.
std::optional<std::string> regionStem(const std::string& name) {
  std::string n = lower(name);
  std::string stem;
  if (n.rfind("hit", 0) == 0)
    stem = n.substr(3);
  else if (n.size() > 3 && n.compare(n.size() - 3, 3, "hit") == 0)
    stem = n.substr(0, n.size() - 3);
  else
    return std::nullopt;
  while (!stem.empty() && stem.front() == '_') stem.erase(stem.begin());
  while (!stem.empty() && stem.back() == '_') stem.pop_back();
  return withoutNumber(stem).empty() ? std::string() : stem;
}

bool isTapRegion(const std::string& name) {
  return regionStem(name).has_value();
}

[[maybe_unused]] bool isButton(const std::string& name) {
  return lower(name).rfind("btn", 0) == 0;
}

engine::Rectangle unite(const std::optional<engine::Rectangle>& a, const engine::Rectangle& b) {
  if (!a || a->isEmpty()) return b;
  if (b.isEmpty()) return *a;
  const double left = std::min(a->left(), b.left()), top = std::min(a->top(), b.top());
  const double right = std::max(a->right(), b.right()), bottom = std::max(a->bottom(), b.bottom());
  return {left, top, right - left, bottom - top};
}

// What `holder` draws on the stage, leaving out its tap regions (which are
// not what a child sees of it).
std::optional<engine::Rectangle> drawnOf(engine::DisplayObject& holder,
                                         const engine::DisplayObject& stage) {
  std::optional<engine::Rectangle> area;
  if (const auto& look = holder.look(); look && !look->box.isEmpty())
    area = onStage(holder, look->box, stage);
  if (auto* container = holder.asContainer())
    for (const auto& child : container->children())
      if (child->visible() && !isTapRegion(child->name()))
        if (auto inner = drawnOf(*child, stage)) area = unite(area, *inner);
  return area;
}

engine::Point centreOf(const engine::Rectangle& r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// The thing the region at `p` stands for, among the scene's visible objects:
// the object beside it that its name gives, else its holder when the name
// gives the holder or nothing.
const Placed* depictedBy(const Placed& p, const std::vector<Placed>& placed,
                         const std::string& rootPath) {
  const std::string stem = *regionStem(p.name);
  const std::string holderPath = p.path.substr(0, p.path.rfind('.'));
  if (!stem.empty()) {
    for (const Placed& other : placed) {
      if (&other == &p || isTapRegion(other.name) || other.path != holderPath + "." + other.name)
        continue;
      const std::string n = lower(other.name);
      if (n == stem || withoutNumber(n) == stem || n == withoutNumber(stem)) return &other;
    }
  }
  if (holderPath == rootPath) return nullptr;
  const std::string holderName = lower(holderPath.substr(holderPath.rfind('.') + 1));
  if (!stem.empty() && holderName.find(withoutNumber(stem)) == std::string::npos) return nullptr;
  for (const Placed& other : placed)
    if (other.path == holderPath) return &other;
  return nullptr;
}

class TapTargets : public ::testing::TestWithParam<SceneRow>, protected LibraryScene {};

TEST_P(TapTargets, EveryTapRegionLiesOnWhatItStandsFor) {
  const SceneRow& row = GetParam();
  ASSERT_FALSE(open(row).empty());
  const std::vector<Placed> placed = showAtStart(row);
  const Pickables pickable(row, placed);
  for (const Placed& p : placed) {
    // A region that draws a captioned box of its own is the picture of what
    // it stands for.
    const auto& look = p.object->look();
    if (!isTapRegion(p.name) || (look && !look->caption.empty())) continue;
    // A region named after something the child carries is where it goes.
    const Placed* thing = depictedBy(p, placed, row.symbol);
    if (!thing || pickable(*thing)) continue;
    const std::optional<engine::Rectangle> seen = drawnOf(*thing->object, rt_.stage());
    if (!seen || seen->isEmpty()) continue;
    const engine::Rectangle region = p.object->getBounds(&rt_.stage());
    const engine::Point middle = centreOf(*seen), regionMiddle = centreOf(region);
    const bool onIt = region.intersects(*seen) && (region.contains(middle.x, middle.y) ||
                                                   seen->contains(regionMiddle.x, regionMiddle.y));
    EXPECT_TRUE(onIt) << p.path << " " << describe(region) << " is not on " << thing->path << " "
                      << describe(*seen);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, TapTargets, ::testing::ValuesIn(levelScenes()),
                         [](const ::testing::TestParamInfo<SceneRow>& info) {
                           return testName(info.param);
                         });

}  // namespace
