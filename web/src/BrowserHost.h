// The game in a browser page: one App in a window on the page's canvas, its frames run from the
// display refresh at the game's own rate, the browser's own share sheet, vibration and links, and
// the save folder copied to IndexedDB whenever it changed: a frame that changed it is shown only
// once the copy has reached IndexedDB, so nothing the player has seen is lost to a closed tab.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "BrowserHaptics.h"
#include "BrowserLinkOpener.h"
#include "BrowserShareSheet.h"
#include "app/App.h"
#include "platform/Input.h"
#include "platform/Vec2.h"
#include "platform/sdl/SdlRenderer.h"

namespace qb {

class BrowserHost {
public:
    /// The save folder, mounted on IndexedDB (see quillby-pre.js), and the store's file in it; the
    /// stand-in services keep their files beside it.
    static constexpr const char* kSaveFile = "/save/save.db";
    /// The cache folder lives in memory only, out of the copied folder.
    static constexpr const char* kCacheFolder = "/tmp/quillby2-cache";
    /// A failed copy to IndexedDB is tried again after this long; the game plays on meanwhile.
    static constexpr double kCopyRetrySeconds = 2.0;

    /// Opens the store, the window and the first session; false (logged) when it cannot.
    bool Open();
    /// Called on every display refresh: runs a game frame when one is due, or shows the frame
    /// held back for its copy once the copy is over.
    void Refresh(double nowSeconds);

    // --- the page's input that SDL does not turn into game input ---
    /// Whether a tap at a point of the canvas, in CSS pixels, lands on a text field.
    bool IsTextFieldAt(Vec2 canvasPoint);
    /// Whether a text field is being edited (else the page puts its keyboard away).
    bool TextInputWanted();
    void TypeText(std::string_view utf8);
    void PressEditKey(EditKey key);
    void PressBack();
    /// The screen's safe area, as the page reads env(safe-area-inset-*), in CSS pixels.
    void SetSafeInsets(const SafeInsets& insets);
    /// The game as the browser tests read it (see InspectForPage); "{}" before it runs.
    const std::string& Inspect();

private:
    /// Whether a copy to IndexedDB is running; a failed one is tried again kCopyRetrySeconds later.
    bool CopyRunning(double nowSeconds);
    /// Starts copying the save folder when it changed since the last copy; true when it did.
    bool CopyIfChanged(double nowSeconds);
    /// Draws the frame advanced last, and starts a copy of what its end wrote.
    void ShowFrame(double nowSeconds);
    Input* input();

    std::unique_ptr<App> app_;
    BrowserShareSheet share_;
    BrowserHaptics haptics_;
    BrowserLinkOpener links_;
    double nextFrameAt_ = 0.0;
    double lastFrameAt_ = 0.0;
    double retryCopyAt_ = 0.0;
    double frameWorkMs_ = 0.0;  ///< the advanced frame's own work so far, waiting for its copy excluded
    bool frameHeld_ = false;    ///< a frame is advanced, its picture held until its copy is over
    bool closed_ = false;
    std::string inspection_;
};

}  // namespace qb
