// Gadgets: the shield's orbit, a shield with no runner staying put, a player projectile whose random
// look has nothing to pick from, and pets bringing their gadgets to runs only.
#include <gtest/gtest.h>

#include "../run/RunFixture.h"
#include "../support/ContentEdits.h"
#include "pets/PetCatalogue.h"
#include "pickups/GadgetCatalogue.h"
#include "enemies/PlayerProjectile.h"
#include "pickups/CharacterGadget.h"
#include "pickups/GadgetShield.h"
#include "run/RunLayers.h"

namespace qb::test {
namespace {

// Orbit is a pure calculation, so each case passes in the whole state: position, centre, radius,
// degrees per second and elapsed seconds. In the third case 200 degrees a second for 0.45 seconds
// makes 90 degrees, so (3, 0) goes out to (5, 0) and round to (0, 5). In the last, the position
// equals the centre; a result of NaN would fail the comparison.
TEST(GadgetShieldOrbit, TakesTheRadiusAlongItsDirectionThenCirclesCounterClockwise) {
    struct Case {
        Vec2 position;
        float seconds;
        Vec2 expected;
    };
    const Case cases[] = {
        {{3.0f, 0.0f}, 0.0f, {5.0f, 0.0f}},   // three units right moves out to five
        {{8.0f, 0.0f}, 0.0f, {5.0f, 0.0f}},   // and from further in
        {{3.0f, 0.0f}, 0.45f, {0.0f, 5.0f}},  // a quarter turn at 200 degrees a second
        {{0.0f, 0.0f}, 0.5f, {0.0f, 0.0f}},   // on the runner it stays: no direction to go
    };
    for (const Case& c : cases) {
        const Vec2 at = GadgetShield::Orbit(c.position, {0.0f, 0.0f}, 5.0f, 200.0f, c.seconds);
        EXPECT_NEAR(at.x, c.expected.x, 1e-4f) << c.position.x << " " << c.seconds;
        EXPECT_NEAR(at.y, c.expected.y, 1e-4f) << c.position.x << " " << c.seconds;
    }
}

// Each case spoils one value in the text of the shipped file and expects the error to name the
// file and the path of that field. The searched strings are exact, so changing these values in the
// content means changing them here too.
TEST(GadgetContent, BadValuesAndUnknownGadgetsOfPetsAreRefusedByName) {
    const std::string gadgets = ShippedText(GadgetCatalogue::kFile);
    struct Case {
        std::string from, to, field;
    };
    const Case cases[] = {
        {"\"orbitDistance\": 3.4", "\"orbitDistance\": 0", "gadgets[0].orbitDistance"},
        {"\"kind\": \"shooter\"", "\"kind\": \"laser\"", "gadgets[1].kind"},
        {"\"cooldown\": 2.5", "\"cooldown\": -1", "gadgets[1].cooldown"},
    };
    for (const Case& c : cases) {
        const std::string error = ContentErrorOf([&] {
            GadgetCatalogue::Read(ContentFile::Parse("content/gadgets.json", Replace(gadgets, c.from, c.to)));
        });
        EXPECT_NE(error.find("content/gadgets.json: " + c.field), std::string::npos) << error;
    }

    // Pets refer to gadgets by name, so their check needs the names read from the gadget catalogue
    // first.
    const std::vector<std::string> known =
        GadgetCatalogue::Read(ContentFile::Load(kShippedContent, GadgetCatalogue::kFile)).Names();
    const std::string pets = Replace(ShippedText("pets.json"), "[\"leafShield\"]", "[\"jetpack\"]");
    const std::string error =
        ContentErrorOf([&] { PetCatalogue::CheckGadgets(ContentFile::Parse("content/pets.json", pets), known); });
    EXPECT_NE(error.find("content/pets.json: pets[3].gadgets[0]: no gadget is named \"jetpack\""), std::string::npos)
        << error;
}

// Swaps the base fixture's pet for one that owns a gadget: Pip is marked as present and active,
// and both keys of the former pet are deleted.
struct Gadgets : RunFixture {
    static constexpr const char* kShieldPet = "Pip";

    Gadgets() {
        SetPresenceFlag(store, kShieldPet);
        SetPresenceFlag(store, SaveKeys::PetKey(kShieldPet, SaveKeys::kActiveSuffix));
        store.DeleteKey(kPet);
        store.DeleteKey(SaveKeys::PetKey(kPet, SaveKeys::kActiveSuffix));
        // The relaunch comes after the store edits, so that the game starts from the new pet.
        Close();
        Launch();
    }
    // Searches by tag, so it returns every object tagged as a player projectile, whatever its
    // name.
    std::vector<GameObject*> Shields() const {
        return scene->FindAllWithTag(RunLayers::kPlayerProjectileTag);
    }
};

TEST_F(Gadgets, APetBringsItsGadgetToARunAndNotToTheHome) {
    Seconds(1.0f);
    EXPECT_TRUE(Shields().empty()) << "a gadget at home";
    StartRun();
    ASSERT_EQ(Shields().size(), 1u);
    EXPECT_EQ(Shields().front()->name(), "leafShield");
    // It keeps to its orbit round the runner's middle as the runner goes.
    Seconds(1.0f);
    // The orbit's centre is the collider's offset taken into world space, not the runner's own
    // position. The 3.4 below is the orbitDistance of the first shipped gadget.
    const Vec2 middle =
        runner()->transform().TransformPoint(runner()->GetComponent<BoxCollider2D>()->offset());
    EXPECT_NEAR(Vec2::Distance(Shields().front()->transform().position(), middle), 3.4f, 0.05f);
}

TEST_F(Gadgets, AShieldWithNoRunnerStaysWhereItIs) {
    StartRun();
    GameObject& shield = *Shields().front();
    // Emptying the list first keeps the shield out of the runner's removal; otherwise it would go
    // along, as the next test shows.
    runner()->GetComponent<CharacterGadget>()->activeGadget.clear();  // kept past its runner
    area().RemoveCurrentChar();
    Frames(1);
    ASSERT_EQ(runner(), nullptr);
    const Vec2 before = shield.transform().position();
    Seconds(0.5f);
    EXPECT_EQ(shield.transform().position(), before);
}

TEST_F(Gadgets, ARunnerLeavingWithoutAGameOverTakesItsGadgetsAlong) {
    StartRun();
    // Makes sure there is a shield to lose, or the final check would pass without proving
    // anything.
    ASSERT_EQ(Shields().size(), 1u);
    area().RemoveCurrentChar();
    Frames(1);
    EXPECT_TRUE(Shields().empty());
}

TEST_F(Gadgets, ARandomLookFromAnEmptyListKeepsTheTemplatesSprite) {
    GameObject& shot = scene->CreateObject("shot");
    const SpriteId own{7};
    shot.AddComponent<SpriteRenderer>(own);
    auto& projectile = shot.AddComponent<PlayerProjectile>();
    // The random look is switched on while the list of sprites is left empty, so the renderer must
    // still hold sprite 7 after the frame.
    projectile.useRandomSprite = true;
    Frames(1);
    EXPECT_EQ(shot.GetComponent<SpriteRenderer>()->sprite, own);
    EXPECT_FALSE(shot.IsDestroyed()) << "a lifetime of 0 lives on";
}

}  // namespace
}  // namespace qb::test
