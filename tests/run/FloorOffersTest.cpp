// What the floors put in a run's way: every design but the first floor offers enemies, coins and
// power-ups, and the base pool's weights bring a typical run an enemy within its first three floors
// and a power-up within its first ten.
#include <gtest/gtest.h>

#include <cmath>

#include "../support/ContentEdits.h"

namespace qb::test {
namespace {

/// The chance that a floor drawn from the base pool carries at least one content of the kind.
double ChancePerFloor(const FloorCatalogue& floors, ContentKind kind) {
    double weighted = 0.0, total = 0.0;
    for (const PoolEntryDesign& entry : floors.pool) {
        double none = 1.0;
        for (const SpawnPointDesign& point : floors.Find(entry.floor)->spawnPoints) {
            double all = 0.0, offered = 0.0;
            for (const ContentChoice& choice : point.contents) {
                all += choice.weight;
                if (choice.kind == kind) offered += choice.weight;
            }
            none *= 1.0 - offered / all;
        }
        weighted += entry.weight * (1.0 - none);
        total += entry.weight;
    }
    return weighted / total;
}

FloorCatalogue ShippedFloors() {
    return FloorCatalogue::Read(ContentFile::Load(kShippedContent, FloorCatalogue::kFile),
                                ShippedSpawnableNames());
}

double ChanceWithin(int floorCount, ContentKind kind) {
    return 1.0 - std::pow(1.0 - ChancePerFloor(ShippedFloors(), kind), floorCount);
}

TEST(FloorOffers, EveryDesignButTheFirstFloorOffersEnemiesCoinsAndPowerUps) {
    const FloorCatalogue floors = ShippedFloors();
    for (const FloorDesign& design : floors.designs) {
        if (design.name == floors.initialFloor) continue;
        // The kinds from "enemy" on: enemies, coins and power-ups.
        for (const auto& [kind, name] : kKindNames) {
            if (kind < ContentKind::Enemy) continue;
            bool offered = false;
            for (const SpawnPointDesign& point : design.spawnPoints) {
                for (const ContentChoice& choice : point.contents)
                    offered |= choice.kind == kind && choice.weight > 0;
            }
            EXPECT_TRUE(offered) << design.name << " offers no " << name;
        }
    }
}

TEST(FloorOffers, ATypicalRunMeetsAnEnemyWithinThreeFloorsAndAPowerUpWithinTen) {
    EXPECT_GE(ChanceWithin(3, ContentKind::Enemy), 0.9);
    EXPECT_GE(ChanceWithin(10, ContentKind::PowerUp), 0.9);
}

}  // namespace
}  // namespace qb::test
