// The physics layers and object tags of a run: what the runner's probes look for and what contacts filter by.
#pragma once

#include <string_view>

#include "platform/PhysicsSystem.h"

namespace qb::RunLayers {

/// Solid platforms the runner lands on (the landing areas and the moving platforms). Layer 8 is the
/// pets' own.
inline constexpr int kGround = 10;
/// The tower's side walls.
inline constexpr int kWall = 11;
/// The runner while it rises through a ledge: the ledges let it pass from below.
inline constexpr int kRunnerPassing = 12;

inline constexpr LayerMask kGroundMask = LayerBit(kGround);
inline constexpr LayerMask kWallMask = LayerBit(kWall);

/// A floor's landing trigger; re-tagged kUntagged once the runner has counted it.
inline constexpr std::string_view kGroundTag = "Ground";
inline constexpr std::string_view kUntagged = "Untagged";
/// The rising death line.
inline constexpr std::string_view kDeathTag = "Death";
/// Anything on a floor that hurts.
inline constexpr std::string_view kHazardsTag = "Hazards";
/// The runner (and the pets at home).
inline constexpr std::string_view kCharactersTag = "Characters";
/// The tower's side walls, which stop projectiles.
inline constexpr std::string_view kWallTag = "Wall";
/// The ends of a floor's walkable stretches, where patrolling enemies turn.
inline constexpr std::string_view kBoundTag = "Bound";
/// Every enemy.
inline constexpr std::string_view kEnemiesTag = "Enemies";
/// The runner's projectiles, which knock enemies out.
inline constexpr std::string_view kPlayerProjectileTag = "PlayerProjectile";
/// Coins lying on the floors.
inline constexpr std::string_view kCoinsTag = "Coins";
/// The coin magnet's pull area round the runner.
inline constexpr std::string_view kMagnetTag = "Magnet";

}  // namespace qb::RunLayers

namespace qb::RunDrawLayers {

/// Sorting layers of the run's sprites, back to front; the runner draws on layer 0.
inline constexpr int kSky = -40;
inline constexpr int kFar = -30;
inline constexpr int kNear = -20;
inline constexpr int kScenery = -10;
inline constexpr int kTower = -5;
inline constexpr int kHazards = -4;
inline constexpr int kEnemies = -3;
inline constexpr int kPickups = -2;
/// The best run's ghost, just behind the runner.
inline constexpr int kGhost = -1;
/// The runner, over everything on the floors and over the popups of what it wins.
inline constexpr int kRunner = 0;
inline constexpr int kGoo = 10;

}  // namespace qb::RunDrawLayers
