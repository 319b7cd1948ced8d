// PNG files: a saved image loads back byte for byte; failures say why on the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "platform/sdl/PngFile.h"

namespace qb {
namespace {

// Gives each test its own folder, named after the test, and captures the log in memory so that a
// test can check the reason given for a failure.
class PngFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("qb_png_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
        // The sink points into this fixture, so TearDown has to detach it before the stream is
        // destroyed.
        Log::SetSink(&log_);
    }
    void TearDown() override {
        Log::SetSink(nullptr);
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir_;
    std::ostringstream log_;
};

TEST_F(PngFileTest, RoundTripKeepsEveryByteIncludingPartialAlpha) {
    PixelImage image(7, 5);  // odd width: rows are not a multiple of 8 bytes
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Channels vary at different rates, so swapped channels or shifted rows change the
            // pixels. The blue product reaches 6 * 4 * 11 = 264 and wraps to 8; alpha runs from
            // 255 down to 71 and never reaches zero, which is why one such pixel is set separately
            // below.
            image.Set(x, y,
                      {static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(y * 51),
                       static_cast<std::uint8_t>(x * y * 11), static_cast<std::uint8_t>(255 - x * 30 - y)});
        }
    }
    image.Set(3, 2, {200, 100, 50, 0});  // colour under zero alpha must survive too
    const std::filesystem::path file = dir_ / "image.png";
    ASSERT_TRUE(SavePng(image, file)) << log_.str();
    const std::optional<PixelImage> loaded = LoadPng(file);
    ASSERT_TRUE(loaded.has_value()) << log_.str();
    EXPECT_EQ(loaded->width(), 7);
    EXPECT_EQ(loaded->height(), 5);
    EXPECT_EQ(loaded->Hash(), image.Hash());
}

TEST_F(PngFileTest, EncodedBytesAreAnRgbPngOfTheImage) {
    PixelImage image(5, 3);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.Set(x, y, {static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 80), 7, 90});
    }
    const std::vector<std::uint8_t> bytes = EncodePng(image);
    ASSERT_FALSE(bytes.empty()) << log_.str();
    const std::filesystem::path file = dir_ / "encoded.png";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // LoadPng opens the file. Binary mode keeps newline bytes from being translated on Windows.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    const std::optional<PixelImage> loaded = LoadPng(file);
    ASSERT_TRUE(loaded.has_value()) << log_.str();
    PixelImage opaque = image;  // no alpha in the file: every pixel comes back opaque
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            PixelImage::Pixel pixel = image.At(x, y);
            pixel.a = 255;
            opaque.Set(x, y, pixel);
        }
    }
    EXPECT_EQ(*loaded, opaque);
    // An image without pixels has no encoding; the empty vector is the failure signal.
    EXPECT_TRUE(EncodePng(PixelImage()).empty());
}

TEST_F(PngFileTest, FailuresReturnNothingAndLogTheReason) {
    EXPECT_FALSE(LoadPng(dir_ / "missing.png").has_value());
    // The log must name the file that failed. It accumulates over the test, so each name searched
    // for is used by just one call.
    EXPECT_NE(log_.str().find("missing.png"), std::string::npos) << log_.str();

    const std::filesystem::path notPng = dir_ / "notes.png";
    // The file exists and has the right extension, so this load can fail only on its content,
    // unlike the missing file above.
    std::ofstream(notPng) << "not an image";
    EXPECT_FALSE(LoadPng(notPng).has_value());

    // Saving doesn't create missing parent folders; it reports failure.
    EXPECT_FALSE(SavePng(PixelImage(2, 2), dir_ / "no_such_folder" / "out.png"));
    EXPECT_FALSE(SavePng(PixelImage(), dir_ / "empty.png"));
    EXPECT_NE(log_.str().find("empty.png"), std::string::npos) << log_.str();
}

}  // namespace
}  // namespace qb
