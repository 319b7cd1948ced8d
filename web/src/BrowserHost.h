// The game in a browser page: one App in a window on the page's canvas, its frames run from the
// display refresh at the game's own rate, and the save folder copied to IndexedDB after every
// frame that wrote to it, before the next frame runs.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/App.h"
#include "platform/Input.h"
#include "platform/Vec2.h"

namespace qb {

class BrowserSaveStore;

class BrowserHost {
public:
    /// Where the save folder is mounted on IndexedDB, and the store's file in it.
    static constexpr const char* kSaveFile = "/save/save.db";
    /// A failed copy to IndexedDB is tried again after this long; the game plays on meanwhile.
    static constexpr double kCopyRetrySeconds = 2.0;

    /// Opens the store, the window and the first session; false (logged) when it cannot.
    bool Open();
    /// Called on every display refresh: runs a game frame when one is due.
    void Refresh(double nowSeconds);

    // --- the page's input that SDL does not turn into game input ---
    /// Whether a tap at a point of the canvas, in CSS pixels, lands on a text field.
    bool IsTextFieldAt(Vec2 canvasPoint);
    /// Whether a text field is being edited (else the page puts its keyboard away).
    bool TextInputWanted();
    void TypeText(std::string_view utf8);
    void PressEditKey(EditKey key);
    void PressBack();
    /// The game as the browser tests read it (see InspectForPage); "{}" before it runs.
    const std::string& Inspect();

private:
    /// Starts copying the save folder when it changed; true while a copy is running.
    bool CopySaveInFlight(double nowSeconds);
    Input* input();

    std::unique_ptr<App> app_;
    BrowserSaveStore* store_ = nullptr;  // owned by app_
    double nextFrameAt_ = 0.0;
    double lastFrameAt_ = 0.0;
    double retryCopyAt_ = 0.0;
    bool closed_ = false;
    std::string inspection_;
};

}  // namespace qb
