// A painted image kept compressed (LZ4): procedural art is mostly flat colour and clear pixels, so it
// packs to a small fraction of its size and unpacks at memory speed.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/PixelImage.h"
#include "platform/PixelRect.h"

namespace qb {

class PackedImage {
public:
    PackedImage() = default;
    explicit PackedImage(const PixelImage& image);

    bool empty() const { return size_.width <= 0 || size_.height <= 0; }
    PixelSize size() const { return size_; }
    /// The compressed bytes held.
    std::size_t bytes() const { return packed_.size(); }
    /// The image as it was packed.
    PixelImage Unpack() const;

private:
    PixelSize size_;
    std::vector<char> packed_;
};

}  // namespace qb
