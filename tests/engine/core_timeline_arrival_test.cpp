#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/code/Domain.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"
#include "support/Headless.h"

// Where a timeline child arrives, whatever listeners and frame actions do
// while it arrives: after the timeline children authored at its depth or
// less, before the first one authored deeper, below children added by code
// above them all. Random holders play through their loops while listeners of
// added/removed/addedToStage/removedFromStage and frame actions send clips to
// other frames and add, remove and move children; every arrival is compared
// with a plain walk of the holder's children as they are when it arrives.

using namespace engine;

namespace {

// The authored depth of `child` when it is the live instance of one of
// `holder`'s spans, else -1.
int spanDepth(const DisplayObjectContainer& holder, const DisplayObject* child) {
  const TimelineState* t = holder.timeline();
  if (!t) return -1;
  for (std::size_t s = 0; s < t->instances.size(); ++s)
    if (t->instances[s].lock().get() == child) return t->def->children[s].depth;
  return -1;
}

// Where a child authored at `depth` goes among the holder's other children.
int placeByWalk(const DisplayObjectContainer& holder, const DisplayObject* arriving, int depth) {
  int index = 0, afterLastTimeline = 0;
  for (const auto& c : holder.children()) {
    if (c.get() == arriving) continue;
    const int d = spanDepth(holder, c.get());
    if (d > depth) return index;
    ++index;
    if (d >= 0) afterLastTimeline = index;
  }
  return afterLastTimeline;
}

std::vector<std::string> names(const DisplayObjectContainer& c) {
  std::vector<std::string> out;
  for (const auto& k : c.children()) out.push_back(k->name());
  return out;
}

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : " ") + p;
  return out;
}

std::shared_ptr<SymbolDef> symbol(const std::string& name, int frames) {
  auto def = std::make_shared<SymbolDef>();
  def->name = name;
  def->frames = frames;
  return def;
}

ChildDef spanChild(const std::string& name, const std::string& symbolName, int from, int to,
                   int depth) {
  ChildDef c;
  c.name = name;
  c.symbol = symbolName;
  c.from = from;
  c.to = to;
  c.depth = depth;
  return c;
}

struct ArrivalTest : ::testing::Test {
  Runtime rt{support::quietOptions()};
};

}  // namespace

TEST_F(ArrivalTest, GoToFromAListenerWhileAChildArrivesKeepsLaterArrivalsAtTheirDepth) {
  // p on every frame, x from 2, z on 4, y from 3, authored in that order; the
  // holder's added listener sends it to frame 3 as x arrives, so y arrives
  // while x is not yet one of the holder's timeline children.
  auto domain = std::make_shared<Domain>(rt.rootDomain());
  auto lib = std::make_shared<SymbolLibrary>("arrival");
  lib->add(symbol("Leaf", 1));
  auto holderDef = symbol("Holder", 4);
  holderDef->children = {spanChild("p", "Leaf", 1, 4, 0), spanChild("x", "Leaf", 2, 4, 1),
                         spanChild("z", "Leaf", 4, 4, 2), spanChild("y", "Leaf", 3, 4, 3)};
  lib->add(holderDef);
  domain->addLibrary(lib);
  auto holder = domain->create<MovieClip>("Holder", &rt.stage());
  rt.stage().addChild(holder);
  holder->stop();
  holder->addEventListener(Event::ADDED, [&](Event& e) {
    if (dynamic_cast<DisplayObject*>(e.target())->name() == "x") holder->gotoAndStop(3);
  });
  holder->gotoAndStop(2);
  EXPECT_EQ(holder->currentFrame(), 3);
  EXPECT_EQ(names(*holder), (std::vector<std::string>{"p", "y", "x"}));
  holder->gotoAndStop(4);  // z goes before y, the first timeline child authored deeper
  EXPECT_EQ(names(*holder), (std::vector<std::string>{"p", "z", "y", "x"}));
}

namespace {

constexpr int kHolders = 4;
// Listeners and actions set off by listeners and actions, at most this deep.
constexpr int kMaxNesting = 4;

std::string holderName(int h) {
  return "H" + std::to_string(h);
}

// One random world: a library of holders, some holding others, whose clips
// act at random when they hear of children coming and going or enter frames.
class RandomWorld {
 public:
  RandomWorld(Runtime& rt, unsigned seed) : rt_(rt), rng_(seed) {
    domain_ = std::make_shared<Domain>(rt.rootDomain());
    auto lib = std::make_shared<SymbolLibrary>("random");
    lib->add(symbol("Leaf", 2));
    for (int h = 0; h < kHolders; ++h) {
      auto def = symbol(holderName(h), pick(2, 6));
      const int children = pick(1, 7);
      for (int i = 0; i < children; ++i) {
        const int from = pick(1, def->frames);
        const bool nested = h + 1 < kHolders && chance(0.3);
        def->children.push_back(spanChild("t" + std::to_string(i),
                                          nested ? holderName(pick(h + 1, kHolders - 1)) : "Leaf",
                                          from, pick(from, def->frames), i));
      }
      lib->add(def);
      domain_->registerClass(holderName(h),
                             [this] { return std::static_pointer_cast<Object>(makeHolder()); });
    }
    domain_->addLibrary(lib);
  }

  ~RandomWorld() {
    live_ = false;
    rt_.stage().removeChildren();
  }

  // Plays `ticks` ticks with two holders on the stage; the first misplaced
  // arrival, if any, is described in failure().
  void play(int ticks) {
    for (int r = 0; r < 2; ++r) {
      auto root = domain_->create<MovieClip>(holderName(pick(0, kHolders - 1)), &rt_.stage());
      rt_.stage().addChild(root);
    }
    for (int t = 0; t < ticks && failure_.empty(); ++t) {
      budget_ = 60;
      if (chance(0.4)) {
        auto h = holders_[static_cast<std::size_t>(pick(0, static_cast<int>(holders_.size()) - 1))]
                     .lock();
        if (h) act(*h);
      }
      rt_.tick();
    }
  }

  const std::string& failure() const { return failure_; }
  int arrivals() const { return arrivals_; }
  // Arrivals set off by a listener or a frame action of the world.
  int setOff() const { return setOff_; }

 private:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  std::shared_ptr<MovieClip> makeHolder() {
    auto clip = std::make_shared<MovieClip>();
    MovieClip* raw = clip.get();
    holders_.push_back(clip);
    // Hears every arrival in this holder before any other listener can act.
    ListenerOptions first;
    first.useCapture = true;
    first.priority = INT_MAX;
    clip->addEventListener(
        Event::ADDED, [this, raw](Event& e) { observe(*raw, e); }, first);
    for (const char* type :
         {Event::ADDED, Event::REMOVED, Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE})
      if (chance(0.3)) clip->addEventListener(type, [this, raw](Event&) { act(*raw); });
    for (int f = 1; f <= clip->totalFrames(); ++f)
      if (chance(0.3)) clip->addFrameScript(f, [this, raw] { act(*raw); });
    return clip;
  }

  void observe(MovieClip& holder, Event& e) {
    auto* arriving = dynamic_cast<DisplayObject*>(e.target());
    if (!live_ || !failure_.empty() || !arriving || arriving->parent() != &holder) return;
    if (byCode_.count(arriving->strongAs<DisplayObject>())) return;
    // Timeline children are named "t<slot>", and their slot is their depth.
    const int depth = std::stoi(arriving->name().substr(1));
    const int expected = placeByWalk(holder, arriving, depth);
    const int actual = holder.getChildIndex(arriving);
    ++arrivals_;
    if (nesting_ > 0) ++setOff_;
    if (actual == expected) return;
    std::ostringstream out;
    out << holder.symbol()->name << " on frame " << holder.currentFrame() << ": "
        << arriving->name() << " arrived at " << actual << " instead of " << expected << " among ["
        << joined(names(holder)) << "] (timeline depths:";
    for (const auto& c : holder.children()) out << ' ' << spanDepth(holder, c.get());
    out << ")";
    failure_ = out.str();
  }

  void byCode(const std::shared_ptr<DisplayObject>& o) { byCode_.insert(o); }

  // One random change to this clip or the holder it is in.
  void act(MovieClip& self) {
    if (!live_ || nesting_ >= kMaxNesting || budget_ <= 0) return;
    --budget_;
    struct Nest {
      int& n;
      explicit Nest(int& v) : n(++v) {}
      ~Nest() { --n; }
    } nest(nesting_);
    MovieClip* target = &self;
    if (auto* p = self.parent() ? self.parent()->asMovieClip() : nullptr; p && chance(0.5))
      target = p;
    auto keep = target->strongRef();
    const int n = target->numChildren();
    switch (pick(0, 5)) {
      case 0:
      case 1: {
        const int frame = pick(1, target->totalFrames());
        if (chance(0.5))
          target->gotoAndStop(frame);
        else
          target->gotoAndPlay(frame);
        break;
      }
      case 2: {
        auto s = make<Sprite>();
        s->setName("code");
        byCode(s);
        target->addChildAt(s, pick(0, n));
        break;
      }
      case 3:
        if (n > 0) target->removeChildAt(pick(0, n - 1));
        break;
      case 4:
        if (n > 1) {
          if (chance(0.5))
            target->setChildIndex(target->getChildAt(pick(0, n - 1)).get(), pick(0, n - 1));
          else
            target->swapChildrenAt(pick(0, n - 1), pick(0, n - 1));
        }
        break;
      default:
        if (n > 0) {
          // Taken out and put back elsewhere: a child of code from then on.
          auto child = target->removeChildAt(pick(0, n - 1));
          byCode(child);
          if (child->parent() == nullptr) target->addChildAt(child, pick(0, target->numChildren()));
        }
        break;
    }
  }

  Runtime& rt_;
  std::mt19937 rng_;
  std::shared_ptr<Domain> domain_;
  std::vector<std::weak_ptr<MovieClip>> holders_;
  std::set<std::weak_ptr<DisplayObject>, std::owner_less<>> byCode_;
  std::string failure_;
  bool live_ = true;
  int nesting_ = 0;
  int budget_ = 0;
  int arrivals_ = 0;
  int setOff_ = 0;
};

}  // namespace

// Worlds by blocks of seeds, so the blocks play side by side.
class RandomArrivalTest : public ::testing::TestWithParam<unsigned> {
 protected:
  Runtime rt{support::quietOptions()};
};

constexpr unsigned kWorldsPerBlock = 80;

TEST_P(RandomArrivalTest, EveryArrivalIsPlacedAsTheWalkOfTheChildrenPlacesIt) {
  int arrivals = 0, setOff = 0;
  const unsigned first = GetParam() * kWorldsPerBlock + 1;
  for (unsigned seed = first; seed < first + kWorldsPerBlock; ++seed) {
    RandomWorld world(rt, seed);
    world.play(40);
    ASSERT_EQ(world.failure(), "") << "seed " << seed;
    arrivals += world.arrivals();
    setOff += world.setOff();
  }
  // The worlds did make children arrive, many of them inside listeners.
  EXPECT_GT(arrivals, 5000) << arrivals;
  EXPECT_GT(setOff, 2000) << setOff;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomArrivalTest, ::testing::Range(0u, 4u));
