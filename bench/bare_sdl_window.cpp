// The yardstick for the game's window: a bare SDL2 program that opens a window and a renderer, shows
// one 540 x 960 picture and quits. It draws the way the game does on the same display:
//   bare_sdl_window software   SDL's software renderer on the window's own pixels (framebuffer
//                              acceleration off), as the game where the display has no hardware GL
//   bare_sdl_window gl         SDL's accelerated renderer, as the game where the display has one
// scripts/bench times both to their first presented frame and measures their peak memory.
#include <SDL2/SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A sky-to-grass picture, so the renderer has a whole frame of pixels to upload and show.
std::vector<std::uint32_t> Picture() {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        const auto shade = static_cast<std::uint32_t>(255 * y / kHeight);
        for (int x = 0; x < kWidth; ++x) {
            pixels[static_cast<std::size_t>(y) * kWidth + x] =
                0xFF000000u | (159u << 16) | ((216u - shade / 4) << 8) | (239u - shade / 2) | (x & 1u);
        }
    }
    return pixels;
}

}  // namespace

int main(int argc, char** argv) {
    const bool software = argc > 1 && std::strcmp(argv[1], "software") == 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_RESIZABLE);
    if (!window) return 1;
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    if (!renderer) return 1;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    if (!texture) return 1;
    const std::vector<std::uint32_t> picture = Picture();
    SDL_UpdateTexture(texture, nullptr, picture.data(), kWidth * 4);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
