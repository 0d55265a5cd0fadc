#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/runtime/Runtime.h"
#include "foundation/util/CallLater.h"

namespace {

using shell::callLater;

TEST(CallLater, RunsOnTheNextTickFirstInFirstOut) {
  engine::Runtime rt;
  std::string order;
  callLater([&] {
    order += "a";
    // Queued during the run: runs in the same tick, after the calls waiting.
    callLater([&] { order += "c"; });
  });
  callLater([&] { order += "b"; });
  EXPECT_EQ(order, "");  // never inside the call that queued it
  rt.tick();
  EXPECT_EQ(order, "abc");
  rt.tick();
  EXPECT_EQ(order, "abc");
  EXPECT_EQ(shell::callLaterPending(), 0u);
}

TEST(CallLater, AThrowingCallLeavesTheRestQueuedUntilTheNextCallLater) {
  engine::Runtime rt;
  std::string order;
  callLater([&] { order += "a"; });
  callLater([] { throw std::runtime_error("boom"); });
  callLater([&] { order += "b"; });
  rt.tick();  // the engine catches the error; the tick goes on
  EXPECT_EQ(order, "a");
  rt.tick();
  EXPECT_EQ(order, "a");
  EXPECT_EQ(shell::callLaterPending(), 1u);
  EXPECT_NE(rt.console().text().find("boom"), std::string::npos);

  callLater([&] { order += "c"; });
  rt.tick();
  EXPECT_EQ(order, "abc");
}

TEST(CallLater, EachRuntimeStartsWithAnEmptyQueue) {
  int ran = 0;
  {
    engine::Runtime first;
    callLater([&] { ++ran; });
  }  // ends before its tick: the call belonged to that run
  engine::Runtime second;
  EXPECT_EQ(shell::callLaterPending(), 0u);
  callLater([&] { ran += 10; });
  second.tick();
  EXPECT_EQ(ran, 10);
  callLater([&] { ran += 100; });
  second.tick();
  EXPECT_EQ(ran, 110);
}

}  // namespace
