// Headless drawing: an in-memory surface with SDL's software renderer, for screenshots, tests and
// benchmarks. Needs no display and no video subsystem.
#include "platform/sdl/OffscreenTarget.h"

#include <SDL.h>

#include "platform/Log.h"

namespace qb {

OffscreenTarget::OffscreenTarget(const SpriteLibrary& sprites, int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::Error("Offscreen drawing is off: no ", width, "x", height, " surface (", SDL_GetError(), ").");
        return;
    }
    sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdlRenderer_) {
        Log::Error("Offscreen drawing is off: no software renderer (", SDL_GetError(), ").");
        return;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, sprites, SdlRendererDef{.surface = surface_});
}

OffscreenTarget::~OffscreenTarget() {
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace qb
