// Builds the platform services into the game's scene: the adverts with the coin and revive videos,
// the coin shop's packs behind the grown-up check, the game-services managers with their sign-in
// menu, and the home's achievements and leaderboard buttons.
#pragma once

#include "platform/ContentFile.h"

namespace qb {

class GameStateManager;
class Scene;

class ServicesSceneBuilder {
public:
    static constexpr const char* kFile = "services.json";

    /// Reads "services.json" first (a bad file throws ContentError before any object exists). Needs
    /// the home and the run built before it.
    static void Build(Scene& scene, GameStateManager& flow, const ContentPaths& content);
};

}  // namespace qb
