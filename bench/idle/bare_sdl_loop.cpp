// The floor for an idle window: a bare SDL program that clears, fills six
// boxes and presents an 800 x 480 software-rendered window every 16 ms, for
// the number of seconds given (default 15). bench/idle/idle-cpu.sh measures
// it beside the app's idle picker.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 15;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_sdl_loop: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 480, 0);
  SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!r) {
    std::fprintf(stderr, "bare_sdl_loop: %s\n", SDL_GetError());
    return 1;
  }
  const Uint32 end = SDL_GetTicks() + static_cast<Uint32>(seconds) * 1000;
  while (SDL_GetTicks() < end) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) return 0;
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    SDL_RenderClear(r);
    for (int i = 0; i < 6; ++i) {
      SDL_SetRenderDrawColor(r, 40 * i, 120, 200, 255);
      SDL_Rect box{60 + (i % 3) * 240, 100 + (i / 3) * 180, 180, 120};
      SDL_RenderFillRect(r, &box);
    }
    SDL_RenderPresent(r);
    SDL_Delay(16);
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
