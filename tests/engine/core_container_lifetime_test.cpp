#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "support/Headless.h"

// A container that only its parent holds, let go by a listener of the very
// method that dispatched to it: the method finishes on a live container, with
// its events as they would be anyway, and the container goes when it returns.

using namespace engine;

namespace {

class Box : public Sprite {
 public:
  explicit Box(std::vector<std::string>& log) : log_(log) {}
  // What it still holds tells whether its method had finished with it.
  ~Box() override { log_.push_back("box gone holding " + std::to_string(numChildren())); }

 private:
  std::vector<std::string>& log_;
};

// One display-list method, and the child event whose listener lets the box go.
struct LetGo {
  const char* method;
  bool onStage;
  bool childInBox;      // the child is in the box before the call
  const char* letGoOn;  // the child's event whose listener lets the box go
  std::function<void(DisplayObjectContainer&, DisplayObject&)> call;
  std::vector<std::string> log;
};

void PrintTo(const LetGo& c, std::ostream* os) {
  *os << c.method;
}

class ContainerLifetime : public ::testing::TestWithParam<LetGo> {};

}  // namespace

TEST_P(ContainerLifetime, AContainerLetGoByAListenerOfItsOwnMethodLivesUntilTheMethodReturns) {
  const LetGo& c = GetParam();
  Runtime rt{support::quietOptions()};
  std::vector<std::string> log;
  auto root = make<Sprite>();
  if (c.onStage) rt.stage().addChild(root);
  Box* box = nullptr;
  std::weak_ptr<DisplayObject> held;
  {
    auto made = std::make_shared<Box>(log);
    box = made.get();
    held = made;
    root->addChild(made);
  }
  auto other = make<Sprite>();  // below the child: the box still has work after the listener
  box->addChild(other);
  auto child = make<Sprite>();
  if (c.childInBox) box->addChild(child);
  for (const char* type :
       {Event::ADDED, Event::REMOVED, Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE})
    child->addEventListener(type, [&log, type](Event&) { log.push_back(type); });
  bool letGo = false;
  child->addEventListener(c.letGoOn, [&](Event&) {
    if (letGo) return;
    letGo = true;
    root->removeChild(box);
    log.push_back("let go");
  });
  c.call(*box, *child);
  log.push_back("returned");
  EXPECT_EQ(log, c.log);
  EXPECT_TRUE(held.expired());
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_EQ(root->numChildren(), 0);
  rt.stage().removeChildren();
}

INSTANTIATE_TEST_SUITE_P(
    EveryMethodThatDispatches, ContainerLifetime,
    ::testing::Values(
        LetGo{"addChild",
              false,
              false,
              Event::ADDED,
              [](DisplayObjectContainer& box, DisplayObject& c) {
                box.addChild(c.strongAs<DisplayObject>());
              },
              {"added", "let go", "box gone holding 2", "returned"}},
        LetGo{"addChildAt_onStage",
              true,
              false,
              Event::ADDED,
              [](DisplayObjectContainer& box, DisplayObject& c) {
                box.addChildAt(c.strongAs<DisplayObject>(), 0);
              },
              {"added", "removedFromStage", "let go", "box gone holding 2", "returned"}},
        LetGo{"removeChild",
              false,
              true,
              Event::REMOVED,
              [](DisplayObjectContainer& box, DisplayObject& c) { box.removeChild(&c); },
              {"removed", "let go", "box gone holding 1", "returned"}},
        LetGo{"removeChildAt_onStage",
              true,
              true,
              Event::REMOVED,
              [](DisplayObjectContainer& box, DisplayObject&) { box.removeChildAt(1); },
              {"removed", "removedFromStage", "let go", "box gone holding 1", "returned"}},
        LetGo{"removeChildren",
              false,
              true,
              Event::REMOVED,
              [](DisplayObjectContainer& box, DisplayObject&) { box.removeChildren(); },
              {"removed", "let go", "box gone holding 0", "returned"}}),
    [](const ::testing::TestParamInfo<LetGo>& info) { return std::string(info.param.method); });
