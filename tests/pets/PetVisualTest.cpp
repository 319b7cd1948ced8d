// The pet's object tree: named parts with their sprites and base orders, drawn back to front, turned
// in one call, tinted and reordered together, and walking when the Animator says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "pets/PetArt.h"
#include "pets/PetCatalogue.h"
#include "pets/PetLayout.h"
#include "pets/PetVisualBuilder.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/DrawList.h"
#include "platform/GameObject.h"
#include "platform/MotionRig.h"
#include "platform/Scene.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "platform/WorldDrawer.h"

namespace qb {
namespace {

// Searches depth first: a child is compared, then everything below it, before the next sibling.
// The root's own name is not compared. With duplicate names the first in that order wins, and null
// means no match.
GameObject* FindBelow(const GameObject& root, std::string_view name) {
    for (Transform* child : root.transform().children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
        if (GameObject* deeper = FindBelow(child->gameObject(), name)) return deeper;
    }
    return nullptr;
}

// The library is declared before the services that point at it and the scene that uses them, so it
// is built first and destroyed last. The catalogue is static and shared, while the library and
// scene are new for each test.
struct PetVisualTest : ::testing::Test {
    static void SetUpTestSuite() {
        std::string error;
        catalogue = PetCatalogue::Load({QB_CONTENT_DIR}, error);
        ASSERT_TRUE(catalogue) << error;
    }
    static inline std::optional<PetCatalogue> catalogue;

    SpriteLibrary sprites;
    Services services = [this] {
        Services s;
        s.sprites = &sprites;
        return s;
    }();
    Scene scene{services};

    // The id must be in the catalogue, since the result of Find is dereferenced unchecked. Pets
    // built in one test share the scene until they are destroyed.
    PetVisual Build(std::string_view id, Vec2 at = {}) {
        GameObject& root = scene.CreateObject(std::string(id));
        root.transform().SetPosition(at);
        return PetVisualBuilder::Build(root, *catalogue->Find(id));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Tick(GameTime::kFrameSeconds);
            scene.FinishFrame();
        }
    }
};

TEST_F(PetVisualTest, EveryKindGetsItsNamedPartsWithSpritesAndBaseOrders) {
    for (const PetKind& kind : catalogue->kinds()) {
        const PetVisual visual = Build(kind.id);
        const PetLayout layout(kind.appearance);
        for (const PetPartInfo& info : kPetParts) {
            GameObject* part = FindBelow(*visual.root, info.objectName);
            // Compares presence with the layout, so a missing part and a surplus one both fail.
            ASSERT_EQ(part != nullptr, layout.Has(info.part)) << kind.id << " " << info.objectName;
            if (!part) continue;
            const SpriteRenderer* renderer = part->GetComponent<SpriteRenderer>();
            ASSERT_NE(renderer, nullptr) << kind.id << " " << info.objectName;
            // The handle kept in the visual must be the very renderer found by name in the tree,
            // or changes made through it would miss the drawn part.
            EXPECT_EQ(renderer, visual.Renderer(info.part));
            EXPECT_EQ(renderer->sprite, sprites.Find(PetArt::SpriteName(kind.id, info.part)));
            // Needed beside the comparison above: if the sprite were never registered, both sides
            // there would be empty and equal.
            EXPECT_TRUE(renderer->sprite) << kind.id << " " << info.objectName;
            EXPECT_EQ(renderer->sortingOrder, info.baseOrder) << kind.id << " " << info.objectName;
        }
        // These seven must exist for all kinds, whereas the number of legs depends on the feet.
        for (SpriteRenderer* r : {visual.head, visual.body, visual.tail, visual.dirtHead, visual.dirtBody,
                                  visual.shadow, visual.highlight}) {
            EXPECT_NE(r, nullptr) << kind.id;
        }
        // Webbed feet mean two legs; the other styles stand on four.
        EXPECT_EQ(visual.legs.size(), kind.appearance.feet == FeetStyle::Webbed ? 2u : 4u) << kind.id;
        EXPECT_EQ(visual.root->GetComponent<Animator>(), visual.animator);
        EXPECT_EQ(visual.root->GetComponent<MotionRig>(), visual.rig);
        // The dirt objects are built but inactive, so showing dirt later only has to switch them
        // on.
        EXPECT_FALSE(visual.dirtHead->gameObject().activeSelf()) << "a new pet is clean";
        EXPECT_FALSE(visual.dirtBody->gameObject().activeSelf());
    }
}

TEST_F(PetVisualTest, PartsDrawTailBehindBodyBehindHeadWithDirtOverEach) {
    Camera& camera = scene.CreateObject("Main Camera").AddComponent<Camera>();
    camera.orthographicSize = 3.0f;
    PetVisual visual = Build("Kitty", {0.0f, -1.0f});
    // Dirt starts inactive and would not be drawn, so it is switched on before the list is filled.
    visual.ShowDirt(true, true);
    DrawList list;
    WorldDrawer(sprites).Fill(scene, list);
    std::vector<SpriteId> order;
    // Keeps the sprite commands in drawing order; what comes later covers what came before.
    for (const DrawCommand& command : list.commands()) {
        if (command.kind == DrawCommand::Kind::Sprite) order.push_back(command.sprite.sprite);
    }
    // Gives a part's place in the drawing order, found by its sprite. For a part that was not
    // drawn it records a failure and returns the length of the list, one past the last place.
    auto at = [&](PetPart part) {
        const auto found = std::find(order.begin(), order.end(), visual.Renderer(part)->sprite);
        EXPECT_NE(found, order.end()) << InfoOf(part).spriteKey << " is drawn";
        return found - order.begin();
    };
    EXPECT_LT(at(PetPart::Shadow), at(PetPart::LegBackFar));
    EXPECT_LT(at(PetPart::Tail), at(PetPart::Body));
    EXPECT_LT(at(PetPart::LegFront), at(PetPart::Body));
    EXPECT_LT(at(PetPart::Body), at(PetPart::DirtBody));
    // Together with its neighbours this fixes the chain body, body dirt, head, head dirt, so the
    // head also covers muck on the body.
    EXPECT_LT(at(PetPart::DirtBody), at(PetPart::Head));
    EXPECT_LT(at(PetPart::Head), at(PetPart::DirtHead));
}

TEST_F(PetVisualTest, SpritesLandWhereTheArtLaysThePetOut) {
    // The drawn boxes of the built parts, from the library's sizes and pivots, make up the art's extent.
    for (const PetKind& kind : catalogue->kinds()) {
        // Built away from the origin, so parts that ignored the root's position would land in the
        // wrong place.
        const PetVisual visual = Build(kind.id, {5.0f, 2.0f});
        BoundingBox drawn;
        for (const PetPartInfo& info : kPetParts) {
            const SpriteRenderer* r = visual.Renderer(info.part);
            // The shadow and the highlight lie on the ground and are not part of the art's extent,
            // so they are left out of the box.
            const bool pet = info.part != PetPart::Shadow && info.part != PetPart::Highlight;
            if (!r || !pet) continue;
            const Vec2 size = sprites.WorldSize(r->sprite), pivot = sprites.Pivot(r->sprite);
            // Takes the root's position off again, because the art's extent is measured from the
            // pet's own origin.
            const Vec2 at = r->transform().position() - Vec2{5.0f, 2.0f};
            // The pivot's y is counted from the top of the image while world y points up, hence
            // the subtraction of 1 here. A sprite 1 wide and 2 high with pivot 0.5, 0.25 reaches
            // from -0.5 to 0.5 across and from -1.5 to 0.5 upwards.
            drawn.Include(at + Vec2{-pivot.x * size.x, (pivot.y - 1.0f) * size.y});
            drawn.Include(at + Vec2{(1.0f - pivot.x) * size.x, pivot.y * size.y});
        }
        const BoundingBox extent = PetArt::Extent(kind.appearance);
        // One image pixel in world units; the edges may differ by two of them.
        constexpr float kPixel = 1.0f / PetArt::kPixelsPerUnit;
        EXPECT_NEAR(drawn.min.x, extent.min.x, 2 * kPixel) << kind.id;
        EXPECT_NEAR(drawn.max.x, extent.max.x, 2 * kPixel) << kind.id;
        EXPECT_NEAR(drawn.min.y, extent.min.y, 2 * kPixel) << kind.id;
        EXPECT_NEAR(drawn.max.y, extent.max.y, 2 * kPixel) << kind.id;
    }
}

TEST_F(PetVisualTest, FacingLeftMirrorsTheWholePetAndLeavesTheRootScaleAlone) {
    PetVisual visual = Build("Foxy");
    // A scale other than 1 on the root shows whether turning the pet overwrites a size set from
    // outside.
    visual.root->transform().SetLocalScale({3.0f, 3.0f});
    // World positions, with the root at x 0, so mirroring must simply negate them.
    const float headX = visual.head->transform().position().x, tailX = visual.tail->transform().position().x;
    ASSERT_GT(headX, 0.0f) << "built facing right: head in front";
    ASSERT_LT(tailX, 0.0f);

    visual.FaceLeft(true);
    EXPECT_TRUE(visual.facingLeft());
    EXPECT_FLOAT_EQ(visual.head->transform().position().x, -headX);
    EXPECT_FLOAT_EQ(visual.tail->transform().position().x, -tailX);
    // Moving the parts across is not enough: the negative world scale is what flips each picture
    // as well.
    EXPECT_LT(visual.body->transform().lossyScale().x, 0.0f) << "sprites draw mirrored";
    EXPECT_EQ(visual.root->transform().localScale(), (Vec2{3.0f, 3.0f}));
    // The call sets a side and does not toggle, so repeating it must change nothing.
    visual.FaceLeft(true);
    EXPECT_TRUE(visual.facingLeft()) << "facing left twice stays left";

    visual.FaceLeft(false);
    EXPECT_FALSE(visual.facingLeft());
    EXPECT_FLOAT_EQ(visual.head->transform().position().x, headX);
}

TEST_F(PetVisualTest, TintAndSortingOffsetReachThePetButNotItsShadowOrHighlight) {
    PetVisual visual = Build("Mochi");
    const Color hurt{1.0f, 0.45f, 0.45f, 1.0f};
    visual.SetTint(hurt);
    visual.SetSortingOffset(250);
    for (const PetPartInfo& info : kPetParts) {
        // Used without a null check, so this test needs a pet that has every part in the table; a
        // kind with webbed feet lacks some legs.
        const SpriteRenderer* r = visual.Renderer(info.part);
        const bool ground = info.part == PetPart::Shadow || info.part == PetPart::Highlight;
        EXPECT_EQ(r->color, ground ? Color::White() : hurt) << info.objectName;
        // The offset is added to the base order and does not replace it, so the parts keep their
        // order among themselves. The shadow and the highlight stay at their base orders, on the
        // ground.
        EXPECT_EQ(r->sortingOrder, info.baseOrder + (ground ? 0 : 250)) << info.objectName;
    }
    visual.ShowDirt(true, false);
    EXPECT_TRUE(visual.dirtHead->gameObject().activeSelf());
    EXPECT_FALSE(visual.dirtBody->gameObject().activeSelf());
}

TEST_F(PetVisualTest, WalkingSwingsTheLegsAndBobsTheBodyInEveryKindsGait) {
    for (const PetKind& kind : catalogue->kinds()) {
        PetVisual visual = Build(kind.id);
        // The body's resting height comes from the layout, not from a frame already animated.
        const float rest = PetLayout(kind.appearance).LocalPosition(PetPart::Body).y;
        // Advances frame by frame and returns the widest leg angle and the greatest rise of the
        // body above rest. Angles are taken without sign because legs swing both ways; a body that
        // only sinks gives a rise of 0.
        auto watch = [&](int frames) {
            float swing = 0.0f, rise = 0.0f;
            for (int i = 0; i < frames; ++i) {
                Frames(1);
                for (SpriteRenderer* leg : visual.legs)
                    swing = std::max(swing, std::abs(leg->transform().localRotation()));
                rise = std::max(rise, visual.body->transform().localPosition().y - rest);
            }
            return std::pair{swing, rise};
        };
        const auto [idleSwing, idleRise] = watch(20);
        EXPECT_LT(idleSwing, 0.5f) << kind.id << " stands still at rest";
        visual.animator->SetBool("isWalking", true);
        // These frames are run and their result dropped, so the measurement that follows does not
        // include the start of the walk.
        watch(15);
        const auto [walkSwing, walkRise] = watch(30);
        EXPECT_GT(walkSwing, 15.0f) << kind.id;
        EXPECT_GT(walkRise, 0.02f) << kind.id;
        // Walking stays switched on; running is set on top of it and must give a wider swing than
        // the walk just measured.
        visual.animator->SetBool("isRunning", true);
        watch(15);
        EXPECT_GT(watch(30).first, walkSwing) << kind.id << " swings wider running";
        // Removes the pet and runs a frame, so pets do not pile up in the scene from kind to kind.
        scene.Destroy(*visual.root);
        Frames(1);
    }
}

TEST_F(PetVisualTest, WithoutASpriteLibraryThePartsAreStillBuilt) {
    // These services have no sprite library, so the builder must do without one: the tree is still
    // made, and its renderers hold empty sprite ids.
    Services bare;
    Scene plain(bare);
    GameObject& root = plain.CreateObject("Bun");
    const PetVisual visual = PetVisualBuilder::Build(root, *catalogue->Find("Bun"));
    ASSERT_NE(visual.head, nullptr);
    EXPECT_FALSE(visual.head->sprite);
}

}  // namespace
}  // namespace qb
