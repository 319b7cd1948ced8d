/*
 * Keeps each pet's photos in two places: PNG files in one folder, and a JSON list of file names
 * and days under a key of the pet in the save store. Keep puts the file in place before the list
 * names it, and Remove rewrites the list before it deletes the file, so an interruption in between
 * leaves a file that no list names, which SweepLeftovers can delete. Names are checked by
 * IsPlainFileName before a stored name is joined to the folder path. Load and Register turn a
 * listed photo back into pixels and a sprite.
 */
#include "album/AlbumPhotos.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>

#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/ScreenCapture.h"
#include "platform/Services.h"
#include "platform/SpriteLibrary.h"
#include "shell/SaveKeys.h"

namespace qb {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kPhotoExtension = ".png";
constexpr std::string_view kPartExtension = ".part";

std::string PhotosKey(std::string_view petId) {
    return SaveKeys::PetKey(petId, SaveKeys::kAlbumPhotosSuffix);
}

bool WriteWhole(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test, because buffered bytes may reach the file only now and a failure to
    // write them shows in the stream's state. A file that did not open gives false too.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

// Needs services.store to be set, while the screen may be null. The result refers to the store, so
// it must not outlive it.
AlbumPhotos AlbumPhotos::Of(const Services& services) {
    return AlbumPhotos(*services.store, services.screen, services.albumFolder);
}

// Accepts a name such as "cat-20270314-1.png" and refuses a bare ".png". Path separators and ".."
// are refused as well, so the joined path names an entry directly in the folder.
bool AlbumPhotos::IsPlainFileName(std::string_view file) {
    if (!file.ends_with(kPhotoExtension) || file.size() == kPhotoExtension.size()) return false;
    return std::all_of(file.begin(), file.end(),
                       [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                  (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
                       }) &&
           file.find("..") == std::string_view::npos;
}

std::vector<AlbumPhotos::Photo> AlbumPhotos::List(std::string_view petId) const {
    std::optional<std::vector<Photo>> photos = ReadList(petId);
    if (!photos) Log::Warning("Album: the photo list of ", petId, " cannot be read");
    return photos.value_or(std::vector<Photo>{});
}

// Tells a pet that has no list yet (an empty vector) from one whose stored text is not a JSON
// array (nullopt). List treats both as no photos, but SweepLeftovers depends on the difference.
std::optional<std::vector<AlbumPhotos::Photo>> AlbumPhotos::ReadList(std::string_view petId) const {
    const std::string key = PhotosKey(petId);
    std::vector<Photo> photos;
    if (!store_.HasKey(key)) return photos;
    // The last argument turns exceptions off: text that does not parse gives a discarded value,
    // which then fails the array test.
    const Json list = Json::parse(store_.GetString(key), nullptr, false);
    if (!list.is_array()) return std::nullopt;
    for (const Json& entry : list) {
        // is_object comes first because value() throws on anything but an object. A missing field
        // comes back as a null value, which is no string, so the entry is skipped and the rest of
        // the list still counts.
        if (!entry.is_object() || !entry.value("file", Json()).is_string() ||
            !entry.value("day", Json()).is_string())
            continue;
        Photo photo{entry["file"].get<std::string>(), entry["day"].get<std::string>()};
        if (IsPlainFileName(photo.file)) photos.push_back(std::move(photo));
    }
    return photos;
}

void AlbumPhotos::Store(std::string_view petId, const std::vector<Photo>& photos) {
    Json list = Json::array();
    for (const Photo& photo : photos) list.push_back({{"file", photo.file}, {"day", photo.day}});
    store_.SetString(PhotosKey(petId), list.dump());
}

// For pet "cat" on 2027-03-14 the first try is "cat-20270314-1.png", and the number rises until no
// file has that name. The number of a removed photo can therefore be used again. The identifier
// has to consist of characters IsPlainFileName accepts, or ReadList would leave the new photo out.
std::string AlbumPhotos::NewFileName(std::string_view petId, const std::string& day) const {
    std::string stamp = day;
    std::erase(stamp, '-');
    for (int n = 1;; ++n) {
        const std::string name =
            std::string(petId) + "-" + stamp + "-" + std::to_string(n) + std::string(kPhotoExtension);
        std::error_code ignored;
        if (!std::filesystem::exists(folder_ / name, ignored)) return name;
    }
}

AlbumPhotos::Kept AlbumPhotos::Keep(std::string_view petId, const PixelImage& frame, const std::string& day) {
    std::vector<Photo> photos = List(petId);
    // Checked before the frame is shrunk and encoded, so a full album costs no work and leaves no
    // file.
    if (photos.size() >= kMaxPerPet) return Kept::Full;
    if (!screen_ || folder_.empty() || frame.empty()) return Kept::Failed;
    const std::vector<std::uint8_t> bytes = screen_->EncodePng(Shrunk(frame, kWidth, kHeight));
    if (bytes.empty()) return Kept::Failed;

    std::error_code error;
    // An error here needs no branch of its own: without the folder the write below fails and is
    // reported there.
    std::filesystem::create_directories(folder_, error);
    const std::string name = NewFileName(petId, day);
    // The bytes go to "name.png.part" first, so a write cut short never leaves a broken file under
    // a name that ends in ".png".
    const std::filesystem::path part = folder_ / (name + std::string(kPartExtension));
    if (!WriteWhole(part, bytes)) {
        Log::Error("Album: the photo could not be written to ", part.string());
        std::filesystem::remove(part, error);
        return Kept::Failed;
    }
    std::filesystem::rename(part, folder_ / name, error);
    if (error) {
        Log::Error("Album: the photo could not be put in place as ", (folder_ / name).string(), ": ",
                   error.message());
        std::filesystem::remove(part, error);
        return Kept::Failed;
    }
    // The front of the vector is the newest photo; readers of the list rely on that order.
    photos.insert(photos.begin(), Photo{name, day});
    Store(petId, photos);
    return Kept::Kept;
}

void AlbumPhotos::Remove(std::string_view petId, std::string_view file) {
    std::vector<Photo> photos = List(petId);
    std::erase_if(photos, [file](const Photo& photo) { return photo.file == file; });
    Store(petId, photos);
    // This name comes from the caller and has not been through ReadList's filter, so it is checked
    // before it becomes part of a path to delete.
    if (!IsPlainFileName(file)) return;
    std::error_code ignored;
    std::filesystem::remove(folder_ / std::string(file), ignored);
}

std::optional<PixelImage> AlbumPhotos::Load(const Photo& photo) const {
    if (!screen_ || folder_.empty() || !IsPlainFileName(photo.file)) return std::nullopt;
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(folder_ / photo.file, ignored)) return std::nullopt;
    return screen_->ReadPng(folder_ / photo.file);
}

SpriteId AlbumPhotos::Register(const Photo& photo, SpriteLibrary* library, const std::string& name) const {
    if (!library) return {};
    std::optional<PixelImage> picture = Load(photo);
    if (!picture) return {};
    // The function handed to the library shares ownership of the pixels, so they live as long as
    // any copy of it does. Copying the function copies no pixels; calling it returns a new copy of
    // the picture.
    auto shared = std::make_shared<const PixelImage>(std::move(*picture));
    return library->Register(name, {[shared] { return *shared; }});
}

// Only the files go; the pets' lists in the store are left as they are.
void AlbumPhotos::DeleteAll() const {
    if (folder_.empty()) return;
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
    if (error)
        Log::Error("Album: the photos in ", folder_.string(), " could not all be deleted: ", error.message());
}

// petIds has to name every pet that may have photos: the files of a pet left out look unlisted and
// would be deleted.
void AlbumPhotos::SweepLeftovers(std::span<const std::string> petIds) const {
    std::error_code error;
    if (folder_.empty() || !std::filesystem::is_directory(folder_, error)) return;
    // Photos of a list that cannot be read are kept: a mended list may name them again.
    bool everyListRead = true;
    std::set<std::string, std::less<>> listed;
    for (const std::string& petId : petIds) {
        const auto photos = ReadList(petId);
        everyListRead = everyListRead && photos.has_value();
        for (const Photo& photo : photos.value_or(std::vector<Photo>{})) listed.insert(photo.file);
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(error) || listed.contains(name)) continue;
        // A ".part" file goes in any case, an unlisted photo only when every list could be read.
        // Files with other names stay.
        if (name.ends_with(kPartExtension) || (everyListRead && IsPlainFileName(name)))
            std::filesystem::remove(entry.path(), error);
    }
}

// Width and height are scaled separately, so the proportions change unless both sizes share them.
// An empty picture gives an image of the asked size with nothing drawn in it.
PixelImage AlbumPhotos::Shrunk(const PixelImage& picture, int width, int height) {
    PixelImage shrunk(width, height);
    if (picture.empty() || shrunk.empty()) return shrunk;
    for (int y = 0; y < height; ++y) {
        // Target row y covers source rows top up to, but not including, bottom: from 1920 to 480
        // rows, y = 1 covers rows 4 to 7. When enlarging, both ends can round to the same row, and
        // max keeps one row in the block so that count is never 0.
        const int top = y * picture.height() / height;
        const int bottom = std::max(top + 1, (y + 1) * picture.height() / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * picture.width() / width;
            const int right = std::max(left + 1, (x + 1) * picture.width() / width);
            int r = 0, g = 0, b = 0, a = 0;
            for (int sy = top; sy < bottom; ++sy) {
                for (int sx = left; sx < right; ++sx) {
                    const PixelImage::Pixel p = picture.At(sx, sy);
                    r += p.r;
                    g += p.g;
                    b += p.b;
                    a += p.a;
                }
            }
            const int count = (bottom - top) * (right - left);
            shrunk.Set(x, y,
                       {static_cast<std::uint8_t>(r / count), static_cast<std::uint8_t>(g / count),
                        static_cast<std::uint8_t>(b / count), static_cast<std::uint8_t>(a / count)});
        }
    }
    return shrunk;
}

}  // namespace qb
