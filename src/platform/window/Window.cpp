/*
 * Runs one desktop window over SDL: events come in, software-drawn frames go out. poll() takes
 * events from SDL's queue and passes them through translate(), which hands finger and window
 * events to a helper each. present() copies the caller's pixels onto the window's surface and asks
 * SDL to show them. The two directions meet in showWhole, which event handling sets when the
 * surface's contents can no longer be relied on and which present() clears after a full update
 * succeeds.
 */
#include "platform/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/window/VideoSession.h"

namespace platform {

namespace {

// Destroying the window also frees the surface SDL_GetWindowSurface() returns, so that surface is
// never put in a SurfaceDeleter pointer.
struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct CursorDeleter {
  void operator()(SDL_Cursor* c) const { SDL_FreeCursor(c); }
};

}  // namespace

// Members are destroyed in reverse order: cursors, window, then video.
struct Window::Impl {
  VideoSession video;
  std::unique_ptr<SDL_Window, WindowDeleter> window;
  // The window's surface was made anew (a resize) or its pixels were lost:
  // the next frame is shown whole.
  bool showWhole = true;
  std::unique_ptr<SDL_Cursor, CursorDeleter> arrow;
  std::unique_ptr<SDL_Cursor, CursorDeleter> hand;
  // Empty until the first setCursor(), so that first call reaches SDL whichever values it asks
  // for.
  std::optional<bool> cursorVisible;
  std::optional<bool> cursorHand;
  std::map<SDL_FingerID, int> fingers;  // fingers down and their touch ids

  bool translate(const SDL_Event& e, WindowEvent& out);
  bool translateTouch(const SDL_TouchFingerEvent& f, WindowEvent& out);
  bool translateWindow(const SDL_WindowEvent& w, WindowEvent& out);
};

// SDL gives finger positions as fractions of the window, so they are scaled by its present size:
// 0.25 across a window 800 wide becomes x = 200.
bool Window::Impl::translateTouch(const SDL_TouchFingerEvent& f, WindowEvent& out) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window.get(), &w, &h);
  out.x = static_cast<double>(f.x) * w;
  out.y = static_cast<double>(f.y) * h;
  auto it = fingers.find(f.fingerId);
  if (f.type == SDL_FINGERDOWN) {
    // A repeated down event for a finger already held keeps its id and is reported as another
    // TouchBegin.
    if (it == fingers.end()) {
      int id = 0;
      // Counts up from 0 until no held finger has the id: with 0 and 2 in use, the new finger gets
      // 1.
      while (std::any_of(fingers.begin(), fingers.end(),
                         [&](const auto& held) { return held.second == id; }))
        ++id;
      it = fingers.emplace(f.fingerId, id).first;
    }
    out.type = WindowEvent::Type::TouchBegin;
    out.touchId = it->second;
    return true;
  }
  // A finger that went down before the window saw it is not reported.
  if (it == fingers.end()) return false;
  out.touchId = it->second;
  if (f.type == SDL_FINGERMOTION) {
    out.type = WindowEvent::Type::TouchMove;
  } else {
    out.type = WindowEvent::Type::TouchEnd;
    // Frees the id for the next finger; `it` is invalid from here on, which is why touchId was
    // copied out above.
    fingers.erase(it);
  }
  return true;
}

bool Window::Impl::translateWindow(const SDL_WindowEvent& w, WindowEvent& out) {
  switch (w.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      out.type = WindowEvent::Type::FocusLost;
      return true;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      out.type = WindowEvent::Type::FocusGained;
      return true;
    case SDL_WINDOWEVENT_EXPOSED:
      // Uncovered: show again what the window holds.
      if (SDL_UpdateWindowSurface(window.get()) != 0) showWhole = true;
      // Handled entirely here, so the caller hears nothing of it. Should the update fail, the next
      // present() redraws everything.
      return false;
    // SDL sends this for every change of size, whether by the user or by a call.
    // SDL_WINDOWEVENT_RESIZED may follow it and falls to the default case, so one resize is
    // reported once.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      showWhole = true;
      out.type = WindowEvent::Type::Resized;
      out.x = w.data1, out.y = w.data2;
      return true;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      out.type = WindowEvent::Type::DisplayChanged;
      return true;
    case SDL_WINDOWEVENT_CLOSE:
      out.type = WindowEvent::Type::Close;
      return true;
    default:
      return false;
  }
}

// Turns an SDL event into a window event; false for events the runtime ignores.
bool Window::Impl::translate(const SDL_Event& e, WindowEvent& out) {
  // Clears what an earlier event left behind. An ignored event therefore leaves a default
  // WindowEvent whose type reads Close, so `out` means something only when true is returned.
  out = WindowEvent{};
  switch (e.type) {
    case SDL_QUIT:
      out.type = WindowEvent::Type::Close;
      return true;
    case SDL_MOUSEMOTION:
      out.type = WindowEvent::Type::MouseMove;
      out.x = e.motion.x, out.y = e.motion.y;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT) return false;
      out.type =
          e.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Type::MouseDown : WindowEvent::Type::MouseUp;
      out.x = e.button.x, out.y = e.button.y;
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return translateTouch(e.tfinger, out);
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat is dropped: a key held down gives one KeyDown until it is released.
      if (e.key.repeat) return false;
      auto codes = mapWindowKey(e.key.keysym.sym, (e.key.keysym.mod & KMOD_SHIFT) != 0);
      if (!codes) return false;
      out.type = e.type == SDL_KEYDOWN ? WindowEvent::Type::KeyDown : WindowEvent::Type::KeyUp;
      out.keyCode = codes->keyCode;
      out.charCode = codes->charCode;
      return true;
    }
    case SDL_DISPLAYEVENT:
      out.type = WindowEvent::Type::DisplayChanged;
      return true;
    case SDL_WINDOWEVENT:
      return translateWindow(e.window, out);
    default:
      return false;
  }
}

// Looks at the environment alone and connects to nothing, so open() can still fail after a true. A
// variable set to an empty string counts as unset.
bool displayAvailable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

// Each step needs the one before: video system, window, surface, cursors. An early return destroys
// `impl`, which undoes the steps already taken; the error text is copied out of SDL before that
// happens.
std::unique_ptr<Window> Window::open(const std::string& title, int width, int height,
                                     std::string& error) {
  auto impl = std::make_unique<Impl>();
  if (!impl->video.ok()) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return nullptr;
  }
  impl->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      width, height, SDL_WINDOW_RESIZABLE));
  if (!impl->window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  // Asked for now so that a window that cannot be drawn in fails here, since present() returns
  // silently when there is no surface.
  if (!SDL_GetWindowSurface(impl->window.get())) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return nullptr;
  }
  // Missing system cursors leave the default pointer in place.
  impl->arrow.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
  impl->hand.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

bool Window::poll(WindowEvent& event) {
  SDL_Event e;
  // Skips over ignored events, so false means the queue is empty and not merely that the next
  // event was of no interest.
  while (SDL_PollEvent(&e)) {
    if (impl_->translate(e, event)) return true;
  }
  return false;
}

int Window::width() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(impl_->window.get(), &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(impl_->window.get(), &w, &h);
  return h;
}

std::optional<DisplaySize> Window::displaySize() const {
  const int index = SDL_GetWindowDisplayIndex(impl_->window.get());
  SDL_DisplayMode mode{};
  if (index < 0 || SDL_GetDesktopDisplayMode(index, &mode) != 0 || mode.w <= 0 || mode.h <= 0)
    return std::nullopt;
  return DisplaySize{mode.w, mode.h};
}

void Window::present(const std::uint32_t* pixels, int width, int height, int stride,
                     const std::vector<PixelRect>& areas) {
  SDL_Window* w = impl_->window.get();
  // Fetched anew for each frame: SDL replaces the surface after a resize, and a kept pointer would
  // dangle.
  SDL_Surface* target = SDL_GetWindowSurface(w);
  if (!target || !pixels || width <= 0 || height <= 0) return;
  // Wraps the caller's pixels without copying them; they must stay valid until this call returns,
  // and freeing the wrapper leaves them alone. The cast is there for SDL's signature, as the frame
  // is only read. SDL wants the row length in bytes, so a stride of 640 pixels becomes 2560.
  std::unique_ptr<SDL_Surface, SurfaceDeleter> frame(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(pixels), width, height, 32,
      stride * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_ARGB8888));
  if (!frame) return;
  // A surface with an alpha channel blends by default, which would mix translucent pixels with the
  // previous frame.
  SDL_SetSurfaceBlendMode(frame.get(), SDL_BLENDMODE_NONE);
  const bool sameSize = target->w == width && target->h == height;
  // Partial updates need frame and surface pixels to match one to one, and the rest of the surface
  // to be current still.
  if (!sameSize || areas.empty() || impl_->showWhole) {
    if (sameSize) {
      SDL_BlitSurface(frame.get(), nullptr, target, nullptr);
    } else {
      SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
      SDL_BlitScaled(frame.get(), nullptr, target, nullptr);
    }
    // A failed update keeps the flag set, so the next frame is shown whole again.
    impl_->showWhole = SDL_UpdateWindowSurface(w) != 0;
    return;
  }
  std::vector<SDL_Rect> rects;
  rects.reserve(areas.size());
  for (const PixelRect& a : areas) {
    SDL_Rect r{a.x, a.y, a.w, a.h};
    SDL_Rect to = r;
    // SDL clips the copy and writes the resulting rectangle into `to`: an area at x = -5 and 20
    // wide ends up at x = 0 and 15 wide. The update below gets these clipped rectangles.
    SDL_BlitSurface(frame.get(), &r, target, &to);
    rects.push_back(to);
  }
  if (SDL_UpdateWindowSurfaceRects(w, rects.data(), static_cast<int>(rects.size())) != 0)
    impl_->showWhole = true;
}

void Window::setCursor(bool visible, bool hand) {
  // The last request is remembered, so repeating the same one costs no SDL call.
  if (impl_->cursorVisible != visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    impl_->cursorVisible = visible;
  }
  if (impl_->cursorHand != hand) {
    SDL_Cursor* c = hand ? impl_->hand.get() : impl_->arrow.get();
    if (c) SDL_SetCursor(c);
    impl_->cursorHand = hand;
  }
}

}  // namespace platform
