// The yardstick for the game's window start-up: a bare SDL2 program that opens a window and a
// renderer, draws one frame and quits. scripts/bench times both to their first presented frame.
// With --texture the frame is one 540 x 960 picture uploaded and drawn instead of a clear colour:
// what any textured first frame costs a renderer that compiles its drawing code on first use.
#include <SDL2/SDL.h>

#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 540, kHeight = 960;

bool DrawPicture(SDL_Renderer* renderer) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            pixels[static_cast<std::size_t>(y) * kWidth + x] = 0xff000000u | (y * 255 / kHeight) << 8 | (x * 255 / kWidth);
        }
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    if (!texture) return false;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kWidth * static_cast<int>(sizeof(Uint32)));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool picture = argc > 1 && std::strcmp(argv[1], "--texture") == 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_RESIZABLE);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 159, 216, 239, 255);
    SDL_RenderClear(renderer);
    if (picture && !DrawPicture(renderer)) return 1;
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
