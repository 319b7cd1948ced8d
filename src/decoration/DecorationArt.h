// The decorations' skins, painted procedurally in the game's soft sticker style: the House's beds,
// lamps, rugs, windows, plants and wall pictures, the Backyard's benches, fences, trees, flower beds
// and ponds, plus the editor's puff of smoke.
#pragma once

#include <string_view>
#include <vector>

#include "platform/PixelImage.h"

namespace qb {

class SpriteLibrary;
struct DecorationSkins;

class DecorationArt {
public:
    /// Painted pixels per world unit: twice the room backdrop's, so skins stay crisp on a full screen.
    static constexpr float kPixelsPerUnit = 192.0f;
    /// A soft white puff, tinted by the editor's smoke.
    static constexpr std::string_view kSmokeSprite = "deco/smoke";
    /// A soft rounded hollow that the editor shows the previewed skin on.
    static constexpr std::string_view kStageSprite = "deco/stage";

    /// Whether a painting has this id, like "bed/blueQuilt".
    static bool Has(std::string_view art);
    /// Every painting's id, grouped by the kind of decoration.
    static std::vector<std::string_view> Ids();
    /// The painting, the same pixels on every call; an empty image for an unknown id.
    static PixelImage Draw(std::string_view art);
    /// The puff of smoke, `size` pixels square.
    static PixelImage Smoke(int size);
    /// The preview's stage, width × height pixels.
    static PixelImage Stage(int width, int height);

    /// Registers the skin's sprite under the skin's name, painted by its art.
    static void RegisterSkin(SpriteLibrary& library, const DecorationSkins& skin);
    /// Registers the editor's pieces: the smoke and the stage.
    static void RegisterEditorArt(SpriteLibrary& library);
};

}  // namespace qb
