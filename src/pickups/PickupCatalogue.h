// The run's pick-ups, read from "pickups.json": the coins with their values and looks, rows of coins,
// how coins bob, and the power-ups' durations, amounts, reach and name display time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pickups/PowerUpType.h"
#include "platform/ContentFile.h"

namespace qb {

/// The coin pictures the pick-up art can draw.
enum class CoinLook { Gold, Rose };

struct CoinKind {
    std::string name;
    CoinLook look = CoinLook::Gold;
    /// Coins credited when it is collected.
    std::int32_t amount = 1;
};

/// Several coins of one kind placed by one spawn point: a row that rises in the middle, an arc.
struct CoinRow {
    std::string name;
    std::string coin;
    std::int32_t count = 1;
    /// World units between neighbours, and how much higher the middle one sits than the ends.
    float spacing = 1.0f;
    float rise = 0.0f;
};

struct PowerUpTuning {
    /// Seconds the power-up's name stays up.
    std::int32_t infoShowTime = 2;
    /// Radius of a pick-up's trigger, in world units.
    float hitRadius = 0.9f;
    float magnetDuration = 8.0f;
    /// How far from the runner the magnet pulls coins, in world units.
    float magnetRadius = 7.0f;
    float jumpBoostAmount = 300.0f;
    float jumpBoostDuration = 6.0f;
    float shieldDuration = 8.0f;
};

/// The file is {"coins": [{"name", "look": "gold"|"rose", "amount"}], "coinRows": [{"name", "coin",
/// "count", "spacing", "rise"}], "bob": {"movementRate", "movementLength"}, "powerUps": {...}}.
class PickupCatalogue {
public:
    static constexpr const char* kFile = "pickups.json";
    std::vector<CoinKind> coins;
    std::vector<CoinRow> coinRows;
    /// A coin's bob: its height (also the seconds from one bob to the next) and its seconds of movement.
    float bobRate = 0.35f;
    float bobLength = 0.3f;
    PowerUpTuning powerUps;

    /// Reads and checks the file: names distinct across coins and rows, looks known, amounts, counts,
    /// sizes and durations above 0, every row naming a coin. Throws ContentError naming the file and
    /// the field.
    static PickupCatalogue Read(const ContentFile& file);

    const CoinKind* FindCoin(std::string_view name) const;
    const CoinRow* FindRow(std::string_view name) const;
    /// What floors may name as coins: every coin and every row.
    std::vector<std::string> CoinNames() const;
    /// What floors may name as power-ups (kPowerUpNames).
    static std::vector<std::string> PowerUpNames();
};

}  // namespace qb
