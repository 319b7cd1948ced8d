// The floor designs of the tower, read from "floors.json": each floor's height, platforms and spawn
// points with their weighted contents, the initial floor, the base pool and the floor sets.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ContentFile.h"
#include "platform/Vec2.h"

namespace qb {

/// What a spawn point may place. Enemies, coins and power-ups are named kinds of their own
/// catalogues; the hazards and the moving platform are the run's own.
enum class ContentKind { None, Spikes, Saw, SeedPod, MovingPlatform, Enemy, Coin, PowerUp };

/// The names floors give the kinds of content.
inline constexpr std::array<std::pair<ContentKind, std::string_view>, 8> kKindNames{{
    {ContentKind::None, "none"},
    {ContentKind::Spikes, "spikes"},
    {ContentKind::Saw, "saw"},
    {ContentKind::SeedPod, "seedPod"},
    {ContentKind::MovingPlatform, "movingPlatform"},
    {ContentKind::Enemy, "enemy"},
    {ContentKind::Coin, "coin"},
    {ContentKind::PowerUp, "powerUp"},
}};

/// The named kinds the other catalogues offer, which a floor's contents may name.
struct SpawnableNames {
    std::vector<std::string> enemies;
    std::vector<std::string> coins;
    std::vector<std::string> powerUps;
};

/// A ledge across part of the floor, in the floor's own units: x of its centre, y of its top above
/// the floor's bottom edge.
struct PlatformDesign {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    /// Carries the floor's "Ground" trigger: standing on it counts the floor.
    bool landing = false;
};

struct ContentChoice {
    ContentKind kind = ContentKind::None;
    /// The enemy, coin or power-up kind; empty for the other contents.
    std::string name;
    std::int32_t weight = 1;
};

struct SpawnPointDesign {
    /// In the floor's own units, from the middle of its bottom edge.
    Vec2 position;
    bool flipX = false;
    bool flipY = false;
    float angle = 0.0f;
    std::vector<ContentChoice> contents;
};

struct FloorDesign {
    std::string name;
    /// The drawn height of the floor's walls.
    float height = 0.0f;
    /// When positive, the height the tower rises by instead.
    float customHeight = 0.0f;
    std::vector<PlatformDesign> platforms;
    std::vector<SpawnPointDesign> spawnPoints;
};

struct PoolEntryDesign {
    std::string floor;
    std::int32_t weight = 1;
};

struct FloorSetDesign {
    std::int32_t requireScoreToSpawn = 0;
    std::vector<PoolEntryDesign> floors;
};

class FloorCatalogue {
public:
    static constexpr const char* kFile = "floors.json";

    std::vector<FloorDesign> designs;
    std::string initialFloor;
    /// Stacked in order above the initial floor before the pool's draws begin: a gentle start.
    std::vector<std::string> warmUpFloors;
    std::vector<PoolEntryDesign> pool;
    std::vector<FloorSetDesign> floorSets;

    /// Reads and checks the file: names known and distinct, heights and widths above 0, weights above
    /// 0, a base pool that is not empty, every spawn point with at least one content, every enemy,
    /// coin and power-up content with a "name" among `names`, and every floor of the pool and the sets
    /// with a landing platform (without one the tower would stop growing), and every warm-up floor
    /// with a landing and nothing that hurts (no hazard, no enemy). Throws ContentError naming the file
    /// and the field.
    static FloorCatalogue Read(const ContentFile& file, const SpawnableNames& names);

    /// The design of that name; nullptr when there is none.
    const FloorDesign* Find(std::string_view name) const;
};

}  // namespace qb
