// The album screen: one pet's page at a time (how it came, its names, its favourite food, its levels,
// its runs, its newest photos), turned with the arrows or a swipe through every pet owned.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "album/AlbumPage.h"
#include "album/AlbumPhotos.h"
#include "pets/PetStatTables.h"
#include "platform/Component.h"

namespace qb {

class Button;
class Canvas;
class GameObject;
class UiImage;
class UiText;

/// Sits on the screen's canvas. It opens over the home, which it hides, and closes with its close
/// button or whenever the home is entered again (the back key does that). References left unset by
/// the scene are skipped.
class AlbumScreen : public Component {
public:
    static inline AlbumScreen* i = nullptr;

    /// How far a finger must travel sideways, in reference pixels, to turn the page.
    static constexpr float kSwipeDistance = 160.0f;
    /// The page lists the first name and the latest ones up to this many lines.
    static constexpr std::size_t kNameLines = 3;
    static constexpr std::string_view kBeforeAlbum = "before the album";
    static constexpr std::string_view kNotFoundYet = "not found yet";

    /// The newest photos the page shows; a tap opens the viewer, which shows them all.
    static constexpr std::size_t kPhotoSlots = 6;
    /// What a photo whose file is gone or unreadable shows, the once it is met.
    static constexpr std::string_view kMissingPhotoSprite = "icon/camera";

    struct PhotoSlot {
        Button* button = nullptr;
        UiImage* picture = nullptr;
        UiText* day = nullptr;
        /// "+N" over the last slot while more photos than slots are kept.
        UiText* more = nullptr;
    };

    struct LevelChip {
        GameObject* chip = nullptr;
        UiText* level = nullptr;
        UiText* day = nullptr;
    };

    Canvas* canvas = nullptr;
    UiImage* petIcon = nullptr;
    UiText* petName = nullptr;
    UiText* arrival = nullptr;
    std::array<UiText*, kNameLines> nameLines{};
    UiText* favourite = nullptr;
    std::array<LevelChip, PetStatTables::kLastLevel> levelChips{};
    UiText* runs = nullptr;
    UiText* runGains = nullptr;
    std::array<PhotoSlot, kPhotoSlots> photoSlots{};
    /// Says how photos are kept while there are none.
    UiText* noPhotos = nullptr;
    Button* previousButton = nullptr;
    Button* nextButton = nullptr;
    UiText* pageNumber = nullptr;

    bool IsOpen() const;
    /// Opens on the pet's page; the arrows then turn through every pet owned.
    void OpenFor(std::string_view petId);
    /// Opens on the first pet's page.
    void OpenAll();
    /// Turns `step` pages on, round from the last to the first.
    void Turn(int step);
    /// Back to the home, which hides the screen.
    void Close();
    /// The pet whose page is shown; empty while closed.
    const std::string& shownPet() const { return shownPet_; }
    /// The photos the page lists, newest first.
    const std::vector<AlbumPhotos::Photo>& shownPhotos() const { return photos_; }
    /// Fills the page again, after a photo was removed.
    void Refill();
    /// Opens the viewer on the page's photo at `index`.
    void ViewPhoto(std::size_t index);

    /// "3 March 2027"; "before the album" for an empty day.
    static std::string ShownDay(std::string_view day);
    /// The day in two short lines, for a level's chip.
    static std::string ChipDay(std::string_view day);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<std::string> OwnedPets() const;
    void Open(std::vector<std::string> pets, std::size_t index);
    void Hide();
    void Fill();
    void FillNames(const AlbumPage& page);
    void FillLevels(const AlbumPage& page);
    void FillRuns(const AlbumPage& page);
    void FillPhotos();
    void FollowSwipe();

    std::vector<std::string> pets_;
    std::size_t index_ = 0;
    std::string shownPet_;
    std::vector<AlbumPhotos::Photo> photos_;
};

}  // namespace qb
