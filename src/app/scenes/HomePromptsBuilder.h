// Builds the home's small features: the daily reward button and its reward panel, the rate and
// cross-promotion prompts with their screens, the two hints, and the screenshot mode's buttons.
#pragma once

namespace qb {

class GameStateManager;
class Scene;
class UiKit;

class HomePromptsBuilder {
public:
    /// Needs the home built: its buttons, the home overlay (popupUi), the coin display and the
    /// rate and cross-promotion menus.
    static void Build(Scene& scene, GameStateManager& flow, UiKit& kit);
};

}  // namespace qb
