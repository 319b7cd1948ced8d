// What the floor pool puts in a typical run's way: an enemy within its first three floors and a
// power-up within its first ten, from the shipped weights of the base pool.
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

double ChanceWithin(int floorCount, ContentKind kind) {
    const FloorCatalogue floors = FloorCatalogue::Read(
        ContentFile::Load(kShippedContent, FloorCatalogue::kFile), ShippedSpawnableNames());
    return 1.0 - std::pow(1.0 - ChancePerFloor(floors, kind), floorCount);
}

TEST(FloorOffers, ATypicalRunMeetsAnEnemyWithinThreeFloorsAndAPowerUpWithinTen) {
    EXPECT_GE(ChanceWithin(3, ContentKind::Enemy), 0.9);
    EXPECT_GE(ChanceWithin(10, ContentKind::PowerUp), 0.9);
}

}  // namespace
}  // namespace qb::test
