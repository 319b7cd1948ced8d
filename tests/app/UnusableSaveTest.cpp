// A save place that cannot keep the game's progress stops the launch with a message the player sees:
// a message box on the desktop (the launch hands it to the platform's alert), the log headless.
#include <gtest/gtest.h>

#include "../support/StoreTestSupport.h"
#include "app/App.h"

namespace qb::test {
namespace {

struct RecordingAlert final : SystemAlert {
    std::string* shown;
    explicit RecordingAlert(std::string* into) : shown(into) {}
    void Show(std::string_view title, std::string_view message) override {
        *shown += std::string(title) + ": " + std::string(message);
    }
};

TEST(UnusableSave, TheLaunchStopsAndThePlayerIsToldWhereAndWhy) {
    TempFolder folder;
    LaunchOptions options;
    options.headless = true;
    options.save = folder.path().string();  // a folder, not a file
    std::string shown;
    App app(options, std::make_unique<RecordingAlert>(&shown));
    EXPECT_EQ(app.Run(), 1);
    EXPECT_EQ(shown, "Quillby cannot save: Your progress cannot be kept in\n" + folder.path().string() +
                         "\nbecause it is a folder, not a file.\n\nMake that place writable, or start the game\n"
                         "with --save FILE to keep it somewhere else.");
}

}  // namespace
}  // namespace qb::test
