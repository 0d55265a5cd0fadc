#include <gtest/gtest.h>

#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/events/MouseEvent.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

std::shared_ptr<Sprite> box(const std::string& name, double x, double y, double w, double h) {
  auto s = make<Sprite>();
  s->setName(name);
  s->graphics().beginFill(0xff0000);
  s->graphics().drawRect(0, 0, w, h);
  s->setX(x);
  s->setY(y);
  return s;
}

// Records which object each pointer event type reached first.
struct Recorder {
  std::vector<std::string> log;
  void watch(DisplayObject& o, const char* type) {
    o.addEventListener(type, [this, type, &o](Event& e) {
      if (e.eventPhase() == EventPhase::AtTarget) log.push_back(std::string(type) + ":" + o.name());
    });
  }
};

}  // namespace

TEST(Pointer, FrontToBackAndContainersHitOnlyWhereTheyDraw) {
  Runtime rt;
  auto back = box("back", 0, 0, 400, 400);
  auto holder = make<Sprite>();
  holder->setName("holder");
  auto left = box("left", 0, 0, 50, 50);
  auto right = box("right", 300, 0, 50, 50);
  holder->addChild(left);
  holder->addChild(right);
  rt.stage().addChild(back);
  rt.stage().addChild(holder);
  EXPECT_EQ(rt.pointer().hitTarget(10, 10)->name(), "left");
  // Between the two children lies the holder's union of bounds, but not its drawing.
  EXPECT_EQ(rt.pointer().hitTarget(150, 10)->name(), "back");
  EXPECT_EQ(rt.pointer().hitTarget(500, 450).get(), &rt.stage());
  // Hidden objects take no taps; alpha 0 still does.
  right->setVisible(false);
  EXPECT_EQ(rt.pointer().hitTarget(310, 10)->name(), "back");
  right->setVisible(true);
  right->setAlpha(0);
  EXPECT_EQ(rt.pointer().hitTarget(310, 10)->name(), "right");
}

TEST(Pointer, MouseFlagsDecideTheTarget) {
  Runtime rt;
  auto button = box("button", 0, 0, 100, 100);
  auto label = make<TextField>();
  label->setName("label");
  label->setBoxSize(100, 20);
  button->addChild(label);
  auto cursor = box("cursor", 0, 0, 100, 100);
  auto cursorPart = box("cursorPart", 0, 0, 10, 10);
  cursor->addChild(cursorPart);
  rt.stage().addChild(button);
  rt.stage().addChild(cursor);

  // A cursor on top with both flags off lets taps through, with its subtree.
  cursor->setMouseEnabled(false);
  cursor->setMouseChildren(false);
  EXPECT_EQ(rt.pointer().hitTarget(5, 5)->name(), "label");
  // mouseChildren off: the button takes the event in place of its label.
  button->setMouseChildren(false);
  EXPECT_EQ(rt.pointer().hitTarget(5, 5)->name(), "button");
  button->setMouseChildren(true);
  // mouseEnabled off, mouseChildren on: own drawing transparent, children still take taps.
  cursor->setMouseChildren(true);
  EXPECT_EQ(rt.pointer().hitTarget(5, 5)->name(), "cursorPart");
  EXPECT_EQ(rt.pointer().hitTarget(50, 50)->name(), "button");
  // A text field with mouseEnabled off is transparent.
  label->setMouseEnabled(false);
  cursor->setVisible(false);
  EXPECT_EQ(rt.pointer().hitTarget(5, 5)->name(), "button");
}

TEST(Pointer, MirroredAndScaledObjectsHitAndConvert) {
  Runtime rt;
  auto holder = make<Sprite>();
  holder->setX(200);
  holder->setScaleX(-2);  // mirrored and doubled
  auto part = box("part", 0, 0, 50, 50);
  holder->addChild(part);
  rt.stage().addChild(holder);
  EXPECT_EQ(rt.pointer().hitTarget(150, 10)->name(), "part");  // x 100..200 on the stage
  EXPECT_EQ(rt.pointer().hitTarget(210, 10).get(), &rt.stage());
  Point local = part->globalToLocal({150, 10});
  EXPECT_DOUBLE_EQ(local.x, 25);
  Point back = part->localToGlobal(local);
  EXPECT_DOUBLE_EQ(back.x, 150);
  Rectangle b = part->getBounds(&rt.stage());
  EXPECT_EQ(b, (Rectangle{100, 0, 100, 50}));
  EXPECT_TRUE(part->hitTestPoint(120, 20));
  rt.pointer().move(150, 20);
  EXPECT_DOUBLE_EQ(part->mouseX(), 25);
  EXPECT_DOUBLE_EQ(part->mouseY(), 20);

  // Width and height are measured in the parent's space, with or without a parent.
  EXPECT_DOUBLE_EQ(holder->width(), 100);
  auto loose = box("loose", 0, 0, 100, 40);
  loose->setScaleX(-2);
  EXPECT_DOUBLE_EQ(loose->width(), 200);
  loose->setWidth(50);
  EXPECT_DOUBLE_EQ(loose->scaleX(), -0.5);
  EXPECT_DOUBLE_EQ(loose->width(), 50);
}

TEST(Pointer, DownUpClickAndClickAfterAStoppedDown) {
  Runtime rt;
  auto a = box("a", 0, 0, 50, 50);
  auto b = box("b", 100, 0, 50, 50);
  rt.stage().addChild(a);
  rt.stage().addChild(b);
  Recorder r;
  for (auto* o : {a.get(), b.get()})
    for (auto* t : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK})
      r.watch(*o, t);
  // A stage-wide capture listener stops the down before it reaches the target.
  rt.stage().addEventListener(MouseEvent::MOUSE_DOWN, [](Event& e) { e.stopPropagation(); },
                              {.useCapture = true});
  rt.pointer().down(10, 10);
  rt.pointer().up(10, 10);
  EXPECT_EQ(r.log, (std::vector<std::string>{"mouseUp:a", "click:a"}));
  r.log.clear();
  rt.pointer().down(10, 10);
  rt.pointer().up(110, 10);  // released elsewhere: no click
  EXPECT_EQ(r.log, (std::vector<std::string>{"mouseUp:b"}));
}

TEST(Pointer, OverOutAndRollEvents) {
  Runtime rt;
  auto holder = make<Sprite>();
  holder->setName("holder");
  auto a = box("a", 0, 0, 50, 50);
  auto b = box("b", 60, 0, 50, 50);
  holder->addChild(a);
  holder->addChild(b);
  rt.stage().addChild(holder);
  std::vector<std::string> log;
  for (auto* o : {holder.get(), a.get(), b.get()}) {
    for (auto* t : {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER,
                    MouseEvent::ROLL_OUT}) {
      o->addEventListener(t, [&log, o, t](Event& e) {
        log.push_back(std::string(t) + ":" + o->name() + (e.target() == o ? "" : "(bubbled)"));
      });
    }
  }
  rt.pointer().move(10, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"mouseOver:a", "mouseOver:holder(bubbled)",
                                           "rollOver:holder", "rollOver:a"}));
  log.clear();
  rt.pointer().move(70, 10);
  EXPECT_EQ(log,
            (std::vector<std::string>{"mouseOut:a", "mouseOut:holder(bubbled)", "rollOut:a",
                                      "mouseOver:b", "mouseOver:holder(bubbled)", "rollOver:b"}));
}

TEST(Pointer, DragLocksTheRegistrationPointToThePointer) {
  Runtime rt;
  auto layer = make<Sprite>();
  layer->setX(100);
  auto item = box("item", 0, 0, 20, 20);
  layer->addChild(item);
  auto other = box("other", 0, 0, 20, 20);
  layer->addChild(other);
  rt.stage().addChild(layer);
  rt.pointer().move(150, 40);
  item->startDrag();
  EXPECT_DOUBLE_EQ(item->x(), 50);  // snapped at once, in the parent's space
  EXPECT_DOUBLE_EQ(item->y(), 40);
  rt.pointer().move(160, 60);
  EXPECT_DOUBLE_EQ(item->x(), 60);
  EXPECT_DOUBLE_EQ(item->y(), 60);
  other->startDrag(true, Rectangle{0, 0, 10, 10});  // one drag at a time
  rt.pointer().move(300, 300);
  EXPECT_DOUBLE_EQ(item->x(), 60);
  EXPECT_DOUBLE_EQ(other->x(), 10);
  item->stopDrag();  // stopDrag on any object ends the drag
  rt.pointer().move(105, 5);
  EXPECT_DOUBLE_EQ(other->x(), 10);
  EXPECT_EQ(rt.pointer().dragTarget(), nullptr);
}

TEST(Pointer, StageScaleModesAndSize) {
  Runtime rt({.windowWidth = 1600, .windowHeight = 1200});
  Stage& s = rt.stage();
  s.setScaleMode(Stage::SHOW_ALL);
  EXPECT_EQ(s.stageWidth(), 800);
  Point p = s.windowToStage({800, 600});
  EXPECT_DOUBLE_EQ(p.x, 400);
  EXPECT_DOUBLE_EQ(p.y, 240);
  s.setScaleMode(Stage::EXACT_FIT);
  EXPECT_DOUBLE_EQ(s.windowToStage({1600, 1200}).y, 480);
  s.setScaleMode(Stage::NO_SCALE);
  EXPECT_EQ(s.stageWidth(), 1600);  // reads at once after the switch
  EXPECT_EQ(s.stageHeight(), 1200);
  EXPECT_THROW(s.setScaleMode("zoom"), std::invalid_argument);
}
