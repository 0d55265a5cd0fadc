#include "platform/window/Window.h"

#include <SDL.h>

#include <cstdlib>

namespace platform {

namespace {

// Maps a desktop key to the runtime's key code and the character it types.
bool mapKey(SDL_Keycode sym, unsigned& keyCode, unsigned& charCode) {
  charCode = 0;
  if (sym >= SDLK_a && sym <= SDLK_z) {
    keyCode = static_cast<unsigned>('A' + (sym - SDLK_a));
    charCode = static_cast<unsigned>(sym);
    return true;
  }
  if (sym >= SDLK_0 && sym <= SDLK_9) {
    keyCode = charCode = static_cast<unsigned>(sym);
    return true;
  }
  switch (sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      keyCode = keys::kBack;
      return true;
    case SDLK_F2:
      keyCode = keys::kF2;
      return true;
    case SDLK_RETURN:
      keyCode = charCode = 13;
      return true;
    case SDLK_SPACE:
      keyCode = charCode = 32;
      return true;
    case SDLK_LEFT:
      keyCode = 37;
      return true;
    case SDLK_UP:
      keyCode = 38;
      return true;
    case SDLK_RIGHT:
      keyCode = 39;
      return true;
    case SDLK_DOWN:
      keyCode = 40;
      return true;
    default:
      return false;
  }
}

// Turns an SDL event into a window event; false for events the runtime ignores.
bool translate(const SDL_Event& e, WindowEvent& out) {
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
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) return false;
      if (!mapKey(e.key.keysym.sym, out.keyCode, out.charCode)) return false;
      out.type = e.type == SDL_KEYDOWN ? WindowEvent::Type::KeyDown : WindowEvent::Type::KeyUp;
      return true;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          out.type = WindowEvent::Type::FocusLost;
          return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          out.type = WindowEvent::Type::FocusGained;
          return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          out.type = WindowEvent::Type::Resized;
          out.x = e.window.data1, out.y = e.window.data2;
          return true;
        case SDL_WINDOWEVENT_CLOSE:
          out.type = WindowEvent::Type::Close;
          return true;
        default:
          return false;
      }
    default:
      return false;
  }
}

struct SdlVideo {
  SdlVideo() : ok(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
  ~SdlVideo() {
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  bool ok;
};

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

}  // namespace

// Members are destroyed in reverse order: texture, renderer, window, then video.
struct Window::Impl {
  SdlVideo video;
  std::unique_ptr<SDL_Window, WindowDeleter> window;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
  std::unique_ptr<SDL_Texture, TextureDeleter> texture;
  int textureWidth = 0;
  int textureHeight = 0;
};

bool displayAvailable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height,
                                     std::string& error) {
  auto impl = std::make_unique<Impl>();
  if (!impl->video.ok) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return nullptr;
  }
  impl->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      width, height, SDL_WINDOW_RESIZABLE));
  if (!impl->window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  impl->renderer.reset(SDL_CreateRenderer(impl->window.get(), -1, 0));
  if (!impl->renderer) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return nullptr;
  }
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

bool Window::poll(WindowEvent& event) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (translate(e, event)) return true;
  }
  return false;
}

bool Window::wait(WindowEvent& event, int ms) {
  SDL_Event e;
  if (ms <= 0) return poll(event);
  if (!SDL_WaitEventTimeout(&e, ms)) return false;
  if (translate(e, event)) return true;
  return poll(event);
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

void Window::present(const std::uint32_t* pixels, int width, int height, int stride) {
  SDL_Renderer* r = impl_->renderer.get();
  if (pixels && width > 0 && height > 0) {
    if (!impl_->texture || impl_->textureWidth != width || impl_->textureHeight != height) {
      impl_->texture.reset(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, width, height));
      impl_->textureWidth = width, impl_->textureHeight = height;
    }
    if (impl_->texture) {
      SDL_UpdateTexture(impl_->texture.get(), nullptr, pixels,
                        stride * static_cast<int>(sizeof(std::uint32_t)));
    }
  }
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  if (impl_->texture) SDL_RenderCopy(r, impl_->texture.get(), nullptr, nullptr);
  SDL_RenderPresent(r);
}

}  // namespace platform
