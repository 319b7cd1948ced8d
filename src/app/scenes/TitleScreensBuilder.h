// Fills the screens that open the game: the title with the logo, the policy agreement over it, and
// the starting-pet choice, each with its component and controls.
#pragma once

namespace qb {

class Canvas;
class CharacterDataManager;
class GameObject;
class GameStateManager;
class UiKit;

class TitleScreensBuilder {
public:
    /// The screens' objects, made and layered by the home builder.
    struct Screens {
        GameObject& title;       ///< carries the title's canvas
        GameObject& agreement;   ///< carries the agreement's canvas
        Canvas& startingChoice;  ///< outside the game interface, which the title switches off
    };

    /// The starting choice offers the roster's starter pets, in shop order.
    static void Build(GameStateManager& flow, UiKit& kit, const CharacterDataManager& roster,
                      const Screens& screens);
};

}  // namespace qb
