// What the floors put in a run's way: every design but the start and the warm-up floors offers
// something that hurts (an enemy or a hazard), coins and power-ups, the base pool's weights bring a
// typical run a threat within its first three floors and a power-up within its first ten, and no
// platform can be spikes from end to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../support/ContentEdits.h"

namespace qb::test {
namespace {

bool Hurts(ContentKind kind) {
    return kind == ContentKind::Enemy || kind == ContentKind::Spikes || kind == ContentKind::Saw ||
           kind == ContentKind::SeedPod;
}

/// The chance that a floor drawn from the base pool carries at least one content the test accepts.
template <class Accepts>
double ChancePerFloor(const FloorCatalogue& floors, Accepts accepts) {
    double weighted = 0.0, total = 0.0;
    for (const PoolEntryDesign& entry : floors.pool) {
        double none = 1.0;
        for (const SpawnPointDesign& point : floors.Find(entry.floor)->spawnPoints) {
            double all = 0.0, offered = 0.0;
            for (const ContentChoice& choice : point.contents) {
                all += choice.weight;
                if (accepts(choice.kind)) offered += choice.weight;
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

template <class Accepts>
double ChanceWithin(int floorCount, Accepts accepts) {
    return 1.0 - std::pow(1.0 - ChancePerFloor(ShippedFloors(), accepts), floorCount);
}

TEST(FloorOffers, EveryDesignButTheStartAndTheWarmUpsOffersThreatsCoinsAndPowerUps) {
    const FloorCatalogue floors = ShippedFloors();
    const auto& warmUps = floors.warmUpFloors;
    struct Offer {
        const char* what;
        bool (*accepts)(ContentKind);
    };
    const Offer offers[] = {{"threat", Hurts},
                            {"coin", [](ContentKind kind) { return kind == ContentKind::Coin; }},
                            {"power-up", [](ContentKind kind) { return kind == ContentKind::PowerUp; }}};
    for (const FloorDesign& design : floors.designs) {
        if (design.name == floors.initialFloor ||
            std::find(warmUps.begin(), warmUps.end(), design.name) != warmUps.end())
            continue;
        for (const Offer& offer : offers) {
            bool offered = false;
            for (const SpawnPointDesign& point : design.spawnPoints) {
                for (const ContentChoice& choice : point.contents)
                    offered |= offer.accepts(choice.kind) && choice.weight > 0;
            }
            EXPECT_TRUE(offered) << design.name << " offers no " << offer.what;
        }
    }
}

TEST(FloorOffers, ATypicalRunMeetsAThreatWithinThreeFloorsAndAPowerUpWithinTen) {
    EXPECT_GE(ChanceWithin(3, Hurts), 0.9);
    EXPECT_GE(ChanceWithin(10, [](ContentKind kind) { return kind == ContentKind::PowerUp; }), 0.9);
}

TEST(FloorOffers, EveryPlatformKeepsRoomToLandWhateverSpikesItDraws) {
    // The spikes' hurting width, and the room a landing runner needs beside them.
    constexpr float kSpikesWidth = 2.6f;
    constexpr float kRoomToLand = 4.0f;
    const FloorCatalogue floors = FloorCatalogue::Read(
        ContentFile::Load(kShippedContent, FloorCatalogue::kFile), ShippedSpawnableNames());
    for (const FloorDesign& design : floors.designs) {
        for (const PlatformDesign& platform : design.platforms) {
            float covered = 0.0f;
            for (const SpawnPointDesign& point : design.spawnPoints) {
                const bool onIt = std::fabs(point.position.y - platform.y) < 0.5f &&
                                  std::fabs(point.position.x - platform.x) <= platform.width * 0.5f;
                const bool spikes =
                    std::any_of(point.contents.begin(), point.contents.end(),
                                [](const ContentChoice& c) { return c.kind == ContentKind::Spikes; });
                if (onIt && spikes) covered += kSpikesWidth;
            }
            EXPECT_LE(covered, platform.width - kRoomToLand)
                << design.name << ": the platform at x " << platform.x << " can be spikes from end to end";
        }
    }
}

}  // namespace
}  // namespace qb::test
