// A save place that cannot keep the game's progress, or that another game plays on, stops the launch with a
// a message box on the desktop (the launch hands it to the platform's alert), the log headless.
#include <gtest/gtest.h>

#include "../support/StoreTestSupport.h"
#include "app/App.h"
#include "platform/SaveLock.h"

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

TEST(UnusableSave, ASaveAnotherGamePlaysOnStopsTheLaunchWithAMessageBoxAndOpensNothing) {
    TempFolder folder;
    const std::filesystem::path save = folder.path() / "save.db";
    const SaveLock otherGame(save);
    ASSERT_EQ(otherGame.outcome(), SaveLock::Outcome::Held);
    LaunchOptions options;
    options.save = save.string();
    std::string shown;
    App app(options, std::make_unique<RecordingAlert>(&shown));
    EXPECT_EQ(app.Run(), 1);
    EXPECT_EQ(shown, "Quillby is already open: Quillby is already playing on the save\n" + save.string() +
                         "\nin another window. Play on there, or close it\nand start the game again.");
    EXPECT_FALSE(std::filesystem::exists(save)) << "nothing was opened";
}

}  // namespace
}  // namespace qb::test
