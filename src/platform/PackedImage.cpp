// A painted image kept compressed (LZ4): procedural art is mostly flat colour and clear pixels, so it
// packs to a small fraction of its size and unpacks at memory speed.
#include "platform/PackedImage.h"

#include <lz4.h>

#include "platform/Log.h"

namespace qb {

namespace {

int ByteCount(const PixelImage& image) {
    return image.pitch() * image.height();
}

}  // namespace

PackedImage::PackedImage(const PixelImage& image) : size_{image.width(), image.height()} {
    if (image.empty()) return;
    const int raw = ByteCount(image);
    packed_.resize(static_cast<std::size_t>(LZ4_compressBound(raw)));
    const int written = LZ4_compress_default(reinterpret_cast<const char*>(image.data()), packed_.data(), raw,
                                             static_cast<int>(packed_.size()));
    packed_.resize(static_cast<std::size_t>(written));
    packed_.shrink_to_fit();
}

PixelImage PackedImage::Unpack() const {
    PixelImage image(size_.width, size_.height);
    if (image.empty()) return image;
    const int raw = ByteCount(image);
    const int read = LZ4_decompress_safe(packed_.data(), reinterpret_cast<char*>(image.data()),
                                         static_cast<int>(packed_.size()), raw);
    if (read != raw) {
        Log::Error("A packed image of ", size_.width, "x", size_.height, " did not unpack (", read, " of ",
                   raw, " bytes).");
        return PixelImage(size_.width, size_.height);
    }
    return image;
}

}  // namespace qb
