/*
 * Runs a game in a desktop window. Each pass of the loop hands the waiting window events to the
 * runtime, ticks it once, checks whether the game asked to exit, draws what changed and sleeps
 * until the next tick is due. The exit request is read from the current SystemServices, so without
 * them only closing the window ends the loop normally.
 */
#include "HostWindow.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/SystemServices.h"
#include "platform/render/Canvas.h"
#include "platform/window/Window.h"

namespace crumpla_host {

namespace {

using Clock = std::chrono::steady_clock;
// The integer division gives 16666 microseconds, so 60 ticks last 999960, just under a second.
constexpr auto kTick = std::chrono::microseconds(1000000 / 60);

// The canvas the stage is drawn into, remade when the window's size changes.
// It keeps the last frame: each draw repaints only what changed.
struct Frame {
  std::unique_ptr<platform::Canvas> canvas;
  std::unique_ptr<engine::Renderer> renderer;

  // The rectangles repainted: none when nothing changed.
  const std::vector<platform::PixelRect>& draw(engine::Stage& stage) {
    const int w = stage.windowWidth(), h = stage.windowHeight();
    if (!canvas || canvas->width() != w || canvas->height() != h) {
      // The renderer was built on the old canvas, so it goes before that canvas is replaced.
      renderer.reset();
      canvas = std::make_unique<platform::Canvas>(w, h);
      renderer = std::make_unique<engine::Renderer>(*canvas);
    }
    return renderer->renderStageChanges(stage);
  }
};

// Passes one window event on to the runtime; false when the window closes.
bool forward(engine::Runtime& rt, const platform::WindowEvent& e, std::optional<bool>& focused) {
  using Type = platform::WindowEvent::Type;
  const engine::Point p = rt.stage().windowToStage({e.x, e.y});
  switch (e.type) {
    case Type::Close:
      return false;
    case Type::MouseMove:
      rt.pointer().move(p.x, p.y);
      break;
    case Type::MouseDown:
      rt.pointer().down(p.x, p.y);
      break;
    case Type::MouseUp:
      rt.pointer().up(p.x, p.y);
      break;
    case Type::KeyDown:
      rt.keyDown(e.keyCode, e.charCode);
      break;
    case Type::KeyUp:
      rt.keyUp(e.keyCode, e.charCode);
      break;
    case Type::FocusLost:
    case Type::FocusGained: {
      const bool now = e.type == Type::FocusGained;
      // An empty focused equals neither value, so the first focus event gets through; after that a
      // repeat is dropped and the runtime is told only of changes.
      if (focused == now) break;
      focused = now;
      now ? rt.activate() : rt.deactivate();
      break;
    }
    case Type::Resized:
      // A resize carries the new width and height in x and y, so it takes the raw values and not
      // the stage point p.
      rt.stage().setWindowSize(static_cast<int>(e.x), static_cast<int>(e.y));
      break;
    default:
      break;
  }
  return true;
}

std::optional<int> exitAsked() {
  auto* services = engine::SystemServices::current();
  // Empty means play on, which lets a requested code of 0 still end the loop.
  if (!services || !services->appControl().exitRequested()) return std::nullopt;
  return services->appControl().exitCode();
}

}  // namespace

int runHostWindow(engine::Runtime& rt) {
  if (!platform::displayAvailable()) {
    std::cerr << "crumpla-host: no display to open a window on; "
                 "use --headless --script FILE to play without one\n";
    return 1;
  }
  std::string error;
  auto window = platform::Window::open("Crumpla", 800, 480, error);
  if (!window) {
    std::cerr << "crumpla-host: " << error << "\n";
    return 1;
  }
  rt.stage().setWindowSize(window->width(), window->height());
  Frame frame;
  std::optional<bool> focused;
  auto next = Clock::now();
  for (;;) {
    platform::WindowEvent e;
    while (window->poll(e))
      if (!forward(rt, e, focused)) return 0;
    rt.tick();
    if (auto code = exitAsked()) return *code;
    if (const auto& areas = frame.draw(rt.stage()); !areas.empty()) {
      const platform::Canvas::PixelView view = frame.canvas->view();
      window->present(view.pixels, view.width, view.height, view.stride, areas);
    }
    window->setCursor(rt.pointer().cursorVisible(), rt.pointer().overButton());
    // Counting from the due time and not from now keeps small delays from adding up. After a 50 ms
    // stall the due time is set to now, so the missed ticks are dropped and not run in a burst.
    next += kTick;
    const auto now = Clock::now();
    if (next < now) next = now;  // fell behind: go on from here
    std::this_thread::sleep_until(next);
  }
}

}  // namespace crumpla_host
