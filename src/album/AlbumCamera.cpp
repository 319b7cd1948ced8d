/*
 * Keeps one photo through a sequence spread over frames. KeepPhoto picks the pet, raises taking_
 * and hides the buttons; the routine TakeAndKeep captures the bare frame, passes it to AlbumPhotos
 * a frame later, then brings the buttons back with a notice of the result. LateUpdate meanwhile
 * matches the keep button to the capture button, reading taking_ as well.
 */
#include "album/AlbumCamera.h"

#include "album/AlbumPhotos.h"
#include "album/AlbumRecorder.h"
#include "pets/CharacterData.h"
#include "pets/CharacterInfoUIManager.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ScreenCapture.h"
#include "platform/Services.h"
#include "platform/UiText.h"
#include "shell/GameStateManager.h"
#include "shell/SaveKeys.h"

namespace qb {
namespace {

void Show(Component* control, bool shown) {
    if (control) control->gameObject().SetActive(shown);
}

std::string ShownName(const KeyValueStore& store, const std::string& petId) {
    return store.GetString(SaveKeys::PetKey(petId, SaveKeys::kGivenNameSuffix), petId);
}

}  // namespace

void AlbumCamera::Awake() {
    i = this;
    if (const AlbumRecorder* recorder = AlbumRecorder::i)
        AlbumPhotos::Of(services()).SweepLeftovers(recorder->petIds);
}

void AlbumCamera::OnDestroy() {
    // Another camera may have woken since and taken over i; its pointer must stay.
    if (i == this) i = nullptr;
}

void AlbumCamera::LateUpdate() {
    const GameStateManager* flow = GameStateManager::i;
    const bool capturing =
        flow && flow->takeScreenShotButton && flow->takeScreenShotButton->gameObject().activeSelf();
    Show(keepButton, capturing && !taking_);
    if (!capturing && notice) notice->SetActive(false);
}

// A pet counts as owned when the store has a key that is its bare id. A panel showing a pet not
// owned falls through to the first owned id in the recorder's order.
std::string AlbumCamera::PhotoPet() const {
    const KeyValueStore& store = *services().store;
    if (const CharacterInfoUIManager* panel = CharacterInfoUIManager::i;
        panel && panel->curCharData && store.HasKey(panel->curCharData->name)) {
        return panel->curCharData->name;
    }
    if (const AlbumRecorder* recorder = AlbumRecorder::i) {
        for (const std::string& petId : recorder->petIds) {
            if (store.HasKey(petId)) return petId;
        }
    }
    return {};
}

void AlbumCamera::KeepPhoto() {
    std::string petId = PhotoPet();
    // TakeAndKeep uses the clock after its waits without checking it, so a missing one is refused
    // here.
    if (taking_ || petId.empty() || !services().clock) return;
    taking_ = true;
    Show(keepButton, false);
    // A line still up from the last photo would show in this picture.
    if (notice) notice->SetActive(false);
    ShowScreenshotButtons(false);
    scene().routines().Start(TakeAndKeep(std::move(petId)), gameObject().id());
}

void AlbumCamera::ShowScreenshotButtons(bool shown) {
    if (GameStateManager* flow = GameStateManager::i) {
        Show(flow->takeScreenShotButton, shown);
        Show(flow->screenshotBackButton, shown);
    }
}

Routine AlbumCamera::TakeAndKeep(std::string petId) {
    co_await EndOfFrame();  // the frame is drawn without the buttons
    ScreenCapture* screen = services().screen;
    const PixelImage frame = screen ? screen->CaptureFrame() : PixelImage();
    // Kept within a frame's work, not after its drawing, so that the frame showing the photo kept is
    // the one the platform holds back until the save folder is safe.
    co_await NextFrame();
    AlbumPhotos photos(*services().store, screen, services().albumFolder);
    const std::string name = ShownName(*services().store, petId);
    std::string line;
    switch (photos.Keep(petId, frame, services().clock->Today().ToString())) {
        case AlbumPhotos::Kept::Kept:
            line = "Kept in " + name + "'s album";
            break;
        case AlbumPhotos::Kept::Full:
            line = name + "'s album is full: remove a photo from it to keep a new one";
            break;
        case AlbumPhotos::Kept::Failed:
            line = "The photo could not be kept";
            break;
    }
    Log::Info("Album: ", line);
    taking_ = false;
    // The buttons come back before the notice goes up, since LateUpdate hides the notice while the
    // capture button is inactive.
    ShowScreenshotButtons(true);
    // The last notice's routine may still be waiting and would hide this line early: with lines
    // put up at 0 s and 1 s, the second would go at 2.5 s instead of 3.5 s.
    scene().routines().Stop(notice_);
    notice_ = scene().routines().Start(ShowNotice(std::move(line)), gameObject().id());
}

Routine AlbumCamera::ShowNotice(std::string line) {
    if (noticeText) noticeText->text = std::move(line);
    if (notice) notice->SetActive(true);
    co_await WaitSecondsRealtime(kNoticeSeconds);
    if (notice) notice->SetActive(false);
}

}  // namespace qb
