#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/MouseEvent.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "platform/render/Canvas.h"
#include "shell/joypad/VirtualCrossController.h"
#include "support/Headless.h"

using engine::KeyboardEvent;
using engine::TouchPhase;
using shell::VirtualCrossController;

namespace {

// An 800 x 480 stage on a screen of the same shape: the pad is 120 pixels
// tall at scale 1, at (10, 230); its centre is at stage (74, 294) and the
// stick moves up to 36 pixels from it, with a dead zone of 18.
class Joypad : public ::testing::Test {
 protected:
  static constexpr double cx = 74, cy = 294;

  Joypad() : rt_(support::quietOptions()) {
    VirtualCrossController::resetClassState();
    rt_.stage().setFullScreenSize(800, 480);
    listen(rt_.stage(), "stage");
  }
  ~Joypad() override { VirtualCrossController::resetClassState(); }

  std::shared_ptr<VirtualCrossController> addJoypad(const std::string& style = "ARROW") {
    auto pad = VirtualCrossController::create();
    VirtualCrossController::setupStyle(style);
    rt_.stage().addChild(pad);
    return pad;
  }

  // Records "who down|up keyCode/charCode".
  void listen(engine::EventDispatcher& target, const std::string& who) {
    for (const char* type : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP}) {
      target.addEventListener(type, [this, who](engine::Event& e) {
        auto& k = dynamic_cast<KeyboardEvent&>(e);
        keys.push_back(who + (k.type() == KeyboardEvent::KEY_DOWN ? " down " : " up ") +
                       std::to_string(k.keyCode) + "/" + std::to_string(k.charCode));
      });
    }
  }

  void touch(TouchPhase phase, double x, double y, int id = 0) {
    rt_.pointer().touch(phase, x, y, id);
  }
  std::vector<std::string> take() { return std::exchange(keys, {}); }

  engine::Runtime rt_;
  std::vector<std::string> keys;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(Joypad, PadSitsAtTheLowerLeftAndStaysRoundOnAStretchedScreen) {
  auto pad = addJoypad();
  EXPECT_DOUBLE_EQ(pad->pad()->x(), 10);
  EXPECT_DOUBLE_EQ(pad->pad()->y(), 230);
  EXPECT_DOUBLE_EQ(pad->pad()->height(), 120);
  EXPECT_DOUBLE_EQ(pad->pad()->width(), 120);

  VirtualCrossController::resetClassState();
  auto wide = VirtualCrossController::create();
  rt_.stage().setFullScreenSize(1600, 480);
  rt_.stage().addChild(wide);
  EXPECT_DOUBLE_EQ(wide->pad()->height(), 120);
  EXPECT_DOUBLE_EQ(wide->pad()->width(), 60);
  EXPECT_NE(rt_.console().text().find("touchPoint"), std::string::npos);
}

TEST_F(Joypad, HeldDirectionSendsAKeyDownEveryTickAndOneKeyUp) {
  auto pad = addJoypad();
  touch(TouchPhase::Begin, cx + 50, cy);  // past the rim: clamped, far right
  EXPECT_TRUE(pad->held());
  auto dot = pad->pad()->getChildByName("dot");
  ASSERT_NE(dot, nullptr);
  EXPECT_DOUBLE_EQ(dot->x(), 64 + 36);  // on the rim
  EXPECT_DOUBLE_EQ(dot->y(), 64);
  EXPECT_TRUE(take().empty());
  rt_.tick();  // the step is switched on
  take();
  rt_.ticks(3);
  EXPECT_EQ(take(), (Lines{"stage down 39/0", "stage down 39/0", "stage down 39/0"}));
  touch(TouchPhase::End, cx + 50, cy);
  EXPECT_EQ(take(), (Lines{"stage up 39/0"}));
  EXPECT_FALSE(pad->held());
  rt_.ticks(2);
  EXPECT_TRUE(take().empty());
}

TEST_F(Joypad, SweepFromLeftToRightKeepsLeftUntilTheStickComesBack) {
  addJoypad();
  touch(TouchPhase::Begin, cx - 30, cy);
  rt_.ticks(2);
  EXPECT_EQ(take().back(), "stage down 37/0");
  touch(TouchPhase::Move, cx + 30, cy);
  rt_.tick();
  EXPECT_EQ(take(), (Lines{"stage down 39/0"}));  // left stays pressed
  touch(TouchPhase::Move, cx + 10, cy - 30);      // inside the dead zone sideways, up
  rt_.tick();
  EXPECT_EQ(take(), (Lines{"stage up 39/0", "stage up 37/0", "stage down 38/0"}));
  touch(TouchPhase::End, cx, cy);
  EXPECT_EQ(take(), (Lines{"stage up 38/0"}));
}

// The dot follows the finger at once: a touch begin on the pad and each move
// of the held stick ask for a redraw before the next tick, and what they
// changed is there to be drawn. Touches elsewhere and the touch end do not ask.
TEST_F(Joypad, TouchBeginAndMoveOnThePadAskForARedrawAtOnce) {
  addJoypad();
  platform::Canvas canvas(800, 480);
  engine::Renderer renderer(canvas);
  renderer.renderStageChanges(rt_.stage());
  const struct {
    TouchPhase phase;
    double x, y;
    bool redraw;
    const char* what;
  } steps[] = {
      {TouchPhase::Begin, 400, 100, false, "a touch away from the pad"},
      {TouchPhase::End, 400, 100, false, "its end"},
      {TouchPhase::Begin, cx, cy, true, "a touch on the pad"},
      {TouchPhase::Move, cx + 20, cy, true, "the stick moved"},
      {TouchPhase::Move, cx + 20, cy - 20, true, "moved again"},
      {TouchPhase::End, cx, cy, false, "the touch ends"},
      {TouchPhase::Move, cx + 20, cy, false, "a move with the stick let go"},
  };
  for (const auto& step : steps) {
    touch(step.phase, step.x, step.y);
    EXPECT_EQ(rt_.takeRedrawRequest(), step.redraw) << step.what;
    EXPECT_FALSE(rt_.takeRedrawRequest()) << step.what << ": the request is used up";
    if (step.redraw) {
      EXPECT_FALSE(renderer.renderStageChanges(rt_.stage()).empty()) << step.what;
    }
  }
}

TEST_F(Joypad, ATapBeforeTheNextTickPressesNothing) {
  auto pad = addJoypad();
  touch(TouchPhase::Begin, cx + 50, cy);
  touch(TouchPhase::End, cx + 50, cy);
  rt_.ticks(3);
  EXPECT_TRUE(take().empty());
  EXPECT_FALSE(pad->held());
  EXPECT_EQ(pad->pad()->numChildren(), 1);  // only the idle picture
}

TEST_F(Joypad, AnyTouchEndAnywhereReleasesTheStickAndItCanBeHeldAgain) {
  auto pad = addJoypad();
  touch(TouchPhase::Begin, cx, cy - 40, 1);
  rt_.ticks(2);
  take();
  touch(TouchPhase::Begin, 700, 40, 2);
  touch(TouchPhase::End, 700, 40, 2);
  EXPECT_EQ(take(), (Lines{"stage up 38/0"}));
  EXPECT_FALSE(pad->held());
  touch(TouchPhase::Begin, cx, cy + 40, 3);
  rt_.ticks(2);
  EXPECT_EQ(take().back(), "stage down 40/0");
}

TEST_F(Joypad, DirectionWithoutAKeySendsNothing) {
  addJoypad("W,NOPE,A,D");
  touch(TouchPhase::Begin, cx, cy + 40);
  rt_.ticks(3);
  touch(TouchPhase::End, cx, cy + 40);
  EXPECT_TRUE(take().empty());
}

TEST_F(Joypad, ButtonsShownAndPlacedByHowManyHaveKeys) {
  struct Case {
    std::string style;
    std::vector<std::string> names;
    double firstX, firstY, firstScale;
  };
  const double w4 = 56 * 0.95;
  const std::vector<Case> cases = {
      {"ARROW", {"A", "B", "L1", "R1"}, 800 - w4 - 90, 480 - w4 - 140, 0.95},
      {"W,S,A,D,K,J,NOPE,I", {"A", "B", "R1"}, 800 - 220, 480 - 100, 1.0},
      {"W,S,A,D,K,J", {"A", "B"}, 800 - 105, 480 - 175, 1.1},
      {"W,S,A,D,NOPE,J", {"B"}, 800 - 150, 480 - 150, 1.2},
      {"W,S,A,D", {}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    VirtualCrossController::resetClassState();
    auto pad = addJoypad(c.style);
    auto* buttons = pad->buttons();
    ASSERT_EQ(buttons->numChildren(), static_cast<int>(c.names.size()));
    for (std::size_t i = 0; i < c.names.size(); ++i)
      EXPECT_EQ(buttons->getChildAt(static_cast<int>(i))->name(), c.names[i]);
    if (c.names.empty()) continue;
    auto first = buttons->getChildAt(0);
    EXPECT_NEAR(first->x(), c.firstX, 1e-9);
    EXPECT_NEAR(first->y(), c.firstY, 1e-9);
    EXPECT_NEAR(first->scaleX(), c.firstScale, 1e-9);
    EXPECT_EQ(pad->getChildIndex(buttons), 1);  // above the pad
    pad->removeFromParent();
  }
}

TEST_F(Joypad, ButtonTouchPressesTheButtonAndTheNextTouchEndReleasesIt) {
  auto pad = addJoypad();
  auto b = pad->buttons()->getChildByName("B");
  engine::Rectangle r = b->getBounds(&rt_.stage());
  touch(TouchPhase::Begin, r.x + r.width / 2, r.y + r.height / 2);
  EXPECT_EQ(take(), (Lines{"stage down 88/0"}));
  touch(TouchPhase::End, 20, 20, 4);
  EXPECT_EQ(take(), (Lines{"stage up 88/0"}));
  touch(TouchPhase::End, 20, 20, 4);
  EXPECT_TRUE(take().empty());
}

TEST_F(Joypad, FocusHearsKeysFirstOnlyAfterAKeyUpWhileItHeldTheFocus) {
  auto pad = addJoypad();
  auto field = engine::make<engine::Sprite>();
  rt_.stage().addChild(field);
  pad->parent()->setChildIndex(pad.get(), rt_.stage().numChildren() - 1);
  listen(*field, "field");
  rt_.stage().setFocus(field.get());
  auto a = pad->buttons()->getChildByName("A")->getBounds(&rt_.stage());
  const double ax = a.x + a.width / 2, ay = a.y + a.height / 2;

  touch(TouchPhase::Begin, ax, ay);
  touch(TouchPhase::End, ax, ay);
  EXPECT_EQ(take(), (Lines{"stage down 90/0", "field up 90/0", "stage up 90/0"}));
  touch(TouchPhase::Begin, ax, ay);
  EXPECT_EQ(take(), (Lines{"field down 90/0", "stage down 90/0"}));
}

TEST_F(Joypad, EnableAndDisableBeforeAnyJoypadSetTheDefault) {
  VirtualCrossController::disable();
  EXPECT_FALSE(VirtualCrossController::defaultEnabled());
  auto pad = addJoypad();
  EXPECT_EQ(pad->parent(), nullptr);  // took itself off at once

  auto other = engine::make<engine::Sprite>();
  rt_.stage().addChild(other);
  VirtualCrossController::enable();
  EXPECT_EQ(pad->stage(), &rt_.stage());
  EXPECT_EQ(rt_.stage().getChildIndex(pad.get()), rt_.stage().numChildren() - 1);
  VirtualCrossController::disable();
  EXPECT_EQ(pad->parent(), nullptr);
  EXPECT_EQ(VirtualCrossController::instance(), pad);

  VirtualCrossController::resetClassState();
  VirtualCrossController::disable();
  VirtualCrossController::enable();
  EXPECT_TRUE(VirtualCrossController::defaultEnabled());
  auto shown = addJoypad();
  EXPECT_EQ(shown->stage(), &rt_.stage());
}

TEST_F(Joypad, DisableBeforeTheStageHidesAndTheFirstAddRemovesIt) {
  auto pad = VirtualCrossController::create();
  VirtualCrossController::disable();
  EXPECT_FALSE(pad->visible());
  EXPECT_FALSE(pad->mouseChildren());
  rt_.stage().addChild(pad);
  EXPECT_EQ(pad->parent(), nullptr);
  VirtualCrossController::enable();
  EXPECT_TRUE(pad->visible());
  EXPECT_TRUE(pad->mouseChildren());
  EXPECT_EQ(pad->stage(), &rt_.stage());
}
