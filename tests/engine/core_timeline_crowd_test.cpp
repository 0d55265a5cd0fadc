#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/code/Domain.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"
#include "support/Headless.h"

// Holders of a thousand and more timeline children, most of them coming and
// going: the children keep their authored depths, below children added by
// code, whatever code did to the list, and they leave and arrive one at a
// time as far as any listener can see.

using namespace engine;

namespace {

constexpr int kCrowd = 1200;
// A crowd as large as a scene may hold: its frames must cost what its
// children cost to walk, or the loop below would not end in any useful time.
constexpr int kBigCrowd = 10000;

std::string childName(int i) {
  return "c" + std::to_string(i);
}

// The span of child i of "Crowd", a holder of four frames: all of them,
// frame 1, frames 2-3 or frames 3-4.
std::pair<int, int> crowdSpan(int i) {
  switch (i % 4) {
    case 0:
      return {1, 4};
    case 1:
      return {1, 1};
    case 2:
      return {2, 3};
    default:
      return {3, 4};
  }
}

// Counts the frame actions it runs.
class Counted : public MovieClip {
 public:
  Counted() {
    for (int f = 1; f <= totalFrames(); ++f) addFrameScript(f, [this] { ++actions; });
  }
  int actions = 0;
};

struct CrowdTest : ::testing::Test {
  Runtime rt{support::quietOptions()};
  std::shared_ptr<Domain> domain = std::make_shared<Domain>(rt.rootDomain());

  void SetUp() override {
    auto lib = std::make_shared<SymbolLibrary>("crowd");
    auto counted = std::make_shared<SymbolDef>();
    counted->name = "Counted";
    counted->frames = 3;
    lib->add(counted);
    lib->add(holder("Crowd", 4, kCrowd, crowdSpan));
    lib->add(holder("BigCrowd", 4, kBigCrowd, crowdSpan));
    // Two frames; every child on frame 1 only but the last, on both.
    lib->add(holder("Leaving", 2, kCrowd + 1, [](int i) -> std::pair<int, int> {
      return {1, i == kCrowd ? 2 : 1};
    }));
    // Three frames; every child on all but the middle one, on frame 3 only,
    // and one more on top, on frames 2-3.
    lib->add(holder("Gap", 3, kCrowd + 1, [](int i) -> std::pair<int, int> {
      if (i == kCrowd) return {2, 3};
      return {i == kCrowd / 2 ? 3 : 1, 3};
    }));
    domain->addLibrary(lib);
    domain->registerClass<Counted>("Counted");
  }

  static std::shared_ptr<SymbolDef> holder(const std::string& name, int frames, int children,
                                           const std::function<std::pair<int, int>(int)>& span) {
    auto def = std::make_shared<SymbolDef>();
    def->name = name;
    def->frames = frames;
    for (int i = 0; i < children; ++i) {
      ChildDef c;
      c.name = childName(i);
      c.symbol = "Counted";
      std::tie(c.from, c.to) = span(i);
      c.depth = i;
      def->children.push_back(c);
    }
    return def;
  }

  std::shared_ptr<MovieClip> onStage(const std::string& symbol) {
    auto clip = domain->create<MovieClip>(symbol, &rt.stage());
    rt.stage().addChild(clip);
    return clip;
  }

  static std::vector<std::string> names(const DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (auto& k : c.children()) out.push_back(k->name());
    return out;
  }
};

}  // namespace

TEST_F(CrowdTest, ChildrenKeepTheirDepthsThroughLoopsBelowCodeChildren) {
  auto holder = onStage("Crowd");
  auto bottom = make<Sprite>();
  bottom->setName("bottom");
  auto top = make<Sprite>();
  top->setName("top");
  holder->addChildAt(bottom, 0);
  holder->addChild(top);
  auto expected = [&](int frame) {
    std::vector<std::string> out{"bottom"};
    for (int i = 0; i < kCrowd; ++i)
      if (frame >= crowdSpan(i).first && frame <= crowdSpan(i).second) out.push_back(childName(i));
    out.push_back("top");
    return out;
  };
  // The frame-1-only children, one held by code: they go at frame 2.
  auto held = holder->child<Counted>(childName(1));
  std::vector<std::weak_ptr<DisplayObject>> frameOneOnly;
  for (int i = 1; i < kCrowd; i += 4) frameOneOnly.push_back(holder->getChildByName(childName(i)));
  rt.tick();
  const int heldActions = held->actions;
  for (int t = 0; t < 9; ++t) {  // frames 2, 3, 4, 1, 2, 3, 4, 1, 2
    rt.tick();
    SCOPED_TRACE("frame " + std::to_string(holder->currentFrame()));
    ASSERT_EQ(names(*holder), expected(holder->currentFrame()));
    if (t == 0) {
      int gone = 0;
      for (auto& w : frameOneOnly) gone += w.expired() ? 1 : 0;
      EXPECT_EQ(gone, static_cast<int>(frameOneOnly.size()) - 1);
      EXPECT_EQ(held->parent(), nullptr);
    }
  }
  EXPECT_EQ(held->actions, heldActions);  // a removed clip runs no further action
  // The new ones are fresh clips that ran their own frames.
  auto again = holder->child<Counted>(childName(2));
  ASSERT_TRUE(again);
  EXPECT_GT(again->actions, 0);
}

TEST_F(CrowdTest, ArrivalAfterCodeMovedTimelineChildrenGoesBeforeTheFirstDeeperInTheList) {
  // "Gap" shows c0..c1199 but c600 on frame 1, c1200 on top from frame 2;
  // code changes the list, then c600 arrives on frame 3: before the first
  // timeline child authored deeper, in the list as it is, or after the last
  // timeline child.
  constexpr int kMid = kCrowd / 2;
  struct Case {
    const char* what;
    std::function<void(MovieClip&)> change;
    int index;                                                  // where c600 arrives
    std::function<void(MovieClip&)> early = [](MovieClip&) {};  // before c1200 arrives
  };
  auto named = [](MovieClip& h, int i) { return h.getChildByName(childName(i)).get(); };
  std::shared_ptr<DisplayObject> kept;
  const std::vector<Case> cases{
      {"nothing moved", [](MovieClip&) {}, kMid},
      {"the deepest swapped with the first",
       [&](MovieClip& h) { h.swapChildren(named(h, 0), named(h, kCrowd)); }, 0},
      {"two swapped by index", [](MovieClip& h) { h.swapChildrenAt(10, 900); }, 10},
      {"the deepest put first", [&](MovieClip& h) { h.setChildIndex(named(h, kCrowd), 0); }, 0},
      {"a shallow one put on top",
       [&](MovieClip& h) { h.setChildIndex(named(h, 100), h.numChildren() - 1); }, kMid - 1},
      {"the shallowest taken out and added on top",
       [&](MovieClip& h) { h.addChild(h.removeChild(named(h, 0))); }, kMid - 1},
      {"the shallowest taken out before c1200 arrives and added on top after",
       [&](MovieClip& h) { h.addChild(kept); }, kMid - 1,
       [&](MovieClip& h) { kept = h.removeChild(named(h, 0)); }},
      {"one deeper taken out", [&](MovieClip& h) { h.removeChild(named(h, kMid + 1)); }, kMid},
      {"code children at the bottom, on top and in the gap",
       [](MovieClip& h) {
         h.addChildAt(make<Sprite>(), 0);
         h.addChild(make<Sprite>());
         h.addChildAt(make<Sprite>(), kMid + 1);
       },
       kMid + 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto holder = onStage("Gap");
    c.early(*holder);
    holder->gotoAndStop(2);  // c1200 arrives first
    c.change(*holder);
    const auto before = names(*holder);
    holder->gotoAndStop(3);
    auto after = names(*holder);
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after[c.index], childName(kMid));
    after.erase(after.begin() + c.index);
    EXPECT_EQ(after, before);
    rt.stage().removeChildren();
  }
}

TEST_F(CrowdTest, TenThousandChildrenComeAndGoThroughLoops) {
  auto holder = onStage("BigCrowd");
  auto top = make<Sprite>();
  top->setName("top");
  holder->addChild(top);
  for (int t = 0; t < 12; ++t) {  // three loops of the four frames
    rt.tick();
    const int frame = holder->currentFrame();
    SCOPED_TRACE("frame " + std::to_string(frame));
    const auto& kids = holder->children();
    int at = 0;
    for (int i = 0; i < kBigCrowd; ++i) {
      if (frame < crowdSpan(i).first || frame > crowdSpan(i).second) continue;
      ASSERT_LT(at, static_cast<int>(kids.size()));
      ASSERT_EQ(kids[static_cast<std::size_t>(at)]->name(), childName(i));
      ++at;
    }
    ASSERT_EQ(static_cast<int>(kids.size()), at + 1);
    EXPECT_EQ(kids.back(), top);
  }
}

TEST_F(CrowdTest, ChildrenLeaveAndArriveOneAtATimeAsListenersSeeIt) {
  // "Leaving": c0..c1199 on frame 1 only, c1200 on both. Listeners note the
  // child, where it is and how many children the holder has.
  struct Seen {
    std::string name;
    int index;
    int children;
  };
  enum class Ear { SomeChildren, Holder };
  for (Ear ear : {Ear::SomeChildren, Ear::Holder}) {
    SCOPED_TRACE(ear == Ear::Holder ? "the holder listens" : "some children listen");
    auto holder = onStage("Leaving");
    std::vector<Seen> removed, added;
    auto note = [&](std::vector<Seen>& log, DisplayObject* child) {
      log.push_back({child->name(), holder->getChildIndex(child), holder->numChildren()});
    };
    std::vector<int> heard;
    if (ear == Ear::Holder) {
      holder->addEventListener(Event::REMOVED, [&](Event& e) {
        note(removed, dynamic_cast<DisplayObject*>(e.target()));
      });
      for (int i = 0; i < kCrowd; ++i) heard.push_back(i);
    } else {
      // Every 100th from the stage, every 100th from the holder, one after
      // the other or apart.
      for (int i = 0; i < kCrowd; i += 100) {
        for (int k : {i, i + 1, i + 50}) {
          auto child = holder->getChildByName(childName(k));
          const char* type = k == i + 50 ? Event::REMOVED : Event::REMOVED_FROM_STAGE;
          child->addEventListener(type, [&, raw = child.get()](Event&) { note(removed, raw); });
          heard.push_back(k);
        }
      }
    }
    holder->addEventListener(
        Event::ADDED, [&](Event& e) { note(added, dynamic_cast<DisplayObject*>(e.target())); });
    rt.tick();
    rt.tick();  // frame 2: c0..c1199 leave in depth order, each after those before it
    ASSERT_EQ(names(*holder), std::vector<std::string>{childName(kCrowd)});
    ASSERT_EQ(removed.size(), heard.size());
    for (std::size_t n = 0; n < heard.size(); ++n) {
      SCOPED_TRACE(removed[n].name);
      EXPECT_EQ(removed[n].name, childName(heard[n]));
      EXPECT_EQ(removed[n].index, 0);
      EXPECT_EQ(removed[n].children, kCrowd - heard[n] + 1);
    }
    rt.tick();  // frame 1: they arrive in depth order, each below c1200
    ASSERT_EQ(static_cast<int>(added.size()), kCrowd);
    for (int i = 0; i < kCrowd; ++i) {
      SCOPED_TRACE(added[i].name);
      EXPECT_EQ(added[i].name, childName(i));
      EXPECT_EQ(added[i].index, i);
      EXPECT_EQ(added[i].children, i + 2);
    }
    rt.stage().removeChildren();
  }
}

TEST_F(CrowdTest, ListenersChangingTheListAmongLeavingAndArrivingChildren) {
  // Leaving: c500's listener takes c501 out and adds a child on top; c502's
  // sees the list as it is then. The children around them nobody hears.
  auto holder = onStage("Leaving");
  auto at = [&](int i) { return holder->getChildByName(childName(i)); };
  at(500)->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) {
    holder->removeChild(at(501));
    holder->addChild(make<Sprite>())->setName("late");
  });
  int removals501 = 0;
  at(501)->addEventListener(Event::REMOVED, [&](Event&) { ++removals501; });
  std::vector<std::string> seen;
  at(502)->addEventListener(Event::REMOVED, [&](Event&) { seen = names(*holder); });
  rt.ticks(2);
  EXPECT_EQ(removals501, 1);  // by the listener only
  ASSERT_EQ(seen.size(), static_cast<std::size_t>(kCrowd - 502 + 2));
  EXPECT_EQ(seen.front(), childName(502));
  EXPECT_EQ(seen.back(), "late");
  EXPECT_EQ(names(*holder), (std::vector<std::string>{childName(kCrowd), "late"}));

  // Arriving: once c300 is in, a listener puts c1200 first; each later one
  // goes before it, after those that came before.
  holder->addEventListener(Event::ADDED, [&](Event& e) {
    if (dynamic_cast<DisplayObject*>(e.target())->name() == childName(300))
      holder->setChildIndex(at(kCrowd).get(), 0);
  });
  rt.tick();
  std::vector<std::string> expected;
  for (int i = 301; i <= kCrowd; ++i) expected.push_back(childName(i));
  for (int i = 0; i <= 300; ++i) expected.push_back(childName(i));
  expected.push_back("late");
  EXPECT_EQ(names(*holder), expected);
}
