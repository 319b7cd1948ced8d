/*
 * Exercises the photo album against a real temporary folder, with the photo lists in an in-memory
 * store and a fake screen in place of the PNG codec. A photo lives in two places, an entry in its
 * pet's list and a file in the folder, and the tests compare both after keeping, removing and
 * sweeping. The last test needs neither and checks the shrinking arithmetic on a tiny picture.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "album/AlbumPhotos.h"
#include "platform/MemoryStore.h"
#include "platform/ScreenCapture.h"
#include "shell/SaveKeys.h"

namespace qb {
namespace {

namespace fs = std::filesystem;

/// Encodes a picture as its size in text, and reads that back.
struct FakeScreen final : ScreenCapture {
    bool CaptureToFile(const fs::path&) override { return false; }
    PixelImage CaptureFrame() override { return PixelImage(540, 960); }
    std::vector<std::uint8_t> EncodePng(const PixelImage& picture) override {
        const std::string text = std::to_string(picture.width()) + "x" + std::to_string(picture.height());
        return {text.begin(), text.end()};
    }
    // Accepts only the text of a 270x480 picture. The frames kept in these tests are 540x960, so a
    // photo that loads proves that it was shrunk before it was encoded.
    std::optional<PixelImage> ReadPng(const fs::path& file) override {
        std::ifstream in(file);
        std::string text;
        in >> text;
        if (text != "270x480") return std::nullopt;
        return PixelImage(270, 480);
    }
};

class AlbumPhotosTest : public testing::Test {
protected:
    // Runs after the members are built, so photos_ starts with its folder gone and the first Keep
    // has to work without one.
    AlbumPhotosTest() { fs::remove_all(folder_); }
    ~AlbumPhotosTest() override { fs::remove_all(folder_); }

    // A missing folder counts as empty, since directory_iterator would throw on it. The names are
    // sorted because the order of iteration is unspecified.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        if (!fs::exists(folder_)) return names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // photos_ is built from the three members above it, and members are initialised in the order
    // of declaration, so it must stay last. The process id and the test's name in the path keep
    // tests that run side by side out of each other's folder.
    MemoryStore store_;
    FakeScreen screen_;
    const fs::path folder_ =
        fs::temp_directory_path() / ("qb-album-test-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    AlbumPhotos photos_{store_, &screen_, folder_};
};

TEST_F(AlbumPhotosTest, KeepsTwelveNewestFirstAndRefusesTheThirteenth) {
    const PixelImage frame(540, 960);
    // Six photos fall on each day and the number in the file name starts again with the day. The
    // twelfth photo is therefore Kitty-20270302-6.png, not -12.
    for (int n = 0; n < 12; ++n)
        ASSERT_EQ(photos_.Keep("Kitty", frame, n < 6 ? "2027-03-01" : "2027-03-02"), AlbumPhotos::Kept::Kept);
    const std::vector<AlbumPhotos::Photo> kept = photos_.List("Kitty");
    ASSERT_EQ(kept.size(), 12u);
    EXPECT_EQ(kept.front(), (AlbumPhotos::Photo{"Kitty-20270302-6.png", "2027-03-02"}));
    EXPECT_EQ(kept.back(), (AlbumPhotos::Photo{"Kitty-20270301-1.png", "2027-03-01"}));
    EXPECT_EQ(Files().size(), 12u);  // every photo whole and in place, nothing half-written left
    ASSERT_TRUE(photos_.Load(kept.front()));
    EXPECT_EQ(photos_.Load(kept.front())->width(), AlbumPhotos::kWidth);

    EXPECT_EQ(photos_.Keep("Kitty", frame, "2027-03-03"), AlbumPhotos::Kept::Full);
    // A refused photo must leave no trace: the list and the number of files are the same as
    // before.
    EXPECT_EQ(photos_.List("Kitty"), kept);
    EXPECT_EQ(Files().size(), 12u);
    EXPECT_EQ(photos_.Keep("Bun", frame, "2027-03-03"),
              AlbumPhotos::Kept::Kept);  // each pet has its own twelve
}

TEST_F(AlbumPhotosTest, RemovingTakesTheEntryAndTheFile) {
    ASSERT_EQ(photos_.Keep("Kitty", PixelImage(540, 960), "2027-03-01"), AlbumPhotos::Kept::Kept);
    ASSERT_EQ(photos_.Keep("Kitty", PixelImage(540, 960), "2027-03-01"), AlbumPhotos::Kept::Kept);
    // The photo that remains keeps its number 2; removing the first does not rename it.
    photos_.Remove("Kitty", "Kitty-20270301-1.png");
    EXPECT_EQ(photos_.List("Kitty"),
              (std::vector<AlbumPhotos::Photo>{{"Kitty-20270301-2.png", "2027-03-01"}}));
    EXPECT_EQ(Files(), (std::vector<std::string>{"Kitty-20270301-2.png"}));
    photos_.DeleteAll();
    EXPECT_FALSE(fs::exists(folder_));
}

TEST_F(AlbumPhotosTest, ListsOnlyPlainFilesOfTheFolder) {
    // Of these entries only the first counts. The others have a path in the name, a number for a
    // name, no object around them, no day, or nothing before the extension.
    store_.SetString(SaveKeys::PetKey("Kitty", SaveKeys::kAlbumPhotosSuffix),
                     R"([{"file": "Kitty-1.png", "day": "2027-03-01"}, {"file": "../save.db.png", "day": "x"},
                         {"file": "/etc/passwd.png", "day": "x"}, {"file": 3, "day": "x"}, "Kitty-2.png",
                         {"file": "Kitty-3.png"}, {"file": ".png", "day": "x"}])");
    // No file was ever written here, so listing relies on the stored text alone; a missing file
    // shows only when the photo is loaded.
    EXPECT_EQ(photos_.List("Kitty"), (std::vector<AlbumPhotos::Photo>{{"Kitty-1.png", "2027-03-01"}}));
    store_.SetString(SaveKeys::PetKey("Kitty", SaveKeys::kAlbumPhotosSuffix), "{not a list");
    EXPECT_TRUE(photos_.List("Kitty").empty());
    EXPECT_FALSE(photos_.Load({"Kitty-1.png", "2027-03-01"}));  // no such file
}

TEST_F(AlbumPhotosTest, SweepsWhatALaunchCutShortLeft) {
    ASSERT_EQ(photos_.Keep("Kitty", PixelImage(540, 960), "2027-03-01"), AlbumPhotos::Kept::Kept);
    // These writes need the folder to exist, which the Keep above has seen to.
    std::ofstream(folder_ / "Kitty-20270301-2.png.part") << "half";
    std::ofstream(folder_ / "Kitty-20270301-3.png") << "270x480";  // written, never listed
    std::ofstream(folder_ / "notes.txt") << "not ours";
    const std::vector<std::string> pets{"Kitty", "Bun"};

    store_.SetString(SaveKeys::PetKey("Bun", SaveKeys::kAlbumPhotosSuffix), "damaged");
    // The half-written .part file goes even now, as no list can name it. Photo 3 stays because
    // Bun's list is unreadable.
    photos_.SweepLeftovers(pets);  // a list that cannot be read may name the unlisted photo: it stays
    EXPECT_EQ(Files(),
              (std::vector<std::string>{"Kitty-20270301-1.png", "Kitty-20270301-3.png", "notes.txt"}));

    // A missing list, unlike a damaged one, counts as an empty one. Now it is certain that no pet
    // names photo 3, so the sweep deletes it, while notes.txt is still left alone.
    store_.DeleteKey(SaveKeys::PetKey("Bun", SaveKeys::kAlbumPhotosSuffix));
    photos_.SweepLeftovers(pets);
    EXPECT_EQ(Files(), (std::vector<std::string>{"Kitty-20270301-1.png", "notes.txt"}));
}

TEST(AlbumPhotosShrunk, EachPixelIsTheMeanOfThoseItCovers) {
    // Going from 4x2 to 2x1, each new pixel covers a 2x2 block. Red is 0 in the left block and 200
    // in the right, so a block reaching over the middle would give a value in between. Green is 0
    // in the top row and 100 in the bottom one, which makes 50.
    PixelImage picture(4, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            const auto v = static_cast<std::uint8_t>(x < 2 ? 0 : 200);
            picture.Set(x, y, {v, static_cast<std::uint8_t>(y * 100), 10, 255});
        }
    }
    const PixelImage shrunk = AlbumPhotos::Shrunk(picture, 2, 1);
    ASSERT_EQ(shrunk.width(), 2);
    EXPECT_EQ(shrunk.At(0, 0), (PixelImage::Pixel{0, 50, 10, 255}));
    EXPECT_EQ(shrunk.At(1, 0), (PixelImage::Pixel{200, 50, 10, 255}));
    EXPECT_EQ(AlbumPhotos::Shrunk(PixelImage(1080, 1920), 270, 480).height(), 480);
}

}  // namespace
}  // namespace qb
