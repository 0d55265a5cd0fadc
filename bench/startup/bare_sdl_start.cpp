// The floor for the app's start-up: a bare program linked to the same SDL.
//   bare_sdl_start                   starts SDL and prints "ready"
//   bare_sdl_start --window          opens an 800 x 480 window, presents one
//                                    white frame through the window surface
//                                    as the app does (no GL behind it) and
//                                    prints "presented"
//   bare_sdl_start --window-default  the same frame through SDL's software
//                                    renderer as SDL sets it up by itself
//                                    (as bench/idle/bare_sdl_loop does)
// bench/startup/startup.sh times them beside the app.
#include <SDL.h>

#include <cstdio>
#include <cstring>

namespace {

int fail() {
  std::fprintf(stderr, "bare_sdl_start: %s\n", SDL_GetError());
  return 1;
}

void say(const char* line) {
  std::puts(line);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "";
  const bool surface = std::strcmp(mode, "--window") == 0;
  const bool renderer = std::strcmp(mode, "--window-default") == 0;
  if (surface) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(surface || renderer ? SDL_INIT_VIDEO : 0) != 0) return fail();
  if (!surface && !renderer) {
    say("ready");
    SDL_Quit();
    return 0;
  }
  SDL_Window* w =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 480, 0);
  if (!w) return fail();
  if (surface) {
    SDL_Surface* s = SDL_GetWindowSurface(w);
    if (!s) return fail();
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 255, 255));
    SDL_UpdateWindowSurface(w);
  } else {
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return fail();
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    SDL_DestroyRenderer(r);
  }
  say("presented");
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
