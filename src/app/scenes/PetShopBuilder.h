// Builds the pet roster and what the player sees of it: the pet shop tab's rows, the purchase
// confirmation, the received-pet screen and the Backyard counter, and plugs the roster into the game
// state manager (spawning the pets, the pet counts, deleting all data).
#pragma once

namespace qb {

class Canvas;
class CharacterDataManager;
class GameObject;
class GameStateManager;
class PetCatalogue;
class Scene;
class UiKit;

class PetShopBuilder {
public:
    /// Where the screens go; the home builder lays out and layers these canvases.
    struct Screens {
        GameObject& shopTabArea;  ///< the pet shop tab's content area, inside its canvas
        Canvas& confirmation;     ///< the purchase confirmation, empty
        Canvas& received;         ///< the received-pet screen, empty
        GameObject& homeButtons;  ///< the home's own canvas, where the Backyard counter sits
    };

    /// Builds the roster from the catalogue (every kind in shop order, with its template and sprites)
    /// and fills the screens. Returns the roster.
    static CharacterDataManager& Build(Scene& scene, GameStateManager& flow, UiKit& kit,
                                       const PetCatalogue& catalogue, const Screens& screens);
};

}  // namespace qb
