// Keeps every pet's album page as things happen: listening to the game's events, it writes each
// change to the pet's page in the save store at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "album/AlbumPage.h"
#include "platform/Component.h"

namespace qb {

/// One per scene. When it wakes, every owned pet without a page gets one from what the save knows;
/// afterwards it reads and writes the pages through the store alone. Without a clock it keeps nothing.
class AlbumRecorder : public Component {
public:
    static inline AlbumRecorder* i = nullptr;

    /// Every pet identifier of the catalogue.
    std::vector<std::string> petIds;

    /// The pet's page: the stored one, else (none, or one that cannot be read) the page from the save.
    AlbumPage Page(std::string_view petId) const;
    void Keep(std::string_view petId, const AlbumPage& page);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string Today() const;
    void PetJoined(std::string_view petId, AlbumPage::Arrival arrival);
    void PetRenamed();
    void PetAte();
    void PetLevelledUp();
    void RunStarted();
    void RunEnded();

    /// The run being played: whether it was counted yet, and what it gained since its last game over.
    bool runOpen_ = false;
    bool runCounted_ = false;
    std::int32_t runCoins_ = 0;
    std::int32_t runEnemies_ = 0;
};

}  // namespace qb
