// The pick-up catalogue: the shipped coins come in two values, durations and reaches of 0 are refused by
// name, a row must name a coin, and floors may only name known coins and power-ups.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../support/ContentEdits.h"

namespace qb::test {
namespace {

// Feeds the content readers either the shipped JSON or a copy with one piece changed. A changed
// copy must be refused with an error that holds both the file's name and the path of the field.
// The text is parsed under a fixed file name, which is why the expected messages begin with it
// although nothing is read from that path.
std::string PickupsError(const std::string& text) {
    return ContentErrorOf([&] { PickupCatalogue::Read(ContentFile::Parse("content/pickups.json", text)); });
}

TEST(PickupContent, TheShippedCoinsComeInTwoValues) {
    const PickupCatalogue pickups =
        PickupCatalogue::Read(ContentFile::Load(kShippedContent, PickupCatalogue::kFile));
    // A set drops repeats, so this counts different values and not kinds of coin: amounts of 1, 5
    // and 5 would count as two.
    std::set<std::int32_t> amounts;
    for (const CoinKind& coin : pickups.coins) amounts.insert(coin.amount);
    EXPECT_GE(amounts.size(), 2u);
}

TEST(PickupContent, DurationsReachesAndCountsOfZeroAreRefusedByName) {
    const std::string shipped = ShippedText(PickupCatalogue::kFile);
    struct Case {
        std::string from, to, field;
    };
    const Case cases[] = {
        {"\"magnetDuration\": 8", "\"magnetDuration\": 0", "powerUps.magnetDuration"},
        {"\"jumpBoostDuration\": 6", "\"jumpBoostDuration\": 0", "powerUps.jumpBoostDuration"},
        {"\"shieldDuration\": 8", "\"shieldDuration\": 0", "powerUps.shieldDuration"},
        {"\"magnetRadius\": 6", "\"magnetRadius\": 0", "powerUps.magnetRadius"},
        {"\"amount\": 5", "\"amount\": 0", "coins[1].amount"},
        {"\"coin\": \"coin\", \"count\": 3", "\"coin\": \"gem\", \"count\": 3", "coinRows[0].coin"},
    };
    // Each case starts from the untouched shipped text, so one message can't come from an earlier
    // edit.
    for (const Case& c : cases) {
        const std::string error = PickupsError(Replace(shipped, c.from, c.to));
        EXPECT_NE(error.find("content/pickups.json: " + c.field), std::string::npos) << error;
    }
}

TEST(PickupContent, FloorsMayOnlyNameKnownCoinsAndPowerUps) {
    const std::string floors = ShippedText(FloorCatalogue::kFile);
    // Each pair swaps a known name for one that the spawnable names passed to the reader don't
    // hold.
    for (const auto& [from, to] : {std::pair{"\"name\": \"coinArc\"", "\"name\": \"treasure\""},
                                   std::pair{"\"name\": \"magnet\"", "\"name\": \"rocket\""}}) {
        const std::string error = ContentErrorOf([&] {
            FloorCatalogue::Read(ContentFile::Parse("content/floors.json", Replace(floors, from, to)),
                                 ShippedSpawnableNames());
        });
        // The message is matched in two pieces around the design's index, so floors can be added
        // or reordered without touching this test.
        EXPECT_NE(error.find("content/floors.json: designs["), std::string::npos) << error;
        EXPECT_NE(error.find("].name: no "), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace qb::test
