// Every sprite the game draws, by name: a generator that paints it once on first use, its scale and pivot.
// Sprites may also be painted ahead, on helper threads, and kept packed until they are drawn.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/DrawList.h"
#include "platform/PackedImage.h"
#include "platform/PixelImage.h"
#include "platform/PixelRect.h"
#include "platform/Vec2.h"

namespace qb {

/// The edges of a 9-slice panel, in image pixels: corners keep their size, edges and centre stretch.
struct SliceBorders {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
    constexpr bool operator==(const SliceBorders&) const = default;
};

/// How a sprite is made and placed.
struct SpriteDef {
    /// Paints the sprite. It may run on a helper thread, so it must use nothing but its own captures.
    std::function<PixelImage()> generate;
    /// Image pixels per world unit: the world size is the pixel size divided by this.
    float pixelsPerUnit = 100.0f;
    /// The point the sprite is placed and turned about, 0..1 from its top left.
    Vec2 pivot{0.5f, 0.5f};
    /// Non-zero for interface panels drawn as 9-slices.
    SliceBorders borders;
};

/// How sprites are painted ahead of their first use. Each painter holds a painted image and its masks
/// while it works, so the painters set how much memory painting ahead takes at once.
struct PaintAheadDef {
    /// Helper threads painting what is wanted soon (PaintSoon), at the game's priority.
    int painters = 1;
    /// Helper threads painting the rest (PaintLater, PaintEverything) at the lowest priority, in
    /// time no other thread wants.
    int backgroundPainters = 1;
    /// Every image is bled into its clear pixels once painted (PixelImage::BleedIntoClear), for a
    /// renderer that scales smoothly.
    bool bleedForScaling = false;
};

/// Registering, Release and reading images happen on one thread (the game's); helpers only paint.
/// A sprite paints the same whoever paints it and whenever, so painting ahead never changes a frame.
class SpriteLibrary {
public:
    SpriteLibrary() = default;
    /// Stops the helpers, waiting for the sprites they are painting.
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    /// Registers the sprite, or replaces the definition under this name; a replaced sprite keeps its
    /// id, is painted again on next use and gets a new version so renderers upload it again.
    SpriteId Register(std::string_view name, SpriteDef def);
    /// The sprite with this name; no sprite (0) when none is registered.
    SpriteId Find(std::string_view name) const;

    /// The painted image, painted or unpacked now if it has to be (waiting for a helper that is
    /// painting it soon; one painting it in the background is not waited for, the sprite is painted
    /// here instead); an empty image for no sprite or an unknown id. It stays valid until the sprite
    /// is released or registered again.
    const PixelImage& Image(SpriteId id) const;
    /// The painted image's size; the sprite is painted first if it never was.
    PixelSize ImageSize(SpriteId id) const;
    /// Size in world units: the image's pixel size over its pixels per unit.
    Vec2 WorldSize(SpriteId id) const;
    /// Every pixel of the painted image is fully opaque; painted first if it never was.
    bool Opaque(SpriteId id) const;
    Vec2 Pivot(SpriteId id) const;
    SliceBorders Borders(SpriteId id) const;
    /// Changes every time the sprite is registered again; 0 for an unknown id.
    std::uint32_t Version(SpriteId id) const;
    const std::string& Name(SpriteId id) const;

    /// Starts helper threads (once; later calls change nothing). From then on painted sprites are
    /// kept packed, and Release drops only their pixels: the next use unpacks instead of painting.
    /// A build without threads (QB_SINGLE_THREADED) starts none: what is queued is painted by
    /// PaintQueued, or where it is first used.
    void StartPainters(const PaintAheadDef& def);
    /// Paints queued sprites on this thread, wanted-soon ones first, one after another until
    /// `until` has passed or none is left (a sprite begun is finished); how many it painted.
    int PaintQueued(std::chrono::steady_clock::time_point until);
    /// Whether images come bled into their clear pixels.
    bool bledForScaling() const { return bleedForScaling_; }
    /// These sprites are wanted soon: helpers paint them in this order, ahead of the background.
    void PaintSoon(std::span<const SpriteId> ids);
    /// These sprites are painted in the background, in this order, after those asked for earlier.
    void PaintLater(std::span<const SpriteId> ids);
    /// Every sprite not painted yet, and every one registered from now on, is painted in the
    /// background by one helper, after what is wanted soon.
    void PaintEverything();
    /// Drops the image's pixels, keeping its size (and a packed copy once painters are started);
    /// the next Image unpacks or paints it again.
    void Release(SpriteId id) const;

private:
    enum class Stage : std::uint8_t { Unpainted, Queued, Painting, Painted };
    /// What a painting keeps: the pixels, to be used at once; a packed copy, unpacked when drawn;
    /// or both, for a sprite wanted soon that is kept packed once released.
    enum class Keep : std::uint8_t { Pixels, Packed, Both };
    struct Entry {
        std::string name;
        SpriteDef def;
        std::uint32_t version = 0;
        // Guarded by mutex_: helpers write them while the entry is Painting.
        mutable Stage stage = Stage::Unpainted;
        mutable std::uint32_t attempt = 0;  // counts paintings begun; only the latest is kept
        mutable bool paintingInBackground = false;
        mutable PixelImage image;
        mutable PackedImage packed;
        mutable PixelSize size;
        mutable bool opaque = false;
    };
    using Lock = std::unique_lock<std::mutex>;

    const Entry* Lookup(SpriteId id) const;
    /// Brings the entry to Painted, with its pixels at hand when `needPixels`, painting or unpacking
    /// as needed; `lock` holds mutex_.
    void EnsurePainted(const Entry& entry, Lock& lock, bool needPixels) const;
    /// Paints without the lock and stores the result, unless another attempt began meanwhile (the
    /// sprite was registered again, or taken over from a background painter).
    void Paint(const Entry& entry, Lock& lock, Keep keep, bool inBackground) const;
    /// Queues an unpainted entry (a queued one asked for soon is queued again, ahead); `lock` must hold
    /// mutex_.
    void Queue(const Entry& entry, bool soon);
    void Queue(std::span<const SpriteId> ids, bool soon);
    /// The next entry of the queue still to be painted; nullptr when there is none. mutex_ must be held.
    static const Entry* TakeQueued(std::deque<const Entry*>& queue);
    void HelperLoop(bool inBackground);

    std::deque<Entry> entries_;  // id value - 1 indexes this; a deque keeps entries in place as it grows
    std::unordered_map<std::string, SpriteId> byName_;
    std::uint32_t nextVersion_ = 1;
    PixelImage none_;
    std::string noName_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<const Entry*> soon_;
    std::deque<const Entry*> later_;
    bool paintEverything_ = false;
    bool paintingAhead_ = false;
    bool bleedForScaling_ = false;
    bool stopping_ = false;
    std::vector<std::thread> helpers_;
};

}  // namespace qb
