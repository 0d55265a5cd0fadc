/*
 * Plays input and timing commands through the script runner and checks what the display objects,
 * the application and the fake host receive. The pointer tests put a button under a stage-wide
 * overlay, so they show that a scripted tap goes through hit testing and not straight to the named
 * object. The other tests use the plain scene for touch, key, activation and alert commands, and
 * for how tick and until move the runtime's tick count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/MouseEvent.h"
#include "engine/runtime/Runtime.h"
#include "script_fixture.h"

namespace {

using engine::Event;

// A 100x50 button at (100, 100) with an overlay over the whole stage in front of it.
class ScriptInput : public ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    button = engine::make<engine::Sprite>();
    button->setName("button");
    button->graphics().beginFill(0xff0000);
    button->graphics().drawRect(0, 0, 100, 50);
    button->setX(100);
    button->setY(100);
    overlay = engine::make<engine::Sprite>();
    overlay->setName("overlay");
    // Fully transparent, yet the filled shape still takes taps, as the second case of the hit test
    // shows.
    overlay->graphics().beginFill(0x000000, 0);
    overlay->graphics().drawRect(0, 0, 800, 480);
    runtime->stage().addChild(button);
    // Added after the button, so it lies in front; the hit test cases depend on this order.
    runtime->stage().addChild(overlay);
    for (const char* type : {engine::MouseEvent::MOUSE_DOWN, engine::MouseEvent::MOUSE_UP,
                             engine::MouseEvent::CLICK}) {
      button->addEventListener(type, [this](Event& e) {
        auto& m = static_cast<engine::MouseEvent&>(e);
        buttonEvents.push_back(e.type() + "@" + std::to_string(int(m.stageX)) + "," +
                               std::to_string(int(m.stageY)));
      });
    }
    overlay->addEventListener(engine::MouseEvent::CLICK, [this](Event&) { ++overlayClicks; });
  }

  std::shared_ptr<engine::Sprite> button, overlay;
  std::vector<std::string> buttonEvents;
  int overlayClicks = 0;
};

TEST_F(ScriptInput, TapGoesThroughTheHitTest) {
  struct Case {
    bool overlayTransparent;
    std::vector<std::string> buttonSees;
    int overlayClicks;
  };
  // A tap aims at the middle of the button: 100 + 100 / 2 = 150 and 100 + 50 / 2 = 125.
  const std::vector<std::string> tapped = {"mouseDown@150,125", "mouseUp@150,125", "click@150,125"};
  for (const Case& c : {Case{true, tapped, 0}, Case{false, {}, 1}}) {
    SCOPED_TRACE(c.overlayTransparent ? "transparent overlay" : "overlay takes taps");
    // Both cases share the listeners from SetUp, so the records must start empty again.
    buttonEvents.clear();
    overlayClicks = 0;
    overlay->setMouseEnabled(!c.overlayTransparent);
    overlay->setMouseChildren(!c.overlayTransparent);
    auto r = run("tap button\n");
    EXPECT_TRUE(r.ok()) << r.lines.front();
    EXPECT_EQ(buttonEvents, c.buttonSees);
    EXPECT_EQ(overlayClicks, c.overlayClicks);
  }
}

TEST_F(ScriptInput, PointerCommandsMoveFirstThenPress) {
  // The overlay must let the pointer through, or the button would see none of these events.
  overlay->setMouseEnabled(false);
  overlay->setMouseChildren(false);
  // The move adds nothing to the record, as the button has no listener for it. "up 120 110" first
  // goes there and then releases; the point is still inside the button, so a click follows.
  auto r = run("down button\nmove 5 6\nup 120 110\ntapAt 101 101\n");
  EXPECT_TRUE(r.ok()) << r.lines.front();
  EXPECT_EQ(buttonEvents,
            (std::vector<std::string>{"mouseDown@150,125", "mouseUp@120,110", "click@120,110",
                                      "mouseDown@101,101", "mouseUp@101,101", "click@101,101"}));
  EXPECT_EQ(runtime->pointer().stageX(), 101);
}

TEST_F(ScriptInput, TapOnAnObjectWithNothingDrawnFails) {
  auto empty = engine::make<engine::Sprite>();
  empty->setName("empty");
  runtime->stage().addChild(empty);
  auto r = run("tap empty\n");
  EXPECT_EQ(r.lines.front(), "line 1: tap empty: empty has nothing drawn to point at");
  EXPECT_EQ(r.failed, 1);
}

TEST_F(ScriptInput, TouchCarriesPhasePositionAndId) {
  std::vector<std::string> seen;
  for (const char* type : {engine::TouchEvent::TOUCH_BEGIN, engine::TouchEvent::TOUCH_MOVE,
                           engine::TouchEvent::TOUCH_END}) {
    runtime->stage().addEventListener(type, [&](Event& e) {
      auto& t = static_cast<engine::TouchEvent&>(e);
      seen.push_back(e.type() + " " + std::to_string(int(t.stageX)) + "," +
                     std::to_string(int(t.stageY)) + " #" + std::to_string(t.touchPointID));
    });
  }
  // The last line gives no id, so its event carries id 0.
  auto r = run("touch begin 10 20 3\ntouch move 11 21 3\ntouch end 12 22\n");
  EXPECT_TRUE(r.ok()) << r.lines.front();
  EXPECT_EQ(seen, (std::vector<std::string>{"touchBegin 10,20 #3", "touchMove 11,21 #3",
                                            "touchEnd 12,22 #0"}));
}

TEST_F(ScriptFixture, KeysReachTheApplicationWithTheirCodes) {
  std::vector<unsigned> codes;
  runtime->application().addEventListener(engine::KeyboardEvent::KEY_DOWN, [&](Event& e) {
    codes.push_back(static_cast<engine::KeyboardEvent&>(e).keyCode);
  });
  // Letters give the code of their capital whatever the case typed: a is 65 and Z is 90.
  auto r =
      run("key back\nkey f2\nkey a\nkey Z\nkey 7\nkey enter\nkey space\nkey escape\n"
          "key left\nkey up\nkey right\nkey down\n");
  EXPECT_TRUE(r.ok()) << r.lines.front();
  EXPECT_EQ(codes, (std::vector<unsigned>{16777238, 113, 65, 90, 55, 13, 32, 27, 37, 38, 39, 40}));
}

TEST_F(ScriptFixture, ActivationAndAlertAnswersReachTheirTargets) {
  std::vector<std::string> seen;
  for (const char* type : {Event::ACTIVATE, Event::DEACTIVATE})
    runtime->application().addEventListener(type, [&](Event& e) { seen.push_back(e.type()); });
  auto r = run("deactivate\nactivate\nanswer 1\nanswer 0\nanswer none\n");
  EXPECT_TRUE(r.ok()) << r.lines.front();
  EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate"}));
  EXPECT_EQ(host.answers, (std::vector<std::optional<int>>{1, 0, std::nullopt}));
}

TEST_F(ScriptFixture, UntilTicksOnlyAsLongAsNeeded) {
  auto r = run("until scene.hint.label == \"canAct\" within 10\nexpect scene.hint.frame == 5\n");
  EXPECT_TRUE(r.ok()) << r.lines.front();
  // An until that comes true counts as a passed check, so with the expect that makes two.
  EXPECT_EQ(r.passed, 2);
  auto ticks = runtime->tickCount();

  // Already true: no tick at all.
  r = run("until scene.hint.frame == 5 within 10\n");
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(runtime->tickCount(), ticks);

  r = run("until scene.hint.label == \"never\" within 3\n");
  EXPECT_EQ(runtime->tickCount(), ticks + 3);
  ASSERT_EQ(r.failed, 1);
  // Three ticks took the clip from frame 5 to 8 of its 10 frames. No label follows canAct, so that
  // is still the one reported.
  EXPECT_EQ(
      r.lines[0],
      "line 1: until scene.hint.label == \"never\" within 3: not within 3 ticks: got \"canAct\"");
}

TEST_F(ScriptFixture, UntilWaitsForObjectsThatAppearLater) {
  runtime->stage().addEventListener(Event::ENTER_FRAME, [this](Event&) {
    if (runtime->tickCount() == 2) {
      auto late = engine::make<engine::Sprite>();
      late->setName("late");
      runtime->stage().addChild(late);
    }
  });
  // A path with no object is not an error inside until: it waits, and reports the missing object
  // only when the limit is reached.
  auto r = run("until exists late within 5\nexpect late.x == 0\nuntil nobody.x == 1 within 2\n");
  EXPECT_EQ(r.passed, 2);
  ASSERT_EQ(r.failed, 1);
  EXPECT_EQ(r.lines[0],
            "line 3: until nobody.x == 1 within 2: not within 2 ticks: no object at nobody");
}

TEST_F(ScriptFixture, TickAdvancesTheRuntime) {
  auto r = run("tick 1\n");
  auto* hint = scene->asContainer()->getChildByName("hint")->asMovieClip();
  ASSERT_TRUE(hint);
  // Counted from the frame found after the first tick, so the test does not depend on where the
  // clip starts.
  std::string frame = std::to_string(hint->currentFrame() + 3);
  r = run("tick 3\nexpect scene.hint.frame == " + frame +
          "\ntick 0\nexpect scene.hint.frame == " + frame + "\n");
  EXPECT_TRUE(r.ok()) << r.lines.front();
  // 1 + 3 + 0: tick 0 passes without moving the runtime.
  EXPECT_EQ(runtime->tickCount(), 4u);
}

}  // namespace
