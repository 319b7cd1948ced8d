// The home's walkable area on the reference layout: dropped treats land on its floor, and the pets and
// the poops they leave stay clear of the home's controls.
#include <gtest/gtest.h>

#include <algorithm>

#include "HomeLifeFixture.h"
#include "home/HomeTuning.h"
#include "home/PoopTemplate.h"
#include "platform/UiRect.h"
#include "platform/UiSystem.h"

namespace qb::test {
namespace {

constexpr const char* kPets[] = {"Quillby", "Bun", "Kitty", "Pip", "Foxy", "Mochi"};

struct HomeAreaTest : HomeLifeFixture {
    const HomeTuning::Area area =
        HomeTuning::Read(ContentFile::Load(ContentPaths{QB_CONTENT_DIR}, HomeTuning::kFile)).area;

    /// The world height of the top of the home's bottom row of buttons.
    float ButtonRowTop() {
        const ScreenRect shop = UiRect::PlacementOf(flow().shopButton->gameObject()).Screen();
        return scene().mainCamera()->ScreenToWorld(shop.position).y;
    }
};

TEST_F(HomeAreaTest, ATreatDroppedAnywhereLandsOnTheFloorOfTheArea) {
    EnterHome({"Quillby"});
    PlacePet("Quillby", {0.0f, -2.2f});
    const Vec2 taps[] = {
        {540.0f, 1000.0f},   // high on the wall
        {540.0f, 1600.0f},   // just above the buttons, below the area
        {10.0f, 1400.0f},    // at the left edge of the screen
        {1070.0f, 1400.0f},  // at the right edge
    };
    for (const Vec2 tap : taps) {
        SCOPED_TRACE(std::to_string(tap.x) + ", " + std::to_string(tap.y));
        OpenFeedingWith({{"Carrot", 1}});
        services().input.FingerDown(0, tap);
        Frames(1);
        services().input.FingerUp(0, tap);
        const std::vector<GameObject*> food = scene().FindAllWithTag("Food");
        ASSERT_EQ(food.size(), 1u);
        const Vec2 at = food[0]->transform().position();
        EXPECT_GE(at.x, area.left);
        EXPECT_LE(at.x, area.right);
        EXPECT_GE(at.y, area.bottom);
        EXPECT_LE(at.y, area.floorTop);
        // The pet eats it without leaving the area.
        ASSERT_TRUE(FramesUntil([&] { return scene().FindAllWithTag("Food").empty(); }, 30 * 8));
        EXPECT_LE(Pet("Quillby")->transform().position().y, area.floorTop);
        Press("feedMenuCloseButton");
        Hold("Quillby");
    }
}

TEST_F(HomeAreaTest, PetsAndTheirPoopsStayAboveTheButtonRow) {
    EnterHome({kPets[0], kPets[1], kPets[2], kPets[3], kPets[4], kPets[5]});
    for (const char* pet : kPets) {
        const float y = Pet(pet)->transform().position().y;
        EXPECT_GE(y, area.bottom) << pet << " placed below the area";
        EXPECT_LE(y, area.floorTop) << pet << " placed on the wall";
    }
    // Each pet walks down into the bottom border and is sent back.
    float lowest = 0.0f;
    for (const char* pet : kPets) {
        PlacePet(pet, {0.0f, area.bottom + 0.3f});
        AI(pet).moveTargetPos = {0.0f, area.bottom - 5.0f};
        AI(pet).wanderSpeed = AI(pet).favFoodMoveSpeed;
    }
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        for (const char* pet : kPets) lowest = std::min(lowest, Pet(pet)->transform().position().y);
    }
    const PoopTemplateDef poop;
    const float lowestPoopTap = lowest - PoopManager::kDropBelowPet + poop.tapOffset.y - poop.tapRadius;
    EXPECT_GT(lowestPoopTap, ButtonRowTop()) << "a poop could lie under the buttons";
}

TEST_F(HomeAreaTest, NoHomeControlLiesWherePetsWalkOrPoopsLie) {
    EnterHome({"Quillby"});
    // Where a poop can be tapped: under any spot of the walkable floor, its tap circle included.
    const PoopTemplateDef poop;
    const float drop = -PoopManager::kDropBelowPet + poop.tapOffset.y;
    const Camera& camera = *scene().mainCamera();
    const Vec2 topLeft = camera.WorldToScreen({area.left - poop.tapRadius, area.floorTop});
    const Vec2 bottomRight =
        camera.WorldToScreen({area.right + poop.tapRadius, area.bottom + drop - poop.tapRadius});
    const ScreenRect floor{topLeft, bottomRight - topLeft};
    for (const bool rowAway : {false, true}) {
        if (rowAway) {
            Press("lowerUiToggle");
            Frames(30);
        }
        for (const ControlInfo& info : session->ui().ShownControls()) {
            const ScreenRect rect = UiRect::PlacementOf(session->ui().FindControl(info.name)->gameObject()).Screen();
            const bool overlaps = rect.position.x < floor.max().x && floor.position.x < rect.max().x &&
                                  rect.position.y < floor.max().y && floor.position.y < rect.max().y;
            EXPECT_FALSE(overlaps) << info.name << (rowAway ? " with the row away" : "") << " lies over the floor";
        }
    }
}

}  // namespace
}  // namespace qb::test
