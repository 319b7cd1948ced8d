// Every picture of a pet: its parts as sprites, a head icon for panels and a whole-pet portrait for
// the shop, all painted from the pet's appearance.
#pragma once

#include <string>
#include <string_view>

#include "pets/PetAppearance.h"
#include "pets/PetPart.h"
#include "platform/BoundingBox.h"
#include "platform/PixelImage.h"
#include "platform/Vec2.h"

namespace qb {

class SpriteLibrary;
struct PetKind;

/// Parts are painted in their real colours (tints multiply them) and the same pixels on every call.
class PetArt {
public:
    /// Image pixels per world unit of the part sprites.
    static constexpr float kPixelsPerUnit = 160.0f;
    static constexpr int kIconSize = 256;
    static constexpr int kPortraitSize = 512;

    /// The part at `pixelsPerUnit`; an empty image for a part this pet does not have.
    static PixelImage Paint(const PetAppearance& look, PetPart part, float pixelsPerUnit = kPixelsPerUnit);
    /// Where the part's pivot (see PetLayout::Position) lies in Paint's image, 0..1 from its top left.
    static Vec2 Pivot(const PetAppearance& look, PetPart part, float pixelsPerUnit = kPixelsPerUnit);
    /// The head with its ears, centred in a size × size square, for panels.
    static PixelImage HeadIcon(const PetAppearance& look, int size);
    /// The whole pet standing at rest on its shadow, centred in a size × size square, for the shop.
    static PixelImage Portrait(const PetAppearance& look, int size);
    /// The whole pet at rest without its shadow, washed out pale, at kPixelsPerUnit: the best run's
    /// ghost. Its pivot (GhostPivot) is the pet's origin, between its feet on the ground.
    static PixelImage Ghost(const PetAppearance& look);
    static Vec2 GhostPivot(const PetAppearance& look);
    /// The box the pet at rest fills in pet space (world units, y up, ground at 0), shadow excluded.
    static BoundingBox Extent(const PetAppearance& look);

    /// The library name of a part's sprite: "pet/<id>/head".
    static std::string SpriteName(std::string_view petId, PetPart part);
    /// "pet/<id>/icon", a HeadIcon of kIconSize.
    static std::string IconName(std::string_view petId);
    /// "pet/<id>/portrait", a Portrait of kPortraitSize.
    static std::string PortraitName(std::string_view petId);
    /// "pet/<id>/ghost", a Ghost placed by its pivot.
    static std::string GhostName(std::string_view petId);
    /// Registers the kind's part sprites, icon, portrait and ghost, each painted on its first use. Names
    /// already in the library are left as they are.
    static void Register(SpriteLibrary& sprites, const PetKind& kind);
};

}  // namespace qb
