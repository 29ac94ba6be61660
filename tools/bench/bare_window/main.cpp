// The benchmark's baseline: a window of the game's size that shows one frame and tells its peak memory in
// KiB.

#include <SDL.h>
#include <sys/resource.h>

#include <cstdio>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // Before the reading back below, which is for the clock and would add memory of its own.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

    // Without a display, nothing else waits for the picture to be drawn.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    std::printf("%ld\n", usage.ru_maxrss);
    // The measurement ends with this line, not with the process.
    std::fflush(stdout);
}
