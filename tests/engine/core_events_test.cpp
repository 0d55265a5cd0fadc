/*
 * Pins down who hears an event and in what order: listeners on one object, the capture, target and
 * bubble path through parents, stage and frame events, and the routes for uncaught errors and
 * keys. Listeners mostly append a tag to a log vector, and the test compares the whole sequence,
 * so an extra, missing or misplaced call fails. Each test creates its Runtime before any display
 * object, which also means that its local references to those objects go first.
 */
#include <gtest/gtest.h>

#include "engine/code/Domain.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/MouseEvent.h"
#include "engine/runtime/Runtime.h"
#include "support/Headless.h"

using namespace engine;

namespace {

// Has two handlers of the same signature, so a test can register one object twice and tell the
// registrations apart by method.
class Listener : public Sprite {
 public:
  // Borrowed from the test and null at first; it must be set before an event arrives, since the
  // handlers use it unchecked.
  std::vector<std::string>* log = nullptr;
  std::string tag;
  void onEvent(Event& e) { log->push_back(tag + ":" + e.type()); }
  void onOther(Event& e) { log->push_back(tag + "-other:" + e.type()); }
};

}  // namespace

TEST(Events, ListenerIdentityPriorityAndOrder) {
  Runtime rt;
  auto target = make<Sprite>();
  std::vector<std::string> log;
  auto a = make<Listener>();
  a->log = &log, a->tag = "a";
  auto b = make<Listener>();
  b->log = &log, b->tag = "b";

  target->addEventListener("x", a.get(), &Listener::onEvent);
  target->addEventListener("x", a.get(), &Listener::onEvent);  // same identity: ignored
  // The last argument is the priority. At 5, b runs before a's listeners, which were added earlier
  // with the default; listeners of equal priority keep the order they were added in.
  target->addEventListener("x", b.get(), &Listener::onEvent, false, 5);
  target->addEventListener("x", a.get(), &Listener::onOther);  // another handler: a new listener
  Event e("x");
  target->dispatchEvent(e);
  EXPECT_EQ(log, (std::vector<std::string>{"b:x", "a:x", "a-other:x"}));

  // Removal has to name the same object, method and phase as the registration, so a's onOther
  // listener stays.
  target->removeEventListener("x", a.get(), &Listener::onEvent);
  target->removeEventListener("x", a.get(), &Listener::onEvent, true);  // other phase: no-op
  log.clear();
  target->dispatchEvent(e);
  EXPECT_EQ(log, (std::vector<std::string>{"b:x", "a-other:x"}));
  EXPECT_TRUE(target->hasEventListener("x"));
  EXPECT_FALSE(target->hasEventListener("y"));
}

TEST(Events, RegistrationKeepsNothingAliveAndDeadOwnersAreDropped) {
  Runtime rt;
  auto target = make<Sprite>();
  std::vector<std::string> log;
  auto a = make<Listener>();
  a->log = &log, a->tag = "a";
  std::weak_ptr<Listener> weak = a;
  target->addEventListener("x", a.get(), &Listener::onEvent, false, 0, true);
  // This drops the only strong reference. Had the registration kept one of its own, the weak
  // pointer would not expire and the dispatch would still log.
  a.reset();
  EXPECT_TRUE(weak.expired());
  Event e("x");
  target->dispatchEvent(e);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(target->hasEventListener("x"));
}

// A dispatch works through the listeners present when it began; adding or removing some meanwhile
// counts from the next dispatch on.
TEST(Events, DispatchSnapshotAndStopping) {
  Runtime rt;
  auto target = make<Sprite>();
  std::vector<std::string> log;
  // Declared ahead of the first listener, which captures it by reference and reads the id only
  // when it runs, after the assignment below.
  ListenerId second = 0;
  target->addEventListener("x", [&](Event&) {
    log.push_back("first");
    target->addEventListener("x", [&](Event&) { log.push_back("added"); });
    target->removeEventListener("x", second);
  });
  second = target->addEventListener("x", [&](Event&) { log.push_back("second"); });
  Event e("x");
  target->dispatchEvent(e);
  // Added during the dispatch: not run; removed during it: still runs.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  log.clear();
  // On this second run "first" adds yet another listener, but only the one added in the first run
  // is in the snapshot, so "added" appears once.
  target->dispatchEvent(e);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));

  auto other = make<Sprite>();
  other->addEventListener("y", [&](Event& ev) {
    log.push_back("stopper");
    // This also cuts off later listeners on the same object, which is why "skipped" is not logged.
    ev.stopImmediatePropagation();
  });
  other->addEventListener("y", [&](Event&) { log.push_back("skipped"); });
  log.clear();
  Event y("y");
  other->dispatchEvent(y);
  EXPECT_EQ(log, (std::vector<std::string>{"stopper"}));
}

TEST(Events, CaptureTargetBubbleAndReentrantDispatch) {
  Runtime rt;
  auto outer = make<Sprite>();
  auto inner = make<Sprite>();
  outer->addChild(inner);
  std::vector<std::string> log;
  outer->addEventListener("t", [&](Event&) { log.push_back("outer-capture"); },
                          {.useCapture = true});
  outer->addEventListener("t", [&](Event& e) {
    log.push_back("outer-bubble");
    EXPECT_EQ(e.eventPhase(), EventPhase::Bubbling);
  });
  int depth = 0;
  inner->addEventListener("t", [&](Event& e) {
    log.push_back("inner");
    EXPECT_EQ(e.eventPhase(), EventPhase::AtTarget);
    // Only the first call dispatches again; without the counter the handler would call itself
    // without end.
    if (depth++ == 0) {
      // This event does not bubble, yet it still passes through the capture phase. That gives a
      // second "outer-capture" and "inner" in the middle of the log, but a single "outer-bubble",
      // from the outer event.
      Event again("t", false);  // same type, from inside its own handler
      inner->dispatchEvent(again);
    }
  });
  Event e("t", true);
  inner->dispatchEvent(e);
  EXPECT_EQ(log, (std::vector<std::string>{"outer-capture", "inner", "outer-capture", "inner",
                                           "outer-bubble"}));

  log.clear();
  // Stopped while still on its way down, the event does not even reach the object it was
  // dispatched to.
  outer->addEventListener("s", [&](Event& ev) { ev.stopPropagation(); }, {.useCapture = true});
  inner->addEventListener("s", [&](Event&) { log.push_back("never"); });
  Event s("s", true);
  inner->dispatchEvent(s);
  EXPECT_TRUE(log.empty());

  // The third argument makes the event cancelable, and dispatchEvent() returns false once a
  // listener has called preventDefault().
  Event c("c", false, true);
  inner->addEventListener("c", [](Event& ev) { ev.preventDefault(); });
  EXPECT_FALSE(inner->dispatchEvent(c));
}

TEST(Events, StageEventsReachEverySubtreeObject) {
  Runtime rt;
  auto holder = make<Sprite>();
  auto child = make<Sprite>();
  auto grandchild = make<Sprite>();
  holder->addChild(child);
  child->addChild(grandchild);
  std::vector<std::string> log;
  for (auto* o : {holder.get(), child.get(), grandchild.get()}) {
    // The pointer is captured by value, because the loop variable changes with each pass and is
    // gone when the events arrive. The names are read only at dispatch, so setting them after this
    // loop is early enough.
    o->addEventListener(Event::ADDED_TO_STAGE, [&, o](Event& e) {
      EXPECT_EQ(e.target(), o);  // no bubbling: each object gets its own
      log.push_back("add:" + o->name());
    });
    o->addEventListener(Event::REMOVED_FROM_STAGE,
                        [&, o](Event&) { log.push_back("rem:" + o->name()); });
  }
  holder->setName("h"), child->setName("c"), grandchild->setName("g");
  rt.stage().addChild(holder);
  // Parents hear before their children, on removal as well as on addition.
  EXPECT_EQ(log, (std::vector<std::string>{"add:h", "add:c", "add:g"}));
  log.clear();
  rt.stage().removeChild(holder);
  EXPECT_EQ(log, (std::vector<std::string>{"rem:h", "rem:c", "rem:g"}));
}

TEST(Events, EnterFrameReachesObjectsOffStageInRegistrationOrder) {
  Runtime rt;
  auto a = make<Sprite>();
  auto b = make<Sprite>();
  std::vector<std::string> log;
  // Created second but registered first, b is called first: the order follows registration, not
  // creation. It is also not on the stage at any point.
  b->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("b"); });
  a->addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("a"); });
  rt.stage().addChild(a);  // on the stage or not makes no difference
  rt.tick();
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
  // Destroying b takes its listener along, so the next tick calls a alone.
  b.reset();
  log.clear();
  rt.tick();
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST(Events, ExceptionsInHandlersAreReportedAndTheTickGoesOn) {
  Runtime rt(support::quietOptions());
  auto a = make<Sprite>();
  int after = 0;
  // Both listeners sit on the same object, so this shows that a throw stops neither the remaining
  // listeners nor the tick.
  a->addEventListener(Event::ENTER_FRAME, [](Event&) { throw std::runtime_error("boom"); });
  a->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++after; });
  std::string hooked;
  // An exception that leaves a handler comes to the root domain as an event carrying its what()
  // text. Listening here does not keep it off the console, which is checked as well.
  rt.rootDomain()->addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, [&](Event& e) {
    hooked = static_cast<UncaughtErrorEvent&>(e).message;
  });
  rt.tick();
  EXPECT_EQ(after, 1);
  EXPECT_EQ(hooked, "boom");
  EXPECT_NE(rt.console().text().find("boom"), std::string::npos);

  // An error event nobody listens for is an uncaught error too.
  ErrorEvent io(ErrorEvent::IO_ERROR, "Error #2032: Stream Error", 2032);
  // The message replaces the earlier "boom" in the hook's variable, so finding the new text proves
  // a second report.
  a->dispatchEvent(io);
  EXPECT_NE(hooked.find("Stream Error"), std::string::npos);
}

TEST(Events, ApplicationKeysAndPreventDefault) {
  Runtime rt;
  std::vector<unsigned> keys;
  rt.application().addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
    auto& k = static_cast<KeyboardEvent&>(e);
    keys.push_back(k.keyCode);
    // Cancels the back key only, so the two calls below return different values: true for a key
    // left alone, false for one whose default was prevented.
    if (k.keyCode == KeyboardEvent::BACK) k.preventDefault();
  });
  EXPECT_TRUE(rt.keyDown(KeyboardEvent::F2));
  EXPECT_FALSE(rt.keyDown(KeyboardEvent::BACK));
  EXPECT_EQ(keys, (std::vector<unsigned>{113, 16777238}));
  // The two listeners count in opposite directions, so the final 1 means one more ACTIVATE than
  // DEACTIVATE was heard.
  int activations = 0;
  rt.application().addEventListener(Event::ACTIVATE, [&](Event&) { ++activations; });
  rt.application().addEventListener(Event::DEACTIVATE, [&](Event&) { --activations; });
  rt.deactivate();
  rt.activate();
  rt.activate();
  EXPECT_EQ(activations, 1);
}
