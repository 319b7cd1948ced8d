// Pet art: every part of every pet paints real, repeatable pixels; the kinds differ in shape, not only
// in colour; dirt sits on its part; the pieces stand together on the ground at the right size.
#include <gtest/gtest.h>

#include <set>

#include "pets/PetArt.h"
#include "pets/PetCatalogue.h"
#include "pets/PetLayout.h"
#include "platform/SpriteLibrary.h"

namespace qb {
namespace {

// The catalogue is loaded once for the suite and kept in a static member. The tests only read it,
// so their order does not matter.
struct PetArtTest : ::testing::Test {
    static void SetUpTestSuite() {
        std::string error;
        // Load returns an empty optional on failure, and the assertion then prints the text
        // collected in error.
        catalogue = PetCatalogue::Load({QB_CONTENT_DIR}, error);
        ASSERT_TRUE(catalogue) << error;
    }
    // Dereferences the optional, so it may be called only after SetUpTestSuite has loaded the
    // catalogue.
    static const std::vector<PetKind>& Kinds() { return catalogue->kinds(); }
    static inline std::optional<PetCatalogue> catalogue;
};

/// A hash of where the image is covered, ignoring colour: equal for the same shape in any tint.
std::uint32_t SilhouetteHash(const PixelImage& image) {
    // Copies alpha alone into a black image, so the hash sees coverage and nothing of the tint.
    // Alpha is copied at full precision: two shapes whose edges differ only in softness still get
    // different hashes.
    PixelImage alpha(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) alpha.Set(x, y, {0, 0, 0, image.At(x, y).a});
    }
    return alpha.Hash();
}

TEST_F(PetArtTest, EveryPartPaintsSoftWarmPixelsTheSameEveryTime) {
    for (const PetKind& kind : Kinds()) {
        const PetLayout layout(kind.appearance);
        for (const PetPartInfo& info : kPetParts) {
            const PixelImage image = PetArt::Paint(kind.appearance, info.part);
            const std::string what = kind.id + " " + std::string(info.spriteKey);
            // A part the layout lacks must paint an empty image. The loop then moves on, because
            // the pixel checks below would fail for it.
            if (!layout.Has(info.part)) {
                EXPECT_TRUE(image.empty()) << what << " is a part this pet does not have";
                continue;
            }
            ASSERT_FALSE(image.empty()) << what;
            // The darkest sum starts at 765, that of pure white, so a nearly opaque pixel can only
            // lower it.
            int covered = 0, soft = 0, darkest = 255 * 3;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const PixelImage::Pixel p = image.At(x, y);
                    if (p.a > 0) ++covered;
                    if (p.a > 0 && p.a < 255) ++soft;
                    // Only nearly opaque pixels are judged for darkness, which leaves out faint
                    // edges. The limit below is strict: a pixel of 20, 20, 20 sums to 60 and
                    // fails.
                    if (p.a > 200) darkest = std::min(darkest, p.r + p.g + p.b);
                }
            }
            // More than a tenth of the canvas must be covered: a 60 by 50 image has 3000 pixels
            // and needs at least 301.
            EXPECT_GT(covered, image.width() * image.height() / 10) << what << " draws something";
            EXPECT_GT(soft, 0) << what << " has soft edges";
            EXPECT_GT(darkest, 60) << what << " uses warm darks, never black";
            // Paints the part a second time from the same appearance. State carried over between
            // calls, or unseeded randomness, would change the hash.
            EXPECT_EQ(image.Hash(), PetArt::Paint(kind.appearance, info.part).Hash())
                << what << " is deterministic";
            // The pivot is a fraction of the image size, so 0 to 1 keeps it on the canvas.
            const Vec2 pivot = PetArt::Pivot(kind.appearance, info.part);
            EXPECT_TRUE(pivot.x >= 0.0f && pivot.x <= 1.0f && pivot.y >= 0.0f && pivot.y <= 1.0f) << what;
        }
    }
}

TEST_F(PetArtTest, KindsHaveTheirOwnSilhouettesNotOneShapeTinted) {
    for (const PetPart part : {PetPart::Head, PetPart::Tail}) {
        // Sets drop duplicates, so one shared hash makes the set smaller than the list of kinds:
        // two equal heads among five kinds would leave four entries. The first set compares alpha
        // only, the second the colours as well.
        std::set<std::uint32_t> shapes, pictures;
        for (const PetKind& kind : Kinds()) {
            const PixelImage image = PetArt::Paint(kind.appearance, part);
            shapes.insert(SilhouetteHash(image));
            pictures.insert(image.Hash());
        }
        EXPECT_EQ(shapes.size(), Kinds().size()) << InfoOf(part).spriteKey;
        EXPECT_EQ(pictures.size(), Kinds().size()) << InfoOf(part).spriteKey;
    }
    // Whole portraits are compared by silhouette too, since parts that differ one by one could
    // still add up to the same outline.
    std::set<std::uint32_t> portraits;
    for (const PetKind& kind : Kinds())
        portraits.insert(SilhouetteHash(PetArt::Portrait(kind.appearance, 128)));
    EXPECT_EQ(portraits.size(), Kinds().size());
}

TEST_F(PetArtTest, DirtSitsOnItsPartAndShowsAsBrownMuck) {
    for (const PetKind& kind : Kinds()) {
        for (const auto& [part, dirt] :
             {std::pair{PetPart::Head, PetPart::DirtHead}, std::pair{PetPart::Body, PetPart::DirtBody}}) {
            const PixelImage base = PetArt::Paint(kind.appearance, part);
            const PixelImage muck = PetArt::Paint(kind.appearance, dirt);
            const std::string what = kind.id + " " + std::string(InfoOf(dirt).spriteKey);
            // Fatal on purpose of the loop below, which reads the part's image at the dirt's
            // coordinates. With different sizes it would compare unrelated pixels or read outside
            // the part.
            ASSERT_EQ(muck.width(), base.width()) << what << " shares its part's canvas";
            ASSERT_EQ(muck.height(), base.height()) << what;
            // With equal canvases and equal pivots, the two sprites line up pixel for pixel when
            // drawn at the same position.
            EXPECT_EQ(PetArt::Pivot(kind.appearance, dirt), PetArt::Pivot(kind.appearance, part)) << what;
            int dirty = 0, offPart = 0, brown = 0;
            for (int y = 0; y < muck.height(); ++y) {
                for (int x = 0; x < muck.width(); ++x) {
                    const PixelImage::Pixel p = muck.At(x, y);
                    // Clear pixels are skipped, so the three counts describe the dirt alone.
                    if (p.a == 0) continue;
                    ++dirty;
                    if (base.At(x, y).a == 0) ++offPart;
                    // Brown here means red above green above blue, with red below 180. A pixel of
                    // 120, 80, 40 counts; 200, 150, 100 has the right order but is too bright.
                    if (p.r > p.g && p.g > p.b && p.r < 180) ++brown;
                }
            }
            // At least a fiftieth of the canvas must be exceeded: for 100 by 100 pixels, more than
            // 200 dirty ones.
            EXPECT_GT(dirty, muck.width() * muck.height() / 50) << what << " is visible";
            EXPECT_EQ(offPart, 0) << what << " stays on its part";
            // A quarter of the dirt may be another colour, such as highlights: of 200 dirty
            // pixels, at least 151 must be brown.
            EXPECT_GT(brown, dirty * 3 / 4) << what << " is brown";
        }
    }
}

TEST_F(PetArtTest, PetsStandOnTheGroundAtAHandySize) {
    for (const PetKind& kind : Kinds()) {
        // The extent is in world units with y pointing up and the ground at 0, so its height is
        // the pet's standing height.
        const BoundingBox extent = PetArt::Extent(kind.appearance);
        const float height = extent.max.y - extent.min.y;
        EXPECT_GE(height, 1.5f) << kind.id;
        EXPECT_LE(height, 2.1f) << kind.id;
        // The feet's outlines touch the ground: the lowest ink is about an outline below 0.
        EXPECT_NEAR(extent.min.y, 0.0f, 0.06f) << kind.id;
        EXPECT_LT(extent.max.x - extent.min.x, 2.2f) << kind.id;
    }
}

TEST_F(PetArtTest, IconAndPortraitFillTheirSquareWithClearCorners) {
    const PetAppearance& look = Kinds().front().appearance;
    for (const PixelImage& picture : {PetArt::HeadIcon(look, 96), PetArt::Portrait(look, 160)}) {
        // Stops here on an empty picture, because the corner and centre reads below need at least
        // one pixel.
        ASSERT_GT(picture.width(), 0);
        EXPECT_EQ(picture.width(), picture.height());
        int covered = 0;
        for (int y = 0; y < picture.height(); ++y) {
            // The comparison adds 1 for a covered pixel and 0 for a clear one.
            for (int x = 0; x < picture.width(); ++x) covered += picture.At(x, y).a > 0;
        }
        EXPECT_GT(covered, picture.width() * picture.height() / 4);
        // Two opposite corners must be fully clear, so a picture that simply filled its whole
        // square would fail although it passes the coverage check above.
        EXPECT_EQ(picture.At(0, 0).a, 0);
        EXPECT_EQ(picture.At(picture.width() - 1, picture.height() - 1).a, 0);
        // Centred: the middle of the square is covered.
        EXPECT_GT(picture.At(picture.width() / 2, picture.height() / 2).a, 0);
    }
    EXPECT_EQ(PetArt::Portrait(look, 160).Hash(), PetArt::Portrait(look, 160).Hash());
    // A size of zero yields an empty image, not a failure.
    EXPECT_TRUE(PetArt::Portrait(look, 0).empty());
}

TEST_F(PetArtTest, RegisteringNamesEverySpriteAndKeepsWhatIsAlreadyThere) {
    const PetKind& duckling = *catalogue->Find("Pip");
    SpriteLibrary sprites;
    // A 4 by 4 image takes the tail's name before the pet is registered. Its unusual size serves
    // as a marker: if registering replaced it, the width checked at the end would no longer be 4.
    const SpriteId taken = sprites.Register("pet/Pip/tail", {[] { return PixelImage(4, 4); }});
    PetArt::Register(sprites, duckling);
    const PetLayout layout(duckling.appearance);
    for (const PetPartInfo& info : kPetParts) {
        const SpriteId id = sprites.Find(PetArt::SpriteName("Pip", info.part));
        // An id converts to true only when the name was found, so this fails both for a missing
        // sprite and for one registered for a part the pet does not have.
        EXPECT_EQ(static_cast<bool>(id), layout.Has(info.part)) << info.spriteKey;
        // Absent parts have nothing to measure, and the sprite that was there first holds its own
        // image, so neither is compared with the pet art.
        if (!id || id == taken) continue;
        EXPECT_EQ(sprites.Pivot(id), PetArt::Pivot(duckling.appearance, info.part)) << info.spriteKey;
        const PixelImage& image = sprites.Image(id);
        // World size is pixels divided by kPixelsPerUnit, which ties the library's sizes to the
        // scale the art is painted at.
        EXPECT_FLOAT_EQ(sprites.WorldSize(id).x, static_cast<float>(image.width()) / PetArt::kPixelsPerUnit);
    }
    EXPECT_EQ(sprites.Image(taken).width(), 4) << "an existing sprite is not replaced";
    EXPECT_TRUE(sprites.Find(PetArt::IconName("Pip")));
    EXPECT_TRUE(sprites.Find(PetArt::PortraitName("Pip")));
}

}  // namespace
}  // namespace qb
