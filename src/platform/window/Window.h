#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// Key codes of the desktop keyboard in the runtime's numbering: letters are
// their capitals, digits their characters; Escape is the device back key.
namespace keys {
inline constexpr unsigned kBack = 16777238;
inline constexpr unsigned kF2 = 113;
}  // namespace keys

struct WindowEvent {
  enum class Type {
    Close,
    MouseMove,
    MouseDown,
    MouseUp,
    KeyDown,
    KeyUp,
    FocusLost,
    FocusGained,
    Resized
  };
  Type type = Type::Close;
  // Mouse position in window coordinates, or the new size for Resized.
  int x = 0;
  int y = 0;
  unsigned keyCode = 0;
  unsigned charCode = 0;
};

// True when a graphical display is available to open a window on.
bool displayAvailable();

// A resizable desktop window that shows frames of 32-bit pixels
// (0xAARRGGBB, rows top to bottom) scaled to fill it.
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
  // Waits up to `ms` milliseconds for an event; false when none came.
  bool wait(WindowEvent& event, int ms);
  int width() const;
  int height() const;
  // Shows a frame of `width` x `height` pixels, `stride` pixels per row.
  void present(const std::uint32_t* pixels, int width, int height, int stride);

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
