#include "BrowserHost.h"

#include <emscripten.h>

#include <algorithm>
#include <utility>

#include "PageInspector.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/UiSystem.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sqlite/SqliteStore.h"

extern "C" {
// quillby-library.js
int quillby_save_changed();
void quillby_save_copy_start();
int quillby_save_copy_state();
void quillby_frame_done(double workMs);
void quillby_closed();
}

namespace qb {
namespace {

enum CopyState { kCopyIdle = 0, kCopyRunning = 1, kCopyFailed = 2 };

// Display refreshes come a little early or late; a frame this close to due runs now rather than a
// whole refresh later.
constexpr double kFrameSlackSeconds = 0.004;

}  // namespace

bool BrowserHost::Open() {
    // The save's place, so what the stand-in services keep lies beside it in the copied folder.
    LaunchOptions options;
    options.save = kSaveFile;
    options.cacheFolder = kCacheFolder;
    options.fillScreen = true;
    app_ = std::make_unique<App>(std::move(options));
    const auto openStore = [](std::string& whyNot) -> std::unique_ptr<KeyValueStore> {
        // A rollback journal keeps every commit whole in the one file that is copied to IndexedDB.
        return SqliteStore::Open(kSaveFile, &whyNot, {.journalMode = "DELETE"});
    };
    // The browser asks for no storage permission: a picture is shared or downloaded straight away.
    const auto lendServices = [this](Services& services) {
        services.share = &share_;
        services.haptics = &haptics_;
        services.links = &links_;
        services.permissions = nullptr;
    };
    return app_->OpenWindowed(openStore, lendServices);
}

bool BrowserHost::CopyRunning(double nowSeconds) {
    switch (quillby_save_copy_state()) {
        case kCopyRunning:
            return true;
        case kCopyFailed:
            retryCopyAt_ = nowSeconds + kCopyRetrySeconds;
            return false;
        default:
            return false;
    }
}

bool BrowserHost::CopyIfChanged(double nowSeconds) {
    if (nowSeconds < retryCopyAt_ || !quillby_save_changed()) return false;
    quillby_save_copy_start();
    return true;
}

void BrowserHost::Refresh(double nowSeconds) {
    if (closed_ || CopyRunning(nowSeconds)) return;
    if (frameHeld_) {
        // The copy is over: it reached IndexedDB, or failed and waits to be tried again.
        ShowFrame(nowSeconds);
        return;
    }
    if (nowSeconds + kFrameSlackSeconds < nextFrameAt_) return;
    const double period = app_->FrameSeconds();
    const double elapsed = lastFrameAt_ > 0.0 ? nowSeconds - lastFrameAt_ : period;
    lastFrameAt_ = nowSeconds;
    // Keep the game's cadence across refreshes; after a stall, count afresh instead of racing.
    nextFrameAt_ = std::max(nextFrameAt_ + period, nowSeconds);
    const double workStart = emscripten_get_now();
    const bool open = app_->WindowAdvance(static_cast<float>(elapsed));
    frameWorkMs_ = emscripten_get_now() - workStart;
    if (!open) {
        CopyIfChanged(nowSeconds);  // what the quit handlers wrote
        closed_ = true;
        Log::Info("The game closed.");
        quillby_closed();
        return;
    }
    // The picture of what the frame wrote waits for the copy; the last picture stays up meanwhile.
    frameHeld_ = CopyIfChanged(nowSeconds);
    if (!frameHeld_) ShowFrame(nowSeconds);
}

void BrowserHost::ShowFrame(double nowSeconds) {
    frameHeld_ = false;
    const double workStart = emscripten_get_now();
    app_->WindowShow();
    CopyIfChanged(nowSeconds);  // what the frame's end wrote: the next frame waits for it
    quillby_frame_done(frameWorkMs_ + emscripten_get_now() - workStart);
}

Input* BrowserHost::input() {
    GameSession* session = app_ ? app_->liveSession() : nullptr;
    return session ? &session->services().input : nullptr;
}

bool BrowserHost::IsTextFieldAt(Vec2 canvasPoint) {
    GameSession* session = app_ ? app_->liveSession() : nullptr;
    if (!session || !app_->window()) return false;
    return session->ui().IsTextFieldAt(app_->window()->ToReference(canvasPoint));
}

bool BrowserHost::TextInputWanted() {
    Input* in = input();
    return in && in->TextInputWanted();
}

void BrowserHost::TypeText(std::string_view utf8) {
    if (Input* in = input()) in->TypeText(utf8);
}

void BrowserHost::PressEditKey(EditKey key) {
    if (Input* in = input()) in->PressEditKey(key);
}

void BrowserHost::PressBack() {
    if (Input* in = input()) in->BackKey();
}

void BrowserHost::SetSafeInsets(const SafeInsets& insets) {
    if (app_ && app_->window()) app_->window()->renderer().SetSafeInsets(insets);
}

const std::string& BrowserHost::Inspect() {
    GameSession* session = app_ ? app_->liveSession() : nullptr;
    if (!session || !app_->window()) {
        inspection_ = "{}";
        return inspection_;
    }
    const SDL_Rect area = app_->window()->GameArea();
    inspection_ = InspectForPage(*session, app_->store(), {area.x, area.y, area.w, area.h});
    return inspection_;
}

}  // namespace qb
