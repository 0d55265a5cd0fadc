#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/code/Domain.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"

namespace {

using namespace engine;

constexpr int kHolders = 100;
constexpr int kChildrenPerHolder = 10;
constexpr int kHolderFrames = 12;

// A holder symbol of 12 frames with 10 child clips of 8 frames each: nine stay
// on every frame, one is on frames 1-6 only, so it leaves and is made anew
// once per cycle of the holder.
std::shared_ptr<SymbolLibrary> makeLibrary() {
  auto lib = std::make_shared<SymbolLibrary>("bench");
  auto child = std::make_shared<SymbolDef>();
  child->name = "BenchChild";
  child->frames = 8;
  child->labels = {{"start", 1}, {"middle", 4}};
  child->box = Rectangle{0, 0, 10, 10};
  lib->add(child);

  auto holder = std::make_shared<SymbolDef>();
  holder->name = "BenchHolder";
  holder->frames = kHolderFrames;
  holder->labels = {{"intro", 1}, {"loop", 7}};
  for (int i = 0; i < kChildrenPerHolder; ++i) {
    ChildDef c;
    c.name = "c";
    c.name += std::to_string(i);
    c.symbol = "BenchChild";
    c.x = i * 12;
    c.from = 1;
    c.to = i == kChildrenPerHolder - 1 ? 6 : kHolderFrames;
    c.depth = i;
    holder->children.push_back(c);
  }
  lib->add(holder);
  return lib;
}

RuntimeOptions quiet() {
  RuntimeOptions options;
  options.echoConsole = false;
  return options;
}

// `holders` holders of the bench library on the stage, as level logic uses them.
void fillStage(Runtime& rt, const std::shared_ptr<Domain>& domain, int holders, long& counter) {
  for (int h = 0; h < holders; ++h) {
    auto holder = domain->create<MovieClip>("BenchHolder", &rt.stage());
    std::string name = "h";
    name += std::to_string(h);
    holder->setName(name);
    holder->addFrameScript(1, [&counter] { ++counter; });
    holder->addFrameScript(7, [&counter] { ++counter; });
    rt.stage().addChild(holder);
    // One child in ten listens for enter-frame, as level logic does.
    auto first = holder->child<MovieClip>("c0");
    if (first) first->addEventListener(Event::ENTER_FRAME, [&counter](Event&) { ++counter; });
  }
}

int countClips(Runtime& rt) {
  int clips = 0;
  for (auto& h : rt.stage().children())
    clips += 1 + (h->asContainer() ? h->asContainer()->numChildren() : 0);
  return clips;
}

// The time of one clip: the figure that stays flat while the cost is linear.
benchmark::Counter perClip(int clips) {
  return benchmark::Counter(
      clips, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_TickThousandClips(benchmark::State& state) {
  Runtime rt(quiet());
  auto domain = std::make_shared<Domain>(rt.rootDomain());
  domain->addLibrary(makeLibrary());
  long counter = 0;
  fillStage(rt, domain, kHolders, counter);
  rt.ticks(3);  // past the first frame's set-up
  for (auto _ : state) rt.tick();
  benchmark::DoNotOptimize(counter);
  state.counters["clips"] = countClips(rt);
}
BENCHMARK(BM_TickThousandClips)->Unit(benchmark::kMicrosecond);

// The same stage at 1,100, 11,000 and 110,000 clips: a tick, and the teardown
// of a stage that never ticked, should cost the same per clip at every size.
void BM_TickScaling(benchmark::State& state) {
  Runtime rt(quiet());
  auto domain = std::make_shared<Domain>(rt.rootDomain());
  domain->addLibrary(makeLibrary());
  long counter = 0;
  fillStage(rt, domain, static_cast<int>(state.range(0)), counter);
  rt.ticks(3);
  for (auto _ : state) rt.tick();
  benchmark::DoNotOptimize(counter);
  const int clips = countClips(rt);
  state.counters["clips"] = clips;
  state.counters["per_clip"] = perClip(clips);
}
BENCHMARK(BM_TickScaling)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A playing holder of two frames with `children` box children. Children that
// come and go are on frame 1 only: every tick either takes them all out or
// makes them all anew at their depths. Children that stay are on both frames.
void tickHolderOfChildren(benchmark::State& state, bool comeAndGo) {
  const int children = static_cast<int>(state.range(0));
  auto lib = std::make_shared<SymbolLibrary>("bench");
  auto holder = std::make_shared<SymbolDef>();
  holder->name = "BenchFlicker";
  holder->frames = 2;
  for (int i = 0; i < children; ++i) {
    ChildDef c;
    c.name = "c";
    c.name += std::to_string(i);
    c.box = Rectangle{0, 0, 4, 4};
    c.x = i % 100 * 5;
    c.y = i / 100 * 5;
    c.to = comeAndGo ? 1 : 2;
    c.depth = i;
    holder->children.push_back(c);
  }
  lib->add(holder);

  Runtime rt(quiet());
  auto domain = std::make_shared<Domain>(rt.rootDomain());
  domain->addLibrary(lib);
  rt.stage().addChild(domain->create<MovieClip>("BenchFlicker", &rt.stage()));
  rt.ticks(3);
  for (auto _ : state) rt.tick();
  state.counters["children"] = children;
}

void BM_TickChildrenThatStay(benchmark::State& state) {
  tickHolderOfChildren(state, false);
}
BENCHMARK(BM_TickChildrenThatStay)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TickChildrenComingAndGoing(benchmark::State& state) {
  tickHolderOfChildren(state, true);
}
BENCHMARK(BM_TickChildrenComingAndGoing)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TeardownScaling(benchmark::State& state) {
  int clips = 0;
  long counter = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto rt = std::make_unique<Runtime>(quiet());
    auto domain = std::make_shared<Domain>(rt->rootDomain());
    domain->addLibrary(makeLibrary());
    fillStage(*rt, domain, static_cast<int>(state.range(0)), counter);
    clips = countClips(*rt);
    state.ResumeTiming();
    domain.reset();
    rt.reset();
  }
  state.counters["clips"] = clips;
  state.counters["per_clip"] = perClip(clips);
}
BENCHMARK(BM_TeardownScaling)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
