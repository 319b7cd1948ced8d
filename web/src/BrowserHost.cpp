#include "BrowserHost.h"

#include <emscripten.h>

#include <algorithm>
#include <utility>

#include "BrowserSaveStore.h"
#include "PageInspector.h"
#include "platform/Log.h"
#include "platform/UiSystem.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sqlite/SqliteStore.h"

extern "C" {
// quillby-library.js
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
    app_ = std::make_unique<App>(std::move(options));
    return app_->OpenWindowed([this](std::string& whyNot) -> std::unique_ptr<KeyValueStore> {
        // A rollback journal keeps every commit whole in the one file that is copied to IndexedDB.
        std::unique_ptr<SqliteStore> file = SqliteStore::Open(kSaveFile, &whyNot, {.journalMode = "DELETE"});
        if (!file) return nullptr;
        auto store = std::make_unique<BrowserSaveStore>(std::move(file));
        store_ = store.get();
        return store;
    });
}

bool BrowserHost::CopySaveInFlight(double nowSeconds) {
    switch (quillby_save_copy_state()) {
        case kCopyRunning:
            return true;
        case kCopyFailed:
            store_->MarkUncopied();
            retryCopyAt_ = nowSeconds + kCopyRetrySeconds;
            break;
        default:
            break;
    }
    if (nowSeconds < retryCopyAt_) return false;
    if (!store_->TakeUncopied()) return false;
    quillby_save_copy_start();
    return true;
}

void BrowserHost::Refresh(double nowSeconds) {
    if (closed_ || CopySaveInFlight(nowSeconds)) return;
    if (nowSeconds + kFrameSlackSeconds < nextFrameAt_) return;
    const double period = app_->FrameSeconds();
    const double elapsed = lastFrameAt_ > 0.0 ? nowSeconds - lastFrameAt_ : period;
    lastFrameAt_ = nowSeconds;
    // Keep the game's cadence across refreshes; after a stall, count afresh instead of racing.
    nextFrameAt_ = std::max(nextFrameAt_ + period, nowSeconds);
    const double workStart = emscripten_get_now();
    const bool open = app_->WindowFrame(static_cast<float>(elapsed));
    CopySaveInFlight(nowSeconds);  // what the frame wrote, or what the quit handlers did
    if (!open) {
        closed_ = true;
        Log::Info("The game closed.");
        quillby_closed();
        return;
    }
    quillby_frame_done(emscripten_get_now() - workStart);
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

const std::string& BrowserHost::Inspect() {
    GameSession* session = app_ ? app_->liveSession() : nullptr;
    inspection_ = session ? InspectForPage(*session, *store_) : "{}";
    return inspection_;
}

}  // namespace qb
