// Paths with `**`: the first match of a depth-first search in display order,
// found in time linear in the tree however many `**` a path holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "script_fixture.h"

namespace {

using engine::make;

std::shared_ptr<engine::Sprite> node(const std::string& name, double x) {
  auto s = make<engine::Sprite>();
  s->setName(name);
  s->setX(x);
  return s;
}

// On the stage, each object's x tells which it is:
//   t
//     a    1
//       k    2
//         a    3
//           b    4
//       b    5
//     b    6
class ScriptPaths : public ScriptFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    auto t = node("t", 0), a1 = node("a", 1), k = node("k", 2), a3 = node("a", 3);
    a3->addChild(node("b", 4));
    k->addChild(a3);
    a1->addChild(k);
    a1->addChild(node("b", 5));
    t->addChild(a1);
    t->addChild(node("b", 6));
    runtime->stage().addChild(t);
  }
};

TEST_P(ScriptPaths, FirstMatchInDisplayOrderDepthFirst) {
  auto r = run(std::string("expect ") + GetParam());
  EXPECT_TRUE(r.ok()) << r.lines.front();
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ScriptPaths,
    ::testing::Values("t.b.x == 6", "t.**.b.x == 4", "t.a.b.x == 5", "t.**.a.**.b.x == 4",
                      // The first `a` that has a `b` child is the outer one: its own b wins
                      // over the inner a's b, though that comes first in display order.
                      "t.**.a.b.x == 5", "t.**.k.**.b.x == 4", "t.**.k.a.b.x == 4",
                      // A trailing `**` is the holder itself.
                      "t.a.**.x == 1", "**.t.**.**.k.x == 2", "not exists t.**.k.b",
                      "not exists t.**.b.**.b", "not exists t.**.t"),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A chain of 60 nested clips, all named x: a path of eight `**.x` over it has
// billions of ways to be tried, and a search that forgets what failed tries
// them all before it says there is no match.
TEST_F(ScriptFixture, ManyDeepWildcardsOnALongChainResolveQuickly) {
  auto top = make<engine::MovieClip>();
  top->setName("chain");
  engine::MovieClip* holder = top.get();
  for (int i = 0; i < 60; ++i) {
    auto clip = make<engine::MovieClip>();
    clip->setName("x");
    clip->setX(i);
    engine::MovieClip* next = clip.get();
    holder->addChild(clip);
    holder = next;
  }
  runtime->stage().addChild(top);
  std::string eight;
  for (int i = 0; i < 8; ++i) eight += ".**.x";
  auto r =
      run("expect not exists chain" + eight + ".missing\n" + "expect chain" + eight + ".x == 7\n" +
          "expect chain" + eight + ".**.x.x == 8\n" + "expect exists **" + eight + ".@MovieClip\n");
  EXPECT_TRUE(r.ok()) << r.lines.front();
  EXPECT_EQ(r.passed, 4);
}

}  // namespace
