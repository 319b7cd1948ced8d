/*
 * Captures the screen without its screenshot buttons, writes it as a PNG and passes the file to
 * the share sheet. TakeScreenshot either shows the permission prompt or hides the buttons and
 * starts TakeSSAndShare, which captures at the end of the frame and brings the buttons back.
 * Accepting the prompt sets captureAwaited_; Update then polls the permission and calls
 * TakeScreenshot again once it is granted.
 */
#include "services/ScreenShot.h"

#include <system_error>
#include <vector>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/DiskFile.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/PixelImage.h"
#include "platform/RuntimePermissions.h"
#include "platform/Scene.h"
#include "platform/ScreenCapture.h"
#include "platform/ShareSheet.h"
#include "shell/GameStateManager.h"

namespace qb {
namespace {

void ShowButton(Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

/// The picture replaces the file whole; a link in its place is replaced, never followed.
bool WriteAll(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes,
              std::string& whyNot) {
    std::error_code ignored;
    // The error is not examined here: if the folder is missing afterwards, Replace fails and
    // supplies the reason.
    std::filesystem::create_directories(file.parent_path(), ignored);
    const std::string_view picture(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return DiskFile::Replace(file, picture, &whyNot);
}

}  // namespace

void ScreenShot::Start() { i = this; }

void ScreenShot::OnDestroy() {
    // Cleared only if it still points here, so an instance that started later keeps its place.
    if (i == this) i = nullptr;
}

std::filesystem::path ScreenShot::SharedFile() const {
    return services().cacheFolder / std::filesystem::path(std::string(kFileName));
}

bool ScreenShot::IsAskingPermission() const { return readWritePermissionCanvas && readWritePermissionCanvas->shown(); }

void ScreenShot::TakeScreenshot() {
    const RuntimePermissions* permissions = services().permissions;
    // Without a permission service there is nothing to ask, and the capture goes straight ahead.
    if (permissions && !permissions->IsGranted(kPermission)) {
        if (readWritePermissionCanvas) readWritePermissionCanvas->SetShown(true);
        return;
    }
    Log::Info("Read/Write permission has been granted.");
    // Hidden before the routine starts, so that the frame whose end it waits for is already drawn
    // without them.
    ShowButtons(false);
    scene().routines().Start(TakeSSAndShare(), gameObject().id());
}

void ScreenShot::ShowPermission() {
    if (readWritePermissionCanvas) readWritePermissionCanvas->SetShown(false);
    RuntimePermissions* permissions = services().permissions;
    if (!permissions) return;
    // The request's outcome is not read here; Update watches for the grant. A refusal leaves this
    // set until the capture button is no longer shown.
    captureAwaited_ = true;
    permissions->Request(kPermission);
}

void ScreenShot::Update() {
    if (!captureAwaited_) return;
    if (!screenshotButton || !screenshotButton->IsShown()) {
        captureAwaited_ = false;
    } else if (const RuntimePermissions* permissions = services().permissions;
               permissions && permissions->IsGranted(kPermission)) {
        // Cleared before the capture starts, so one grant leads to one picture and not to one per
        // frame.
        captureAwaited_ = false;
        TakeScreenshot();
    }
}

void ScreenShot::DoNotShowPermission() {
    if (readWritePermissionCanvas) readWritePermissionCanvas->SetShown(false);
}

Routine ScreenShot::TakeSSAndShare() {
    Log::Info("SS Starts");
    co_await EndOfFrame();  // the frame is drawn without the two buttons
    // The result is not used, because the buttons have to come back after a failure too.
    CaptureAndShare();
    ShowButtons(true);
    Log::Info("SS End");
}

bool ScreenShot::CaptureAndShare() {
    ScreenCapture* screen = services().screen;
    // A missing screen service yields an empty picture, so past the next check `screen` is known
    // to be non-null.
    PixelImage picture = screen ? screen->CaptureFrame() : PixelImage();
    if (picture.empty()) {
        Log::Error("Screenshot: the screen could not be read");
        return false;
    }
    const std::vector<std::uint8_t> bytes = screen->EncodePng(picture);
    // Releases the raw pixels as soon as the PNG exists, so both are not held during writing and
    // sharing.
    picture = PixelImage();
    if (bytes.empty()) {
        Log::Error("Screenshot: the picture could not be encoded");
        return false;
    }
    const std::filesystem::path file = SharedFile();
    // This text is reported only when the empty folder path stops the condition before WriteAll,
    // which otherwise supplies its own reason. Without that test, `file` would be a bare name
    // relative to the working directory.
    std::string whyNot = "there is no cache folder";
    if (services().cacheFolder.empty() || !WriteAll(file, bytes, whyNot)) {
        Log::Error("Screenshot: the picture could not be written to ", file.string(), ": ", whyNot);
        return false;
    }
    ShareSheet* share = services().share;
    if (!share || !share->Share(file, kShareText)) {
        Log::Error("Screenshot: the share sheet did not open for ", file.string());
        return false;
    }
    return true;
}

void ScreenShot::ShowButtons(bool shown) {
    ShowButton(screenshotButton, shown);
    // The back button belongs to the game state manager, which may not exist; then only the
    // capture button changes.
    if (GameStateManager* flow = GameStateManager::i) ShowButton(flow->screenshotBackButton, shown);
}

}  // namespace qb
