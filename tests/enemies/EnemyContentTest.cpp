// The enemy catalogue: the shipped kinds load and cover the four ways of moving and both ways of
// shooting, values the movement and the shooting divide by or move at are refused by name, as are
// warnings too short to see or longer than a leg, and floors may only name known enemies.
#include <gtest/gtest.h>

#include <string>

#include "../support/ContentEdits.h"

namespace qb::test {
namespace {

// Each call reads the shipped file anew and returns the catalogue by value, so the tests share no
// state.
EnemyCatalogue Enemies() {
    return EnemyCatalogue::Read(ContentFile::Load(kShippedContent, EnemyCatalogue::kFile));
}

TEST(EnemyContent, TheShippedKindsCoverAWalkerAFlyerAndBothOscillators) {
    const EnemyCatalogue catalogue = Enemies();
    // The flags gather over all kinds, so neither the order of the file nor further kinds matter;
    // it is enough that one kind meets each condition.
    bool walker = false, flyer = false, swings = false, bobs = false;
    for (const EnemyKind& kind : catalogue.kinds) {
        const EnemyMotion& m = kind.motion;
        const bool horizontal = m.axis == EnemyMotion::Axis::Horizontal;
        // Walker and flyer move by the same rule, horizontal without oscillating, so only the look
        // tells them apart.
        walker |= horizontal && !m.oscillates && kind.look == EnemyLook::Beetle;
        flyer |= horizontal && !m.oscillates && kind.look == EnemyLook::Bee;
        swings |= horizontal && m.oscillates;
        bobs |= !horizontal && m.oscillates;
    }
    EXPECT_TRUE(walker && flyer && swings && bobs);
    EXPECT_EQ(catalogue.Find("beetle")->deathInfoText, "Boop!");
}

TEST(EnemyContent, OneShippedKindFiresSingleShotsAndOneBursts) {
    const EnemyCatalogue catalogue = Enemies();
    bool single = false, bursts = false;
    for (const EnemyKind& kind : catalogue.kinds) {
        // Shooting is optional, and a kind without it must be skipped before the settings are read
        // through it.
        if (!kind.shooting) continue;
        EXPECT_GT(kind.shooting->windUp, 0.0f) << kind.name << " fires without a tell";
        single |= kind.shooting->burstAmount == 1;
        bursts |= kind.shooting->burstAmount >= 2;
    }
    EXPECT_TRUE(single && bursts);
}

TEST(EnemyContent, SpeedsLengthsDurationsAndWarningsOutOfRangeAreRefusedByName) {
    const std::string shipped = ShippedText(EnemyCatalogue::kFile);
    struct Case {
        std::string from, to, field;
    };
    // Each row changes one value of the shipped text, and its path holds the enemy's position in
    // that file, so reordering the enemies or retuning a quoted value means updating the rows.
    // Some rows sit on a limit: the wind-up of 2.4 equals the same enemy's fire rate and is
    // already refused, and so is a burst of 1. For a leg of 4.0 a warning of 0.2 is too short and
    // one of 4.5 outlasts the leg.
    const Case cases[] = {
        {"\"speed\": 2.5", "\"speed\": 0", "enemies[0].movement.speed"},
        {"\"length\": 6.0", "\"length\": 0", "enemies[2].movement.length"},
        {"\"duration\": 1.6", "\"duration\": 0", "enemies[3].movement.duration"},
        {"\"look\": \"bee\"", "\"look\": \"dragon\"", "enemies[1].look"},
        {"\"fireRate\": 2.4", "\"fireRate\": 0", "enemies[5].shooting.fireRate"},
        {"\"windUp\": 0.6", "\"windUp\": 2.4", "enemies[5].shooting.windUp"},
        {"\"shot\": \"bubble\"", "\"shot\": \"rock\"", "enemies[5].shooting.shot"},
        {"\"burst\": 2", "\"burst\": 1", "enemies[6].shooting.burst"},
        {"\"duration\": 4.0, \"warning\": 0.5", "\"duration\": 4.0, \"warning\": 0.2",
         "enemies[2].movement.warning"},
        {"\"duration\": 4.0, \"warning\": 0.5", "\"duration\": 4.0, \"warning\": 4.5",
         "enemies[2].movement.warning"},
        {"\"hitSize\": [2.4, 1.7]", "\"hitSize\": [2.4, -1]", "enemies[0].hitSize[1]"},
    };
    for (const Case& c : cases) {
        const std::string error = ContentErrorOf([&] {
            // The edited text is parsed from memory under the shipped file's name, so the message
            // can be matched on file and field while the file on disk stays as it is.
            EnemyCatalogue::Read(ContentFile::Parse("content/enemies.json", Replace(shipped, c.from, c.to)));
        });
        EXPECT_NE(error.find("content/enemies.json: " + c.field), std::string::npos) << error;
    }
}

TEST(EnemyContent, FloorsMayOnlyNameKnownEnemies) {
    // The known names come from the unedited content, so the renamed spawn is the one thing that
    // does not match.
    const SpawnableNames names = ShippedSpawnableNames();
    const std::string floors =
        Replace(ShippedText(FloorCatalogue::kFile), "\"name\": \"bee\"", "\"name\": \"dragon\"");
    const std::string error = ContentErrorOf(
        [&] { FloorCatalogue::Read(ContentFile::Parse("content/floors.json", floors), names); });
    // The path leads down to the single entry in its design, spawn point and contents list, and
    // the message repeats the unknown name, so an author can find it in a long file.
    EXPECT_NE(error.find("content/floors.json: designs[4].spawnPoints[0].contents[0].name: no enemy is named "
                         "\"dragon\""),
              std::string::npos)
        << error;
}

}  // namespace
}  // namespace qb::test
