// Every sprite the game draws, by name: a generator that paints it once on first use, its scale and pivot.
// Sprites may also be painted ahead, on helper threads, and kept packed until they are drawn.
#include "platform/SpriteLibrary.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/ThreadPriority.h"

namespace qb {

namespace {

// Reads the alpha byte of each four-byte pixel, so a 2 by 1 image with a pitch of 8 is checked at
// bytes 3 and 7. An empty image counts as not opaque.
bool IsOpaque(const PixelImage& image) {
    if (image.empty()) return false;
    const std::uint8_t* bytes = image.data();
    const std::size_t count =
        static_cast<std::size_t>(image.pitch()) * static_cast<std::size_t>(image.height());
    for (std::size_t alpha = 3; alpha < count; alpha += 4) {
        if (bytes[alpha] != 255) return false;
    }
    return true;
}

}  // namespace

SpriteLibrary::~SpriteLibrary() {
    {
        const Lock lock(mutex_);
        stopping_ = true;
    }
    // A helper in the middle of a picture finishes it before it sees stopping_, so the joins below
    // can take as long as one generator runs.
    changed_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

SpriteId SpriteLibrary::Register(std::string_view name, SpriteDef def) {
    if (def.pixelsPerUnit <= 0.0f) {
        Log::Warning("Sprite '", name, "' has pixelsPerUnit ", def.pixelsPerUnit, "; using 100. Give it a positive scale.");
        def.pixelsPerUnit = 100.0f;
    }
    Lock lock(mutex_);
    const std::uint32_t version = nextVersion_++;
    if (auto found = byName_.find(std::string(name)); found != byName_.end()) {
        // Ids are the entry's index plus one: the first sprite gets 1 and sits at index 0.
        // Registering a name again keeps its id, and the new version tells callers that the
        // picture behind it changed.
        Entry& entry = entries_[found->second.value - 1];
        entry.def = std::move(def);
        entry.version = version;
        ++entry.attempt;  // a helper painting the old definition drops its picture
        entry.stage = Stage::Unpainted;
        entry.image = PixelImage();
        entry.packed = PackedImage();
        entry.size = {};
        if (paintEverything_) Queue(entry, false);
        return found->second;
    }
    entries_.push_back(Entry{std::string(name), std::move(def), version});
    const SpriteId id{static_cast<std::uint32_t>(entries_.size())};
    byName_.emplace(std::string(name), id);
    if (paintEverything_) Queue(entries_.back(), false);
    return id;
}

SpriteId SpriteLibrary::Find(std::string_view name) const {
    auto found = byName_.find(std::string(name));
    return found == byName_.end() ? SpriteId{} : found->second;
}

const SpriteLibrary::Entry* SpriteLibrary::Lookup(SpriteId id) const {
    if (!id || id.value > entries_.size()) return nullptr;
    return &entries_[id.value - 1];
}

// Called with the lock held and returns with it held, but lets go of it while the generator runs.
// Another thread may register or paint the same entry in that gap, so the generator is copied
// first and the attempt number remembered.
void SpriteLibrary::Paint(const Entry& entry, Lock& lock, Keep keep, bool inBackground) const {
    entry.stage = Stage::Painting;
    entry.paintingInBackground = inBackground;
    const std::uint32_t attempt = ++entry.attempt;
    const std::function<PixelImage()> generate = entry.def.generate;
    lock.unlock();
    PixelImage image = generate ? generate() : PixelImage();
    const bool opaque = IsOpaque(image);
    if (bleedForScaling_) image.BleedIntoClear();
    PackedImage packed = keep != Keep::Pixels ? PackedImage(image) : PackedImage();
    if (image.empty()) Log::Warning("Sprite '", entry.name, "' painted an empty image.");
    lock.lock();
    // If a helper starts attempt 1 and the game thread takes the sprite over as attempt 2, the
    // helper finds 2 here and drops its picture, leaving the stage to the newer attempt.
    if (entry.attempt == attempt) {
        entry.size = {image.width(), image.height()};
        entry.opaque = opaque;
        if (keep != Keep::Pixels) entry.packed = std::move(packed);
        if (keep != Keep::Packed) entry.image = std::move(image);
        entry.stage = Stage::Painted;
    }
    changed_.notify_all();
}

// Loops because both Paint and the wait release the lock, so the stage has to be read afresh
// afterwards. Without needPixels it is enough that size and opacity are known, even if the pixels
// were released.
void SpriteLibrary::EnsurePainted(const Entry& entry, Lock& lock, bool needPixels) const {
    while (true) {
        switch (entry.stage) {
            case Stage::Painting:
                // A background painter may crawl while the game runs: painting it here beats waiting.
                if (entry.paintingInBackground) {
                    // Paint raises the attempt number, which makes the background helper's own
                    // result stale.
                    Paint(entry, lock, Keep::Pixels, false);
                } else {
                    changed_.wait(lock);
                }
                break;
            case Stage::Painted: {
                // A generator that gave an empty image is done too; without this check its missing
                // pixels would send it back to be painted forever.
                const bool blank = entry.size.width <= 0 || entry.size.height <= 0;
                if (!needPixels || blank || !entry.image.empty()) return;
                if (!entry.packed.empty()) {
                    entry.image = entry.packed.Unpack();
                    return;
                }
                entry.stage = Stage::Unpainted;  // released without a packed copy
                break;
            }
            case Stage::Unpainted:
            case Stage::Queued:
                // A queued entry stays in its queue; TakeQueued skips it there once it is painted.
                Paint(entry, lock, Keep::Pixels, false);
                break;
        }
    }
}

// The reference points into the entry, so its pixels last only until Release or a new Register
// under the same name empties them.
const PixelImage& SpriteLibrary::Image(SpriteId id) const {
    const Entry* entry = Lookup(id);
    if (!entry) return none_;
    Lock lock(mutex_);
    EnsurePainted(*entry, lock, true);
    return entry->image;
}

PixelSize SpriteLibrary::ImageSize(SpriteId id) const {
    const Entry* entry = Lookup(id);
    if (!entry) return {};
    Lock lock(mutex_);
    EnsurePainted(*entry, lock, false);
    return entry->size;
}

// A 200 by 100 pixel image at 100 pixels per unit measures 2 by 1. The first call may have to
// paint the sprite to learn its size.
Vec2 SpriteLibrary::WorldSize(SpriteId id) const {
    const Entry* entry = Lookup(id);
    if (!entry) return {};
    const PixelSize size = ImageSize(id);
    return Vec2{static_cast<float>(size.width), static_cast<float>(size.height)} / entry->def.pixelsPerUnit;
}

bool SpriteLibrary::Opaque(SpriteId id) const {
    const Entry* entry = Lookup(id);
    if (!entry) return false;
    Lock lock(mutex_);
    EnsurePainted(*entry, lock, false);
    return entry->opaque;
}

Vec2 SpriteLibrary::Pivot(SpriteId id) const {
    const Entry* entry = Lookup(id);
    return entry ? entry->def.pivot : Vec2{0.5f, 0.5f};
}

SliceBorders SpriteLibrary::Borders(SpriteId id) const {
    const Entry* entry = Lookup(id);
    return entry ? entry->def.borders : SliceBorders{};
}

std::uint32_t SpriteLibrary::Version(SpriteId id) const {
    const Entry* entry = Lookup(id);
    return entry ? entry->version : 0;
}

const std::string& SpriteLibrary::Name(SpriteId id) const {
    const Entry* entry = Lookup(id);
    return entry ? entry->name : noName_;
}

void SpriteLibrary::Release(SpriteId id) const {
    const Entry* entry = Lookup(id);
    if (!entry) return;
    const Lock lock(mutex_);
    // The stage stays Painted with size and opacity kept, so only a later call to Image has to
    // bring the pixels back.
    if (entry->stage != Stage::Painted || entry->image.empty()) return;
    // With a packed copy the next Image call unpacks; without one it runs the generator again.
    if (paintingAhead_ && entry->packed.empty()) entry->packed = PackedImage(entry->image);
    entry->image = PixelImage();
}

void SpriteLibrary::StartPainters(const PaintAheadDef& def) {
    if (paintingAhead_) return;
    paintingAhead_ = true;
    // Paint reads this flag without the lock, so it is set before any helper starts.
    bleedForScaling_ = def.bleedForScaling;
#ifndef QB_SINGLE_THREADED  // without threads, PaintQueued paints in the game's spare time
    // Each kind of helper serves one queue only, hence at least one of each even when the
    // definition asks for 0.
    for (int i = 0; i < std::max(def.painters, 1); ++i) helpers_.emplace_back([this] { HelperLoop(false); });
    for (int i = 0; i < std::max(def.backgroundPainters, 1); ++i) {
        helpers_.emplace_back([this] { HelperLoop(true); });
    }
#endif
}

// The caller holds the mutex. The queues keep pointers, so an entry must not move in memory while
// it is queued.
void SpriteLibrary::Queue(const Entry& entry, bool soon) {
    if (entry.stage == Stage::Painted || (entry.stage == Stage::Queued && !soon)) return;
    if (entry.stage == Stage::Unpainted) entry.stage = Stage::Queued;
    // A queued entry asked for soon is queued once more, ahead; whichever copy comes first paints it.
    if (soon) {
        soon_.push_back(&entry);
    } else {
        later_.push_back(&entry);
    }
}

void SpriteLibrary::PaintSoon(std::span<const SpriteId> ids) {
    Queue(ids, true);
}

void SpriteLibrary::PaintLater(std::span<const SpriteId> ids) {
    Queue(ids, false);
}

void SpriteLibrary::Queue(std::span<const SpriteId> ids, bool soon) {
    {
        const Lock lock(mutex_);
        for (SpriteId id : ids) {
            if (const Entry* entry = Lookup(id)) Queue(*entry, soon);
        }
    }
    // Helpers of both kinds and threads in EnsurePainted wait on this one condition, so waking a
    // single waiter could pick one with nothing to do.
    changed_.notify_all();
}

void SpriteLibrary::PaintEverything() {
    {
        const Lock lock(mutex_);
        // From here on Register queues new and replaced sprites by itself.
        paintEverything_ = true;
        for (const Entry& entry : entries_) Queue(entry, false);
    }
    changed_.notify_all();
}

// The caller keeps the lock until Paint marks the entry as Painting, so no two painters take the
// same one.
const SpriteLibrary::Entry* SpriteLibrary::TakeQueued(std::deque<const Entry*>& queue) {
    while (!queue.empty()) {
        const Entry* entry = queue.front();
        queue.pop_front();
        // Painted meanwhile, or in another painter's hands.
        if (entry->stage != Stage::Painted && entry->stage != Stage::Painting) return entry;
    }
    return nullptr;
}

int SpriteLibrary::PaintQueued(std::chrono::steady_clock::time_point until) {
    int painted = 0;
    Lock lock(mutex_);
    // The time is checked only between pictures, so the last one may run past the limit; a limit
    // already past paints nothing.
    while (std::chrono::steady_clock::now() < until) {
        Keep keep = Keep::Both;
        const Entry* entry = TakeQueued(soon_);
        if (!entry) {
            entry = TakeQueued(later_);
            // Sprites wanted soon keep their pixels ready as well as packed, the others only the
            // packed copy.
            keep = Keep::Packed;
        }
        if (!entry) break;
        Paint(*entry, lock, keep, false);
        ++painted;
    }
    return painted;
}

void SpriteLibrary::HelperLoop(bool inBackground) {
    if (inBackground) LowerThisThreadsPriority();
    std::deque<const Entry*>& queue = inBackground ? later_ : soon_;
    Lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return stopping_ || !queue.empty(); });
        // Stopping comes before queued work, which is left unpainted.
        if (stopping_) return;
        // Nothing comes back when the queue held only entries already painted or being painted;
        // the helper then waits again.
        if (const Entry* entry = TakeQueued(queue)) {
            Paint(*entry, lock, inBackground ? Keep::Packed : Keep::Both, inBackground);
        }
    }
}

}  // namespace qb
