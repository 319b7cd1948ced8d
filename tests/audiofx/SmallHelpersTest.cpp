// The 2D look-at, the coloured log lines and the screenshot-to-file helper.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "audiofx/EditorScreenshot.h"
#include "audiofx/ImprovedDebugLog.h"
#include "audiofx/TransformExtension.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RichText.h"
#include "platform/Scene.h"
#include "platform/ScreenCapture.h"

namespace qb {
namespace {

struct LookAtFixture : ::testing::Test {
    Services services;
    Scene scene{services};
};

TEST_F(LookAtFixture, TheUpAxisTurnsToThePoint) {
    struct Case {
        const char* what;
        float startRotation;
        Vec2 target;  ///< relative to the object
        float rotation;
    };
    // Rotation grows counter-clockwise and 0 means that up points along +y, so a target to the
    // right needs -90. The result is absolute: the case starting at 30 ends at 0, not at 30 plus
    // some correction.
    const Case cases[] = {
        {"straight up leaves the rotation", 0.0f, {0.0f, 3.0f}, 0.0f},
        {"straight right turns 90 degrees clockwise", 0.0f, {2.0f, 0.0f}, -90.0f},
        {"straight left turns 90 degrees counter-clockwise", 0.0f, {-5.0f, 0.0f}, 90.0f},
        {"from a turned start, in the object's own frame", 30.0f, {0.0f, 4.0f}, 0.0f},
        {"already facing it changes nothing", 45.0f, {-1.0f, 1.0f}, 45.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& turret = scene.CreateObject("Turret");
        // Away from the origin, the direction has to come from target minus position; using the
        // target point alone would fail.
        turret.transform().SetPosition({1.0f, -2.0f});
        turret.transform().SetLocalRotation(c.startRotation);
        TransformExtension::LookAt2D(turret.transform(), turret.transform().position() + c.target);
        // Comparing through the remainder accepts any equivalent angle, such as 270 for -90.
        EXPECT_NEAR(std::remainder(turret.transform().rotation() - c.rotation, 360.0f), 0.0f, 1e-4f);
    }
}

TEST_F(LookAtFixture, ATargetTransformWorksUnderATurnedParent) {
    GameObject& base = scene.CreateObject("Base");
    // The parent's 70 degrees also carry the barrel's world position round. LookAt2D has to aim in
    // world space, so a result written straight into the local rotation would be 70 degrees off.
    // Each later target starts from the rotation left by the one before.
    base.transform().SetLocalRotation(70.0f);
    GameObject& barrel = scene.CreateObject("Barrel", &base);
    barrel.transform().SetLocalPosition({1.0f, 0.0f});
    GameObject& runner = scene.CreateObject("Runner");
    for (const Vec2 at : {Vec2{4.0f, 5.0f}, Vec2{-3.0f, -1.0f}, Vec2{0.2f, 9.0f}}) {
        runner.transform().SetPosition(at);
        TransformExtension::LookAt2D(barrel.transform(), runner.transform());
        const Vec2 toward = (at - barrel.transform().position()).Normalized();
        EXPECT_NEAR(barrel.transform().up().x, toward.x, 1e-4f);
        EXPECT_NEAR(barrel.transform().up().y, toward.y, 1e-4f);
    }
}

// The log is handed the address of a local stream, so the sink is reset before the stream goes out
// of scope.
std::string Logged(const std::function<void()>& write) {
    std::ostringstream log;
    Log::SetSink(&log);
    write();
    Log::SetSink(nullptr);
    return log.str();
}

constexpr Color kWhite = Color::White();

TEST(ImprovedDebugLog, WrapsTheColouredMessageInItsStyleTags) {
    struct Case {
        std::function<void()> write;
        std::string line;
    };
    // Nesting is fixed: bold outside italic outside colour. The third argument is bold and the
    // fourth italic, and both are off when left out. Channels are written as RRGGBBAA and rounded:
    // 0.5 * 255 = 127.5 gives 80 and 0.25 * 255 = 63.75 gives 40, where truncation would give 7F
    // and 3F.
    const Case cases[] = {
        {[] { ImprovedDebugLog::IDebugLog(kWhite, "Hello", true, true); },
         "<b><i><color=#FFFFFFFF>Hello</color></i></b>\n"},
        {[] { ImprovedDebugLog::IDebugLog(kWhite, "Hello", true); },
         "<b><color=#FFFFFFFF>Hello</color></b>\n"},
        {[] { ImprovedDebugLog::IDebugLog(kWhite, "Hello", false, true); },
         "<i><color=#FFFFFFFF>Hello</color></i>\n"},
        {[] {
             ImprovedDebugLog::IDebugLog(Color{0.0f, 0.5f, 1.0f, 0.25f}, "Hi");
         },
         "<color=#0080FF40>Hi</color>\n"},
        {[] { ImprovedDebugLog::IDebugLogRed("Oops"); }, "<color=#FF0000FF>Oops</color>\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Logged(c.write), c.line);
}

TEST(ImprovedDebugLog, ItsMarkupIsWhatRichTextReads) {
    const std::string line =
        Logged([] { ImprovedDebugLog::IDebugLog(Color::Hex(0x336699), "Shiny", true, true); });
    // The last character is the newline that ends a log line; it is cut off so that it cannot end
    // up in the parsed text.
    const std::vector<TextRun> runs = ParseRichText(line.substr(0, line.size() - 1), TextRun{});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "Shiny");
    EXPECT_TRUE(runs[0].bold);
    EXPECT_TRUE(runs[0].italic);
    EXPECT_EQ(ImprovedDebugLog::ColorHex(runs[0].color), "336699FF");

    std::string builder = "Score: ";
    // ColorAppend adds to the end of the string and leaves "Score: " in place. Red 2.0 is clamped
    // to FF and green -1.0 to 00.
    ImprovedDebugLog::ColorAppend(Color{2.0f, -1.0f, 0.0f, 1.0f}, "12", builder);
    EXPECT_EQ(builder, "Score: <color=#FF0000FF>12</color>") << "channels are clamped to 0..1";
}

/// A screen that records where it was asked to write, and can refuse.
class FakeCapture final : public ScreenCapture {
public:
    bool works = true;
    std::vector<std::filesystem::path> files;
    // The path is recorded before the result is decided, so refused captures are counted in files
    // too.
    bool CaptureToFile(const std::filesystem::path& file) override {
        files.push_back(file);
        return works;
    }
    PixelImage CaptureFrame() override { return {}; }
    std::vector<std::uint8_t> EncodePng(const PixelImage&) override { return {}; }
};

TEST(EditorScreenshot, FilesAreNamedAfterTheMomentAsAWindowsFileTime) {
    // A Windows file time counts 100-nanosecond steps from 1601, so Unix time 0 maps to
    // 11644473600 s * 10^7. Each Unix second adds 10^7: 1700000000 s adds 17000000000000000, which
    // gives the second name.
    EXPECT_EQ(EditorScreenshot::FileName(0), "Screenshot_116444736000000000.png");
    EXPECT_EQ(EditorScreenshot::FileName(1'700'000'000), "Screenshot_133444736000000000.png");

    const FixedClock clock(CalendarDate{2001, 1, 1});  // 978307200 s after 1970
    FakeCapture capture;
    EXPECT_EQ(EditorScreenshot::TakeScreenshot(capture, clock, "shots"),
              std::filesystem::path("shots") / "Screenshot_126227808000000000.png");
    capture.works = false;
    std::filesystem::path written;
    // Without a directory the bare file name is used. A refused capture is reported by an empty
    // path and an error line, not by an exception.
    const std::string log = Logged([&] { written = EditorScreenshot::TakeScreenshot(capture, clock); });
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(log, "error: could not capture the screen to Screenshot_126227808000000000.png\n");
    EXPECT_EQ(capture.files.size(), 2u);
}

}  // namespace
}  // namespace qb
