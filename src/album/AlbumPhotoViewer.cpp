/*
 * Shows one of a pet's photos large and lets the player step round the list or remove the one on
 * show. Open takes a fresh copy of the list from AlbumPhotos, Turn and RemoveShown move an index
 * over that copy, and Fill puts the day, arrows and picture on screen. Fill indexes the list
 * without a check, so its callers first make sure that the list is not empty and the index lies
 * inside it.
 */
#include "album/AlbumPhotoViewer.h"

#include <algorithm>

#include "album/AlbumScreen.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/SpriteLibrary.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "shell/GameStateManager.h"

namespace qb {

void AlbumPhotoViewer::Awake() {
    i = this;
    GameStateManager::OnStartMainMenu.Subscribe([this] { Close(); });
}

void AlbumPhotoViewer::OnDestroy() {
    // Another viewer may have taken the pointer in its own Awake; only the current holder clears
    // it.
    if (i == this) i = nullptr;
}

bool AlbumPhotoViewer::IsOpen() const {
    return canvas && canvas->shown();
}

std::string AlbumPhotoViewer::shownFile() const {
    return IsOpen() && index_ < photos_.size() ? photos_[index_].file : std::string();
}

void AlbumPhotoViewer::Open(std::string petId, std::string_view file) {
    petId_ = std::move(petId);
    photos_ = AlbumPhotos::Of(services()).List(petId_);
    if (photos_.empty()) return;
    const auto found = std::find_if(photos_.begin(), photos_.end(),
                                    [file](const AlbumPhotos::Photo& photo) { return photo.file == file; });
    index_ = found == photos_.end() ? 0 : static_cast<std::size_t>(found - photos_.begin());
    if (canvas) canvas->SetShown(true);
    Fill();
}

void AlbumPhotoViewer::Turn(int step) {
    if (!IsOpen() || photos_.empty()) return;
    const auto count = static_cast<int>(photos_.size());
    // The remainder keeps the sign of its left side, hence the second round: with 3 photos, -1
    // from index 0 gives -1, then +3 and % 3 make it 2.
    index_ = static_cast<std::size_t>(((static_cast<int>(index_) + step) % count + count) % count);
    Fill();
}

void AlbumPhotoViewer::RemoveShown() {
    if (!IsOpen() || index_ >= photos_.size()) return;
    AlbumPhotos album = AlbumPhotos::Of(services());
    album.Remove(petId_, photos_[index_].file);
    photos_ = album.List(petId_);
    if (AlbumScreen::i) AlbumScreen::i->Refill();
    if (photos_.empty()) {
        Close();
        return;
    }
    // The index stays, so the next older photo moves up into view. When the last of 4 goes, min(3,
    // 2) steps back to 2.
    index_ = std::min(index_, photos_.size() - 1);
    Fill();
}

void AlbumPhotoViewer::Close() {
    if (canvas) canvas->SetShown(false);
    photos_.clear();
}

// A photo that cannot be shown shows the placeholder this once and leaves the list.
void AlbumPhotoViewer::Fill() {
    const AlbumPhotos::Photo& photo = photos_[index_];
    if (day) day->text = AlbumScreen::ShownDay(photo.day);
    const bool several = photos_.size() > 1;
    for (Button* arrow : {previousButton, nextButton}) {
        if (arrow) arrow->gameObject().SetActive(several);
    }
    if (!picture) return;
    AlbumPhotos album = AlbumPhotos::Of(services());
    picture->sprite = album.Register(photo, services().sprites, std::string(kSprite));
    if (picture->sprite) return;
    picture->sprite =
        services().sprites ? services().sprites->Find(AlbumScreen::kMissingPhotoSprite) : SpriteId{};
    // Only the stored list loses the photo; photos_ keeps its entry, so the reference `photo`
    // stays valid and the arrows keep their count.
    album.Remove(petId_, photo.file);
    if (AlbumScreen::i) AlbumScreen::i->Refill();
}

}  // namespace qb
