/*
 * Converts between PixelImage and PNG by way of SDL surfaces: to a file, to a byte vector, and
 * back from a file. Pixels cross as RGBA, four bytes each, and SurfacePtr frees the surfaces on
 * early returns too. Failures are logged and come back as false, an empty vector or nullopt.
 */
#include "platform/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "platform/Log.h"

namespace qb {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

bool SavePng(const PixelImage& image, const std::filesystem::path& path) {
    if (image.empty()) {
        Log::Error("SavePng: image is empty, nothing to write to ", path.string());
        return false;
    }
    // SDL only reads the pixels here; the cast satisfies its non-const signature.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.data()),
                                                          image.width(), image.height(), 32, image.pitch(),
                                                          SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Log::Error("SavePng: cannot wrap pixels for ", path.string(), ": ", SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
        Log::Error("SavePng: cannot write ", path.string(), ": ", IMG_GetError());
        return false;
    }
    return true;
}

std::vector<std::uint8_t> EncodePng(const PixelImage& image) {
    std::vector<std::uint8_t> bytes;
    if (image.empty()) {
        Log::Error("EncodePng: image is empty");
        return bytes;
    }
    SurfacePtr rgba(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.data()), image.width(),
                                                       image.height(), 32, image.pitch(), SDL_PIXELFORMAT_RGBA32));
    // RGB24 has no alpha, so the encoded PNG is opaque, unlike the one SavePng writes. A null from
    // either surface step carries through to the single check on the stream below.
    SurfacePtr rgb(rgba ? SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr);
    SDL_RWops* out = rgb ? SDL_AllocRW() : nullptr;
    if (!out) {
        Log::Error("EncodePng: cannot prepare the pixels: ", SDL_GetError());
        return bytes;
    }
    // A stream that appends whatever is written to `bytes`; it cannot be read or wound.
    out->hidden.unknown.data1 = &bytes;
    out->size = [](SDL_RWops*) -> Sint64 { return -1; };
    out->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    out->write = [](SDL_RWops* context, const void* data, size_t size, size_t count) -> size_t {
        auto* sink = static_cast<std::vector<std::uint8_t>*>(context->hidden.unknown.data1);
        const auto* from = static_cast<const std::uint8_t*>(data);
        // SDL passes an element size and a count: 4 elements of 8 bytes append 32 bytes, and
        // returning 4 reports them all written.
        sink->insert(sink->end(), from, from + size * count);
        return count;
    };
    out->close = [](SDL_RWops* context) {
        SDL_FreeRW(context);
        return 0;
    };
    // The final 1 makes SDL_image close the stream, which runs the close callback and frees it, so
    // it must not be touched afterwards. On failure the bytes already appended are dropped,
    // leaving no partial PNG.
    if (IMG_SavePNG_RW(rgb.get(), out, 1) != 0) {
        Log::Error("EncodePng: ", IMG_GetError());
        bytes.clear();
    }
    return bytes;
}

std::optional<PixelImage> LoadPng(const std::filesystem::path& path) {
    SurfacePtr loaded(IMG_Load(path.string().c_str()));
    if (!loaded) {
        Log::Error("LoadPng: cannot read ", path.string(), ": ", IMG_GetError());
        return std::nullopt;
    }
    // A PNG may decode to a palette or 24-bit surface; converting gives the copy below one known
    // layout.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        Log::Error("LoadPng: cannot convert ", path.string(), " to RGBA: ", SDL_GetError());
        return std::nullopt;
    }
    PixelImage image(rgba->w, rgba->h);
    if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because SDL may pad its rows, so the two pitches can differ; only the
        // image's own pitch is taken from each.
        std::memcpy(image.data() + static_cast<std::size_t>(y) * image.pitch(),
                    src + static_cast<std::size_t>(y) * rgba->pitch, static_cast<std::size_t>(image.pitch()));
    }
    if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
    return image;
}

}  // namespace qb
