#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Types.h"
#include "platform/window/KeyMap.h"

namespace platform {

struct WindowEvent {
  enum class Type {
    Close,
    MouseMove,
    MouseDown,
    MouseUp,
    TouchBegin,
    TouchMove,
    TouchEnd,
    KeyDown,
    KeyUp,
    FocusLost,
    FocusGained,
    Resized,
    DisplayChanged
  };
  Type type = Type::Close;
  // Pointer position in window pixels, or the new size for Resized.
  double x = 0;
  double y = 0;
  // Touch point: 0 for the first finger down, then the lowest id free.
  int touchId = 0;
  unsigned keyCode = 0;
  unsigned charCode = 0;
};

// True when a graphical display is available to open a window on.
bool displayAvailable();

struct DisplaySize {
  int width = 0;
  int height = 0;
};

// A resizable desktop window that shows frames of 32-bit pixels
// (0xAARRGGBB, rows top to bottom) stretched over it. It keeps what it shows,
// so a frame may update a few rectangles of it.
class Window {
 public:
  // Null with `error` set when no window can be opened.
  static std::unique_ptr<Window> open(const std::string& title, int width, int height,
                                      std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The next pending event; false when there is none.
  bool poll(WindowEvent& event);
  int width() const;
  int height() const;
  // The size of the display the window is on, when it can be read.
  std::optional<DisplaySize> displaySize() const;
  // Shows a frame of `width` x `height` pixels, `stride` pixels per row:
  // only the `areas` of it that changed since the last frame shown, or all of
  // it when `areas` is empty (and whenever the window lost what it showed).
  void present(const std::uint32_t* pixels, int width, int height, int stride,
               const std::vector<PixelRect>& areas = {});
  // The system pointer over the window: shown or hidden, arrow or hand.
  void setCursor(bool visible, bool hand);

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
