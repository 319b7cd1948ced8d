// The photos of the pet albums: small pictures kept as files of the album folder beside the save, and
// each pet's list of them (newest first, with the day each was kept) in the save store.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DrawList.h"
#include "platform/PixelImage.h"

namespace qb {

class KeyValueStore;
class ScreenCapture;
class SpriteLibrary;
struct Services;

class AlbumPhotos {
public:
    /// A photo's size in pixels: the screen, shrunk.
    static constexpr int kWidth = 270;
    static constexpr int kHeight = 480;
    static constexpr std::size_t kMaxPerPet = 12;

    struct Photo {
        /// A plain file name inside the album folder.
        std::string file;
        std::string day;
        bool operator==(const Photo&) const = default;
    };
    enum class Kept { Kept, Full, Failed };

    /// Without a screen nothing can be kept or read; without a folder nothing is kept.
    AlbumPhotos(KeyValueStore& store, ScreenCapture* screen, std::filesystem::path folder)
        : store_(store), screen_(screen), folder_(std::move(folder)) {}
    /// The photos of the services' store, screen and album folder.
    static AlbumPhotos Of(const Services& services);

    /// The pet's photos, newest first; none (logged) when the stored list cannot be read. Entries that
    /// name no plain file of the folder are left out.
    std::vector<Photo> List(std::string_view petId) const;
    /// Shrinks the frame to a photo, writes it to a new file (renamed into place once whole) and puts
    /// it first in the pet's list. A pet with kMaxPerPet photos keeps no more: Full.
    Kept Keep(std::string_view petId, const PixelImage& frame, const std::string& day);
    /// Takes the photo out of the pet's list and deletes its file.
    void Remove(std::string_view petId, std::string_view file);
    /// The photo's picture; nothing when its file is missing or unreadable.
    std::optional<PixelImage> Load(const Photo& photo) const;
    /// Registers the photo's picture in the library under `name` (replacing what it held); no sprite
    /// when there is no library or the picture cannot be read.
    SpriteId Register(const Photo& photo, SpriteLibrary* library, const std::string& name) const;
    /// Deletes the folder and every photo in it.
    void DeleteAll() const;
    /// Deletes what a launch cut short left in the folder: half-written files, and photos no pet's
    /// list names.
    void SweepLeftovers(std::span<const std::string> petIds) const;

    /// The picture scaled to width × height, each pixel the mean of the pixels it covers.
    static PixelImage Shrunk(const PixelImage& picture, int width, int height);
    static bool IsPlainFileName(std::string_view file);

private:
    std::optional<std::vector<Photo>> ReadList(std::string_view petId) const;
    void Store(std::string_view petId, const std::vector<Photo>& photos);
    std::string NewFileName(std::string_view petId, const std::string& day) const;

    KeyValueStore& store_;
    ScreenCapture* screen_;
    std::filesystem::path folder_;
};

}  // namespace qb
