/*
 * Plays the runtime in a desktop window at a fixed tick rate. Each pass hands the waiting window
 * events to the runtime, plays the ticks that are due, presents one frame if a tick was played,
 * and sleeps until the next tick. Input therefore reaches the runtime before the ticks of the same
 * pass.
 */
#include "WindowLoop.h"

#include <chrono>
#include <cstdint>
#include <iostream>
#include <thread>
#include <vector>

#include "engine/display/Stage.h"
#include "engine/input/Pointer.h"
#include "engine/runtime/Runtime.h"
#include "platform/window/Window.h"

namespace tovi {

namespace {

using Clock = std::chrono::steady_clock;
// One sixtieth of a second, 16666.67 microseconds, rounded to a whole number.
constexpr auto kTick = std::chrono::microseconds(16667);
// After a stall the loop plays at most this many ticks at once, then drops
// the rest so the game slows down instead of racing.
constexpr int kMaxCatchUpTicks = 4;

// One instance is reused from pass to pass; renderStage() sets size and pixels together, so a
// resized window needs no extra step here.
struct Frame {
  std::vector<std::uint32_t> pixels;
  int width = 0;
  int height = 0;
};

// RENDERER CALL SITE: draws the stage into `frame` at the window's size. Until
// the stage renderer is part of the build the frame is a plain background.
void renderStage(engine::Stage& stage, Frame& frame) {
  frame.width = stage.windowWidth();
  frame.height = stage.windowHeight();
  // Both factors are widened before multiplying, so the product is not computed in int.
  frame.pixels.assign(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height),
                      0xff202428);
}

void handle(engine::Runtime& runtime, const platform::WindowEvent& e, bool& running) {
  using Type = platform::WindowEvent::Type;
  engine::Stage& stage = runtime.stage();
  // A lambda rather than a value, because x and y are a window position just for the mouse events;
  // for Resized they carry the new width and height.
  auto toStage = [&] {
    return stage.windowToStage({static_cast<double>(e.x), static_cast<double>(e.y)});
  };
  switch (e.type) {
    case Type::Close:
      // Close just clears the flag; runWindow() leaves its loop on seeing it.
      running = false;
      break;
    case Type::MouseMove: {
      auto p = toStage();
      runtime.pointer().move(p.x, p.y);
      break;
    }
    case Type::MouseDown: {
      auto p = toStage();
      runtime.pointer().down(p.x, p.y);
      break;
    }
    case Type::MouseUp: {
      auto p = toStage();
      runtime.pointer().up(p.x, p.y);
      break;
    }
    case Type::KeyDown:
      runtime.keyDown(e.keyCode, e.charCode);
      break;
    case Type::KeyUp:
      runtime.keyUp(e.keyCode, e.charCode);
      break;
    case Type::FocusLost:
      runtime.deactivate();
      break;
    case Type::FocusGained:
      runtime.activate();
      break;
    case Type::Resized:
      stage.setWindowSize(e.x, e.y);
      break;
  }
}

}  // namespace

int runWindow(engine::Runtime& runtime) {
  if (!platform::displayAvailable()) {
    std::cerr << "tovi: no display to open a window on (DISPLAY is not set); "
                 "use --headless --script FILE to play without one\n";
    return 1;
  }
  std::string error;
  auto window = platform::Window::open("tovi", 800, 480, error);
  if (!window) {
    std::cerr << "tovi: " << error << "\n";
    return 1;
  }
  // The size is read back from the window, not taken from the 800 x 480 asked for, as mouse
  // positions are converted through the stage's window size.
  runtime.stage().setWindowSize(window->width(), window->height());

  Frame frame;
  bool running = true;
  auto next = Clock::now();
  while (running) {
    platform::WindowEvent e;
    while (running && window->poll(e)) handle(runtime, e, running);
    if (!running) break;

    int played = 0;
    // If the loop wakes 100 ms after `next`, six ticks are due. Four are played, which moves
    // `next` on by about 67 ms, still in the past; the check below then sets it one tick ahead of
    // now and the rest are dropped.
    while (Clock::now() >= next && played < kMaxCatchUpTicks) {
      runtime.tick();
      next += kTick;
      ++played;
    }
    if (Clock::now() >= next) next = Clock::now() + kTick;

    // A pass without a tick has nothing new to show, so several ticks caught up at once cost one
    // frame.
    if (played > 0) {
      renderStage(runtime.stage(), frame);
      window->present(frame.pixels.data(), frame.width, frame.height, frame.width);
    }
    std::this_thread::sleep_until(next);
  }
  return 0;
}

}  // namespace tovi
