// Headless drawing: an in-memory surface with SDL's software renderer, for screenshots, tests and
// benchmarks. Needs no display and no video subsystem.
#pragma once

#include <memory>

#include "platform/sdl/SdlRenderer.h"

struct SDL_Surface;

namespace qb {

class OffscreenTarget {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    /// A width × height surface; `ok()` is false (with a log line) when it cannot be made.
    explicit OffscreenTarget(const SpriteLibrary& sprites, int width = kDefaultWidth, int height = kDefaultHeight);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    /// What draws into the surface. Only valid when ok().
    SdlRenderer& renderer() { return *renderer_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace qb
