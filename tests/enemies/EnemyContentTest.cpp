// The enemy catalogue: the shipped kinds load and cover the four ways of moving, values the movement
// divides by or moves at are refused by name, and floors may only name known enemies.
#include <gtest/gtest.h>

#include <string>

#include "../support/ContentEdits.h"

namespace qb::test {
namespace {

EnemyCatalogue Enemies() {
    return EnemyCatalogue::Read(ContentFile::Load(kShippedContent, EnemyCatalogue::kFile));
}

TEST(EnemyContent, TheShippedKindsCoverAWalkerAFlyerAndBothOscillators) {
    const EnemyCatalogue catalogue = Enemies();
    bool walker = false, flyer = false, swings = false, bobs = false;
    for (const EnemyKind& kind : catalogue.kinds) {
        const EnemyMotion& m = kind.motion;
        const bool horizontal = m.axis == EnemyMotion::Axis::Horizontal;
        walker |= horizontal && !m.oscillates && kind.look == EnemyLook::Beetle;
        flyer |= horizontal && !m.oscillates && kind.look == EnemyLook::Bee;
        swings |= horizontal && m.oscillates;
        bobs |= !horizontal && m.oscillates;
    }
    EXPECT_TRUE(walker && flyer && swings && bobs);
    EXPECT_EQ(catalogue.Find("beetle")->deathInfoText, "Boop!");
}

TEST(EnemyContent, SpeedsLengthsAndDurationsOfZeroAreRefusedByName) {
    const std::string shipped = ShippedText(EnemyCatalogue::kFile);
    struct Case {
        std::string from, to, field;
    };
    const Case cases[] = {
        {"\"speed\": 2.5", "\"speed\": 0", "enemies[0].movement.speed"},
        {"\"length\": 6.0", "\"length\": 0", "enemies[2].movement.length"},
        {"\"duration\": 1.6", "\"duration\": 0", "enemies[3].movement.duration"},
        {"\"look\": \"bee\"", "\"look\": \"wasp\"", "enemies[1].look"},
        {"\"hitSize\": [2.4, 1.7]", "\"hitSize\": [2.4, -1]", "enemies[0].hitSize[1]"},
    };
    for (const Case& c : cases) {
        const std::string error = ContentErrorOf([&] {
            EnemyCatalogue::Read(ContentFile::Parse("content/enemies.json", Replace(shipped, c.from, c.to)));
        });
        EXPECT_NE(error.find("content/enemies.json: " + c.field), std::string::npos) << error;
    }
}

TEST(EnemyContent, FloorsMayOnlyNameKnownEnemies) {
    const SpawnableNames names = ShippedSpawnableNames();
    const std::string floors =
        Replace(ShippedText(FloorCatalogue::kFile), "\"name\": \"beetle\"", "\"name\": \"dragon\"");
    const std::string error = ContentErrorOf(
        [&] { FloorCatalogue::Read(ContentFile::Parse("content/floors.json", floors), names); });
    EXPECT_NE(error.find("content/floors.json: designs[1].spawnPoints[0].contents[0].name: no enemy is named "
                         "\"dragon\""),
              std::string::npos)
        << error;
}

}  // namespace
}  // namespace qb::test
