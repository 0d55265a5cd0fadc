#include "engine/window/WindowLoop.h"

#include <chrono>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/display/Stage.h"
#include "engine/input/Pointer.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/script/ScriptRunner.h"
#include "engine/system/SystemServices.h"
#include "platform/render/Canvas.h"
#include "platform/window/FramePacer.h"
#include "platform/window/Window.h"

namespace engine {

namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr int kTicksPerSecond = 60;
constexpr int kMaxCatchUpTicks = 4;
constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 480;

// Engine time on the desktop: whole ticks, one per tick played, plus the
// ticks the pacer dropped after a stall. Time so stays within a tick of the
// real clock (sound channels keep pace with what the device plays) and
// never goes back or stands still.
class PacedClock : public engine::ClockSource {
 public:
  explicit PacedClock(std::shared_ptr<const platform::FramePacer> pacer)
      : pacer_(std::move(pacer)) {}
  engine::TimeUnits timeAtTick(std::uint64_t tick) override {
    return static_cast<engine::TimeUnits>(tick + pacer_->skipped()) * engine::kUnitsPerTick;
  }

 private:
  std::shared_ptr<const platform::FramePacer> pacer_;
};

// The software canvas the stage is drawn into, at the window's size. It keeps
// the last frame: each draw repaints only what changed on the stage.
class StageView {
 public:
  // The canvas rectangles repainted: none when nothing changed.
  const std::vector<platform::PixelRect>& draw(engine::Stage& stage) {
    const int w = stage.windowWidth(), h = stage.windowHeight();
    if (!canvas_ || canvas_->width() != w || canvas_->height() != h) {
      renderer_.reset();
      canvas_ = std::make_unique<platform::Canvas>(w, h, fonts_);
      fonts_ = canvas_->sharedFonts();
      renderer_ = std::make_unique<engine::Renderer>(*canvas_);
    }
    const auto& areas = renderer_->renderStageChanges(stage);
    if (!areas.empty()) view_ = canvas_->view();
    return areas;
  }
  const platform::Canvas::PixelView& frame() const { return view_; }

 private:
  std::shared_ptr<platform::FontLibrary> fonts_;
  std::unique_ptr<platform::Canvas> canvas_;
  std::unique_ptr<engine::Renderer> renderer_;
  platform::Canvas::PixelView view_;
};

struct LoopState {
  bool running = true;
  bool scripted = false;        // a script plays: the window's input is not heard
  std::optional<bool> focused;  // unknown until the window first says
  // Whether the last back key press kept its default action (no listener
  // prevented it). On the desktop that action is to do nothing.
  bool backDefaultAllowed = true;
};

void updateFullScreenSize(engine::Stage& stage, const platform::Window& window) {
  if (auto size = window.displaySize()) stage.setFullScreenSize(size->width, size->height);
}

void handle(engine::Runtime& runtime, platform::Window& window, const platform::WindowEvent& e,
            LoopState& state) {
  using Type = platform::WindowEvent::Type;
  engine::Stage& stage = runtime.stage();
  const engine::Point p = stage.windowToStage({e.x, e.y});
  if (state.scripted && e.type != Type::Close && e.type != Type::Resized &&
      e.type != Type::DisplayChanged)
    return;
  switch (e.type) {
    case Type::Close:
      state.running = false;
      break;
    case Type::MouseMove:
      runtime.pointer().move(p.x, p.y);
      break;
    case Type::MouseDown:
      runtime.pointer().down(p.x, p.y);
      break;
    case Type::MouseUp:
      runtime.pointer().up(p.x, p.y);
      break;
    case Type::TouchBegin:
      runtime.pointer().touch(engine::TouchPhase::Begin, p.x, p.y, e.touchId);
      break;
    case Type::TouchMove:
      runtime.pointer().touch(engine::TouchPhase::Move, p.x, p.y, e.touchId);
      break;
    case Type::TouchEnd:
      runtime.pointer().touch(engine::TouchPhase::End, p.x, p.y, e.touchId);
      break;
    case Type::KeyDown: {
      const bool allowed = runtime.keyDown(e.keyCode, e.charCode);
      if (e.keyCode == platform::keys::kBack) state.backDefaultAllowed = allowed;
      break;
    }
    case Type::KeyUp:
      runtime.keyUp(e.keyCode, e.charCode);
      break;
    case Type::FocusLost:
    case Type::FocusGained: {
      const bool focused = e.type == Type::FocusGained;
      if (state.focused == focused) break;
      state.focused = focused;
      focused ? runtime.activate() : runtime.deactivate();
      break;
    }
    case Type::Resized:
      stage.setWindowSize(static_cast<int>(e.x), static_cast<int>(e.y));
      break;
    case Type::DisplayChanged:
      updateFullScreenSize(stage, window);
      break;
  }
}

// The exit code the application asked for, if it asked.
std::optional<int> exitRequested() {
  auto* services = engine::SystemServices::current();
  if (!services || !services->appControl().exitRequested()) return std::nullopt;
  return services->appControl().exitCode();
}

}  // namespace

int runWindow(engine::Runtime& runtime, engine::ScriptRunner* script, bool unpaced,
              const std::string& title, const std::string& program) {
  unpaced = unpaced && script != nullptr;
  if (!platform::displayAvailable()) {
    std::cerr << program << ": no display to open a window on (DISPLAY is not set); "
              << "use --headless --script FILE to play without one\n";
    return 1;
  }
  std::string error;
  engine::Stage& stage = runtime.stage();
  auto window =
      platform::Window::open(title, kDefaultWidth, kDefaultHeight + stage.stripBelow(), error);
  if (!window) {
    std::cerr << program << ": " << error << "\n";
    return 1;
  }
  stage.setWindowSize(window->width(), window->height());
  updateFullScreenSize(stage, *window);

  auto pacer = std::make_shared<platform::FramePacer>(kTicksPerSecond, kMaxCatchUpTicks);
  if (script) {
    runtime.setClockSource(std::make_unique<engine::TickClock>());
  } else {
    runtime.setClockSource(std::make_unique<PacedClock>(pacer));
  }
  StageView view;
  LoopState state;
  state.scripted = script != nullptr;
  if (script && !script->step()) return 0;
  const auto start = SteadyClock::now();
  auto elapsedMicros = [&] {
    return std::chrono::duration_cast<std::chrono::microseconds>(SteadyClock::now() - start)
        .count();
  };

  // A frame without changes draws and shows nothing.
  const auto show = [&] {
    const std::vector<platform::PixelRect>& areas = view.draw(stage);
    if (areas.empty()) return;
    const platform::Canvas::PixelView& frame = view.frame();
    window->present(frame.pixels, frame.width, frame.height, frame.stride, areas);
  };

  while (state.running) {
    platform::WindowEvent e;
    while (state.running && window->poll(e)) {
      handle(runtime, *window, e, state);
      // A handler that asked for it is shown before the next event or tick.
      if (runtime.takeRedrawRequest()) show();
    }
    if (!state.running) break;

    const int due = unpaced ? 1 : pacer->due(elapsedMicros());
    for (int i = 0; i < due; ++i) {
      runtime.tick();
      if (!script) {
        if (auto code = exitRequested()) return *code;
      } else if (!script->step()) {
        return 0;
      }
    }
    if (due > 0) {
      // This frame shows what a script's input asked to be shown too.
      runtime.takeRedrawRequest();
      show();
    }
    window->setCursor(runtime.pointer().cursorVisible(), runtime.pointer().overButton());
    if (!unpaced)
      std::this_thread::sleep_until(start + std::chrono::microseconds(pacer->nextDueMicros()));
  }
  return 0;
}

}  // namespace engine
