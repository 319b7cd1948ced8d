// Sharing a picture of the home: the capture button takes the whole screen as a PNG and hands it to
// the system share sheet with the game's hashtag, once the game holds the storage permission, which
// it explains on a prompt of its own before the system asks.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace qb {

class Button;
class Canvas;

/// One per scene; `i` is set when it starts. A capture hides the capture button and the game state
/// manager's screenshot back button for the frame it is taken in and shows them again afterwards,
/// also when it fails.
class ScreenShot : public Component {
public:
    static inline ScreenShot* i = nullptr;

    static constexpr std::string_view kPermission = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr std::string_view kFileName = "shared img.png";
    static constexpr std::string_view kShareText = "#Quillby2";

    /// The capture button.
    Button* screenshotButton = nullptr;
    /// The game's own prompt explaining the permission, with an accept and a decline button.
    Canvas* readWritePermissionCanvas = nullptr;

    /// Captures and shares, or shows the permission prompt while the permission is missing.
    void TakeScreenshot();
    /// The prompt's accept: closes it and asks the system for the permission; once it is granted the
    /// capture the player asked for is taken. Leaving screenshot mode first gives the capture up.
    void ShowPermission();
    /// The prompt's decline (and the back key): closes it; nothing is asked or captured.
    void DoNotShowPermission();
    bool IsAskingPermission() const;
    /// Where a capture writes its picture: kFileName in the application's temporary cache folder.
    std::filesystem::path SharedFile() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine TakeSSAndShare();
    /// Captures, encodes, writes and shares; false, logged, at the first step that fails. The picture
    /// and its bytes go when it returns.
    bool CaptureAndShare();
    void ShowButtons(bool shown);

    /// A capture was asked for and waits for the permission.
    bool captureAwaited_ = false;
};

}  // namespace qb
