// The home's decorations as "decorations.json" lists them: each with its skins, the home area it stands
// in and its place there.
#pragma once

#include <string>
#include <vector>

#include "decoration/DecorationSkins.h"
#include "platform/ContentFile.h"
#include "platform/Vec2.h"

namespace qb {

class SaveKeyClaims;

/// How one decoration is made: its object's name, its skins and where it sits in the room.
struct DecorationDef {
    /// The decoration object's name: it names the decoration in saved keys and in the editor.
    std::string name;
    /// In display order; the first is free and owned from the start.
    std::vector<DecorationSkins> skins;
    /// The home area it stands in: SaveKeys::kHouse or SaveKeys::kBackyard.
    std::string area;
    /// Local position under its area's scenery, in world units.
    Vec2 position;
    float scale = 1.0f;
    /// Drawing order over the room's backdrop: higher draws on top.
    int sortingOrder = 1;
};

class DecorationCatalogue {
public:
    static constexpr const char* kFile = "decorations.json";

    /// Reads {"decorations": [{"name", "area", "position": [x, y], "scale", "sortingOrder",
    /// "skins": [{"name", "price", "art"}, ...]}, ...]}. Decoration and skin names must all be distinct,
    /// the area is "House" or "Backyard", every decoration needs a skin, the first one free, prices lie
    /// within 0..kMaxCoins and every art must be a known painting; throws ContentError naming the file
    /// and the bad field.
    static std::vector<DecorationDef> Read(const ContentFile& file);
    /// Claims the saved keys every decoration and skin name forms, for the check across catalogues.
    static void ClaimSaveKeys(const ContentFile& file, SaveKeyClaims& claims);
};

}  // namespace qb
