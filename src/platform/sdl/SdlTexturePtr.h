// Owning handle to an SDL texture; it must go before the renderer that made it.
#pragma once

#include <memory>

#include <SDL_render.h>

namespace qb {

struct SdlTextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using SdlTexturePtr = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;

}  // namespace qb
