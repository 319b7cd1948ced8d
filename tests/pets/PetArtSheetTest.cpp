// A contact sheet of every pet for looking at the art: run with --gtest_also_run_disabled_tests and open
// the PNG it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/art/SceneryArt.h"
#include "pets/PetArt.h"
#include "pets/PetCatalogue.h"
#include "pets/PetVisualBuilder.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Palette.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "platform/WorldDrawer.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/PngFile.h"

namespace qb {
namespace {

// Renders the pets into PNG files in the temporary directory for a person to look at; the tests
// fail only when loading, setting up the drawing target or saving goes wrong. The first test
// paints still parts and portraits straight from the art code and arranges them on canvases. The
// second builds whole pets in a scene, lets their animation run and takes pictures through the
// world drawer. The file names are fixed, so a later run writes to the same files.
constexpr int kPortraitSide = 300;
constexpr int kIconSide = 150;
constexpr int kGap = 12;

/// Paints the part with its dirt over it, both in the same canvas.
PixelImage Dirty(const PetAppearance& look, PetPart part, PetPart dirt) {
    PixelImage image = PetArt::Paint(look, part);
    image.DrawOver(PetArt::Paint(look, dirt), 0, 0);
    return image;
}

TEST(PetArtSheet, DISABLED_WritesAContactSheetOfEveryPet) {
    std::string error;
    const auto catalogue = PetCatalogue::Load({QB_CONTENT_DIR}, error);
    ASSERT_TRUE(catalogue) << error;

    // All pictures are painted first and kept by row, because the size of the sheet is known only
    // when the last one is done.
    std::vector<std::vector<PixelImage>> rows;
    for (const PetKind& kind : catalogue->kinds()) {
        const PetAppearance& look = kind.appearance;
        std::vector<PixelImage> row{PetArt::Portrait(look, kPortraitSide), PetArt::HeadIcon(look, kIconSide),
                                    Dirty(look, PetPart::Head, PetPart::DirtHead),
                                    Dirty(look, PetPart::Body, PetPart::DirtBody)};
        for (const PetPart part : {PetPart::Tail, PetPart::LegFront, PetPart::LegBack, PetPart::LegFrontFar,
                                   PetPart::LegBackFar, PetPart::Shadow, PetPart::Highlight}) {
            row.push_back(PetArt::Paint(look, part));
        }
        rows.push_back(std::move(row));
    }
    // The height starts with the top gap, and each row adds its tallest picture and one gap. A row
    // starts with a gap and adds one after each picture, so pictures 300 and 150 wide take 12 +
    // 312 + 162 = 486. The widest row sets the width.
    int width = 0, height = kGap;
    for (const auto& row : rows) {
        int rowWidth = kGap, rowHeight = 0;
        for (const PixelImage& image : row) {
            rowWidth += image.width() + kGap;
            rowHeight = std::max(rowHeight, image.height());
        }
        width = std::max(width, rowWidth);
        height += rowHeight + kGap;
    }
    PixelImage sheet(width, height);
    sheet.Fill(Palette::kCream);
    int y = kGap;
    for (const auto& row : rows) {
        // Steps through the rows with the same gaps as the measuring loop above; the two must
        // change together, or pictures run over the edge of the sheet.
        int x = kGap, rowHeight = 0;
        for (const PixelImage& image : row) {
            sheet.DrawOver(image, x, y);
            x += image.width() + kGap;
            rowHeight = std::max(rowHeight, image.height());
        }
        y += rowHeight + kGap;
    }
    const auto file = std::filesystem::temp_directory_path() / "qb_pet_sheet.png";
    ASSERT_TRUE(SavePng(sheet, file));
    std::cout << "pet sheet: " << file << "\n";

    // Big portraits and faces, three to a row, to judge the details.
    constexpr int kBig = 480, kPerRow = 3;
    const int count = static_cast<int>(catalogue->kinds().size());
    for (const bool faces : {false, true}) {
        // Rounds the number of rows up: 6 kinds give (6 + 2) / 3 = 2 rows, and 7 would give 3.
        PixelImage pictures(kPerRow * kBig, (count + kPerRow - 1) / kPerRow * kBig);
        pictures.Fill(Palette::kCream);
        for (int i = 0; i < count; ++i) {
            const PetAppearance& look = catalogue->kinds()[i].appearance;
            // The remainder gives the column and the quotient the row: picture 4 goes to column 1
            // of row 1, at (480, 480).
            pictures.DrawOver(faces ? PetArt::HeadIcon(look, kBig) : PetArt::Portrait(look, kBig),
                              i % kPerRow * kBig, i / kPerRow * kBig);
        }
        const auto big =
            std::filesystem::temp_directory_path() / (faces ? "qb_pet_faces.png" : "qb_pet_portraits.png");
        ASSERT_TRUE(SavePng(pictures, big));
        std::cout << "pet pictures: " << big << "\n";
    }
}

/// The pets in the House at the home camera's size and the run's: some walking, one running, one hurt,
/// one dirty and facing left.
TEST(PetArtSheet, DISABLED_RendersThePetsWalkingInTheRoom) {
    std::string error;
    const auto catalogue = PetCatalogue::Load({QB_CONTENT_DIR}, error);
    ASSERT_TRUE(catalogue) << error;
    // Declared before the services and the scene, which hold only a pointer to it, so that it
    // outlives them both.
    SpriteLibrary sprites;
    SceneryArt::RegisterAll(sprites);
    Services services;
    services.sprites = &sprites;
    Scene scene(services);
    for (const float size : {9.0f, 23.0f}) {
        Camera& camera = scene.CreateObject("Main Camera").AddComponent<Camera>();
        camera.orthographicSize = size;
        scene.SetMainCamera(&camera);
        GameObject& room = scene.CreateObject("Room");
        // The room grows with the camera, to a scale of 1.8 at size 9 and 4.6 at size 23, so it
        // covers the same share of both pictures.
        room.transform().SetLocalScale({2.0f * size / 10.0f, 2.0f * size / 10.0f});
        // Far below the pets' sorting offsets, so the room stays behind them.
        room.AddComponent<SpriteRenderer>(sprites.Find(SceneryArt::kRoomSprite)).sortingOrder = -20000;
        // Two rows of three, one spot for each kind by the same index, so the list must have at
        // least as many spots as the catalogue has kinds.
        const Vec2 spots[] = {{-3.3f, -4.0f}, {0.0f, -4.2f}, {3.3f, -4.0f},
                              {-3.3f, -6.6f}, {0.0f, -6.8f}, {3.3f, -6.6f}};
        std::vector<GameObject*> pets;
        for (std::size_t i = 0; i < catalogue->kinds().size(); ++i) {
            GameObject& root = scene.CreateObject(catalogue->kinds()[i].id);
            // The spots are laid out for size 9 and spread for the larger view: at size 23 the
            // factor is about 2.56, so x = -3.3 becomes about -8.4.
            root.transform().SetPosition(spots[i] * (size / 9.0f));
            PetVisual visual = PetVisualBuilder::Build(root, catalogue->kinds()[i]);
            // Uses the height before scaling: y = -4.0 gives 400 and the front row gets about 660
            // to 680, so its pets are drawn over those behind them at either size.
            visual.SetSortingOffset(static_cast<int>(-spots[i].y * 100.0f));
            visual.highlight->gameObject().SetActive(i == 1);
            // Pets 2 and 5 stand still, pet 4 runs and the others walk, so one picture shows all
            // three poses.
            visual.animator->SetBool(i == 4 ? "isRunning" : "isWalking", i % 3 != 2);
            if (i == 5) {
                visual.FaceLeft(true);
                visual.ShowDirt(true, true);
            }
            if (i == 2) visual.ShowDirt(true, false);
            if (i == 3) visual.SetTint({1.0f, 0.45f, 0.45f, 1.0f});  // hurt on a run
            pets.push_back(&root);
        }
        OffscreenTarget target(sprites);
        ASSERT_TRUE(target.ok());
        WorldDrawer drawer(sprites);
        for (int frame = 0; frame < 24; ++frame) {
            scene.Tick(GameTime::kFrameSeconds);
            // Takes pictures at frames 7, 15 and 23, numbered 0 to 2, so the steps of the gait can
            // be compared. The drawing comes after the tick, so it shows the state of that frame.
            if (frame % 8 == 7) {
                DrawList list;
                drawer.Fill(scene, list);
                target.renderer().Draw(list);
                const auto file = std::filesystem::temp_directory_path() /
                                  ("qb_pets_room_" + std::to_string(static_cast<int>(size)) + "_" +
                                   std::to_string(frame / 8) + ".png");
                ASSERT_TRUE(target.renderer().SaveScreenshot(file));
                std::cout << "pets in the room: " << file << "\n";
            }
            scene.FinishFrame();
        }
        // Everything made for this size is removed before the next one, or the old room and pets
        // would appear in its pictures too. The last FinishFrame closes the frame in which they
        // were destroyed.
        for (GameObject* pet : pets) scene.Destroy(*pet);
        scene.Destroy(room);
        scene.Destroy(camera.gameObject());
        scene.FinishFrame();
    }
}

}  // namespace
}  // namespace qb
