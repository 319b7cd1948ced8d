// Every sprite the game draws, by name: a generator that paints it once on first use, its scale and pivot.
#include "platform/SpriteLibrary.h"

#include "platform/Log.h"

namespace qb {

SpriteId SpriteLibrary::Register(std::string_view name, SpriteDef def) {
    if (def.pixelsPerUnit <= 0.0f) {
        Log::Warning("Sprite '", name, "' has pixelsPerUnit ", def.pixelsPerUnit, "; using 100. Give it a positive scale.");
        def.pixelsPerUnit = 100.0f;
    }
    const std::uint32_t version = nextVersion_++;
    if (auto found = byName_.find(std::string(name)); found != byName_.end()) {
        Entry& entry = entries_[found->second.value - 1];
        entry.def = std::move(def);
        entry.version = version;
        entry.image = PixelImage();
        entry.baked = false;
        return found->second;
    }
    entries_.push_back(Entry{std::string(name), std::move(def), version, PixelImage(), false});
    const SpriteId id{static_cast<std::uint32_t>(entries_.size())};
    byName_.emplace(std::string(name), id);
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

const PixelImage& SpriteLibrary::Image(SpriteId id) const {
    const Entry* entry = Lookup(id);
    if (!entry) return none_;
    if (!entry->baked) {
        entry->baked = true;
        if (entry->def.generate) entry->image = entry->def.generate();
        if (entry->image.empty()) Log::Warning("Sprite '", entry->name, "' painted an empty image.");
    }
    return entry->image;
}

Vec2 SpriteLibrary::WorldSize(SpriteId id) const {
    const Entry* entry = Lookup(id);
    if (!entry) return {};
    const PixelImage& image = Image(id);
    return Vec2{static_cast<float>(image.width()), static_cast<float>(image.height())} / entry->def.pixelsPerUnit;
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

}  // namespace qb
