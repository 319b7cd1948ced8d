// Sharing a picture from screenshot mode: the game's own prompt before the storage permission, the
// capture of a frame without the two buttons, the file and the share sheet, and every failure on the
// way showing the buttons again; the stand-in permission service and the links the prompts open.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "../support/StoreTestSupport.h"
#include "ServicesFixture.h"
#include "platform/UiText.h"
#include "platform/ScreenCapture.h"
#include "platform/standin/StandinLinkOpener.h"
#include "platform/UiSystem.h"
#include "services/OpenLink.h"
#include "services/ScreenShot.h"

namespace qb::test {
namespace {

/// A screen that can refuse to be read or encoded, and records what the buttons looked like when it was read.
struct FakeScreen final : ScreenCapture {
    // False makes CaptureFrame() return an empty image, which stands for a failed read.
    bool readable = true;
    // The first bytes of a PNG signature. Nothing here decodes them; the tests compare them with
    // the bytes of the file. An empty vector stands for a failed encoding.
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G'};
    int captures = 0;
    // Runs inside CaptureFrame(), before the image is returned, so a test sees the game's state at
    // the very moment of the read.
    std::function<void()> whenRead;

    bool CaptureToFile(const std::filesystem::path&) override { return false; }
    PixelImage CaptureFrame() override {
        ++captures;
        if (whenRead) whenRead();
        return readable ? PixelImage(4, 4) : PixelImage();
    }
    std::vector<std::uint8_t> EncodePng(const PixelImage&) override { return png; }
};

struct ScreenShotTest : ServicesFixture {
    TempFolder folder;
    FakeScreen fake;

    // The screen and the cache folder must be set before LaunchIntoHome(), because Launch() hands
    // them to the session's Platform. The constructor ends in screenshot mode, where each test
    // begins.
    ScreenShotTest() {
        screen = &fake;
        cacheFolder = folder.path() / "cache";
        LaunchIntoHome();
        Press("screenshotButton");
    }
    ScreenShot& shot() { return *ScreenShot::i; }
    // True when both buttons show, so a capture that brings back just one of them counts as a
    // failure.
    bool ButtonsShown() {
        return flow().takeScreenShotButton->IsShown() && flow().screenshotBackButton->IsShown();
    }
    std::filesystem::path File() const { return cacheFolder / "shared img.png"; }
};

TEST_F(ScreenShotTest, ThePermissionIsExplainedAndAskedForBeforeAnyCapture) {
    Press("takeScreenShotButton");
    EXPECT_TRUE(shot().IsAskingPermission());
    Press("readWritePermissionNo");
    EXPECT_FALSE(shot().IsAskingPermission());
    Press("takeScreenShotButton");
    Back();  // the back key declines too, and stays in screenshot mode
    EXPECT_FALSE(shot().IsAskingPermission());
    EXPECT_TRUE(ButtonsShown());
    // Two declines of the game's own prompt, by button and by back key, and the system has still
    // not been asked.
    EXPECT_EQ(standins.permissions.requests(), 0);

    Press("takeScreenShotButton");
    Press("readWritePermissionYes");
    EXPECT_FALSE(shot().IsAskingPermission());
    // Compared as an optional, so that no open question fails the check instead of dereferencing
    // an empty value.
    EXPECT_EQ(standins.permissions.asking(), std::optional<std::string>(ScreenShot::kPermission));
    // The system's question says in words what it asks and why, never the permission's identifier.
    Frames(1);
    for (const char* line : {"standinPermissionLine", "standinPermissionReason"}) {
        const std::string text = scene().Find(line)->GetComponent<UiText>()->text;
        EXPECT_FALSE(text.empty()) << line;
        EXPECT_EQ(text.find("android"), std::string::npos) << line << ": " << text;
    }
    EXPECT_EQ(fake.captures, 0);

    // Allowing takes the capture that was asked for: a frame drawn without the two buttons, shared.
    bool buttonsInThePicture = true;
    // Installed before the permission is allowed, because that answer sets the capture going. The
    // variable starts as true, so the check below also fails if the hook does not run.
    fake.whenRead = [&] { buttonsInThePicture = flow().takeScreenShotButton->IsShown() || flow().screenshotBackButton->IsShown(); };
    Press("standinPermissionAllow");
    // With the frame inside Press() this leaves time for the answer, a frame drawn without the
    // buttons and the capture of it.
    Frames(3);
    EXPECT_EQ(fake.captures, 1);
    EXPECT_FALSE(buttonsInThePicture);
    EXPECT_TRUE(ButtonsShown());
    EXPECT_EQ(ReadBytes(File()), std::string("\x89PNG"));
    // An ASSERT, because the next lines dereference the shared item.
    ASSERT_TRUE(standins.share.showing());
    EXPECT_EQ(standins.share.showing()->file, File());
    EXPECT_EQ(standins.share.showing()->text, "#Quillby2");
    EXPECT_TRUE(Logged("SS End"));

    // The next capture replaces the file, and the permission is kept for the next launch.
    Frames(1);  // the sheet's panel shows from the frame after the capture
    Press("standinShareDone");
    // Three bytes where the file held four: writing over the old file without cutting it would
    // leave "2ndG".
    fake.png = {'2', 'n', 'd'};
    // With the permission granted, the same button goes straight to the capture, without either
    // prompt.
    Press("takeScreenShotButton");
    EXPECT_EQ(ReadBytes(File()), "2nd");
    EXPECT_EQ(standins.share.shares().size(), 2u);
    EXPECT_TRUE(standins.permissions.IsGranted(ScreenShot::kPermission));
}

TEST_F(ScreenShotTest, ALinkInThePicturesPlaceIsReplacedAndWhatItPointsToLeftAlone) {
    standins.permissions.Request(ScreenShot::kPermission);
    standins.permissions.Answer(true);
    const std::filesystem::path elsewhere = folder.path() / "elsewhere.txt";
    WriteBytes(elsewhere, "the player's own file");
    std::filesystem::create_directories(cacheFolder);
    // The link sits exactly where the picture goes. Writing through it would put the picture's
    // bytes into the player's file.
    std::filesystem::create_symlink(elsewhere, File());
    Press("takeScreenShotButton");
    EXPECT_EQ(ReadBytes(elsewhere), "the player's own file");
    // symlink_status() looks at the entry itself. Following the link would also find a regular
    // file, and the check would pass with the link still in place.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(File())));
    EXPECT_EQ(ReadBytes(File()), std::string("\x89PNG"));
}

TEST_F(ScreenShotTest, AFailedCaptureIsLoggedAndShowsBothButtonsAgain) {
    struct Case {
        const char* name;
        std::function<void(ScreenShotTest&)> breakIt;
        const char* logged;
    };
    // The cases follow the path of a capture: read, encode, write, share. Each one breaks a single
    // step and leaves the steps before it working.
    const Case cases[] = {
        {"unreadable screen", [](ScreenShotTest& t) { t.fake.readable = false; }, "the screen could not be read"},
        {"no encoding", [](ScreenShotTest& t) { t.fake.png.clear(); }, "could not be encoded"},
        {"unwritable folder",
         [](ScreenShotTest& t) {
             // A plain file takes the folder's place, so neither the folder nor a picture inside
             // it can be created.
             std::filesystem::remove_all(t.cacheFolder);
             std::ofstream(t.cacheFolder) << "a file where the folder should be";
         },
         "could not be written"},
        {"no share sheet", [](ScreenShotTest& t) { t.standins.share.FailNext(); }, "the share sheet did not open"},
    };
    standins.permissions.Request(ScreenShot::kPermission);
    standins.permissions.Answer(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.breakIt(*this);
        // Emptied for each case, so that the line found below belongs to this capture.
        log.str({});
        Press("takeScreenShotButton");
        EXPECT_TRUE(Logged(c.logged)) << log.str();
        EXPECT_TRUE(ButtonsShown());
        EXPECT_FALSE(standins.share.showing());
        // Undoes what any of the cases may have broken. One byte is enough for the encoding, since
        // just an empty result counts as a failure.
        fake.readable = true;
        fake.png = {1};
        // Removes the plain file as well as a real folder. The next capture that gets as far as
        // writing has to make the folder itself.
        std::filesystem::remove_all(cacheFolder);
    }
}

TEST(StandinPermissions, AsksOnceAndKeepsWhatIsGranted) {
    TempFolder folder;
    const auto file = folder.path() / "save-permissions.json";
    StandinServices standins(folder.path() / "save.db");
    standins.permissions.Request("camera");
    // Asks again while the question is open. One Back() below leaves nothing being asked, so the
    // second request was not queued behind the first.
    standins.permissions.Request("camera");
    EXPECT_EQ(standins.permissions.asking(), std::optional<std::string>("camera"));
    EXPECT_TRUE(standins.InFront());
    standins.Back();  // the back key denies
    EXPECT_FALSE(standins.permissions.asking());
    EXPECT_FALSE(standins.permissions.IsGranted("camera"));

    standins.permissions.Request("camera");
    standins.permissions.Answer(true);
    standins.permissions.Request("camera");
    EXPECT_FALSE(standins.permissions.asking()) << "granted: nothing more to ask";
    EXPECT_TRUE(StandinServices(folder.path() / "save.db").permissions.IsGranted("camera"));
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(StandinLinkOpener, HandsTheAddressToTheDesktopsOpenerAsOneArgument) {
    TempFolder folder;
    const auto opener = folder.path() / "xdg-open";
    const auto heard = folder.path() / "heard";
    // A script in place of the desktop's opener: it writes the number of its arguments, a bar and
    // the first argument.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << heard.string() << "'\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // Copied into a string, because setenv() may invalidate the pointer from getenv(). The check
    // comes first, because a string must not be built from null.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (folder.path().string() + ":" + path).c_str(), 1);
    {
        StandinLinkOpener links(true);
        EXPECT_TRUE(links.opensOnDesktop());
        // The space, the semicolon and $HOME would be split, run or expanded if the address passed
        // through a shell.
        const std::string address = "https://example.org/a b?x=1;echo $HOME";
        links.Open(address);
        // The opener runs as a process of its own, so its file is waited for: 200 tries of 10 ms,
        // two seconds at most.
        for (int wait = 0; wait < 200 && !std::filesystem::exists(heard); ++wait) usleep(10'000);
        EXPECT_EQ(ReadBytes(heard), "1|" + address);
    }
    // The environment belongs to the whole test process, so the old PATH is put back for the tests
    // that follow.
    setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(StandinLinkOpener(false).opensOnDesktop()) << "headless: never";
}

TEST_F(ServicesFixture, APromptsStoreButtonOpensItsPageOnEveryPress) {
    store.SetInt("achievement_shiny_collector", 100000);
    LaunchIntoHome();
    Press("rateButton");
    Press("RateMenuGoButton");
    // An ASSERT, because the next line reads the first element.
    ASSERT_EQ(standins.links.opened().size(), 1u);
    EXPECT_TRUE(standins.links.opened()[0].starts_with("https://")) << standins.links.opened()[0];
    auto* link = scene().Find("RateMenuGoButton", true)->GetComponent<OpenLink>();
    // Calls the component directly, so the second opening does not depend on the prompt still
    // being on screen.
    link->OpenUrlLink();
    EXPECT_EQ(standins.links.opened().size(), 2u);

    log.str({});
    // Not a web address: the count stays at 2 and the refusal is logged.
    link->Link = "file:///etc/passwd";
    link->OpenUrlLink();
    EXPECT_EQ(standins.links.opened().size(), 2u) << "only web addresses leave the game";
    EXPECT_TRUE(Logged("Link refused"));
}

}  // namespace
}  // namespace qb::test
