// A pet's album photos one at a time, large, with the day each was kept: turned with the arrows, and
// each can be removed from the album.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "album/AlbumPhotos.h"
#include "platform/Component.h"

namespace qb {

class Button;
class Canvas;
class UiImage;
class UiText;

/// Sits on its canvas, over the album screen; it closes with its close button and whenever the home
/// is entered again. References left unset by the scene are skipped.
class AlbumPhotoViewer : public Component {
public:
    static inline AlbumPhotoViewer* i = nullptr;

    static constexpr std::string_view kSprite = "album/photo/viewer";

    Canvas* canvas = nullptr;
    UiImage* picture = nullptr;
    UiText* day = nullptr;
    Button* previousButton = nullptr;
    Button* nextButton = nullptr;

    bool IsOpen() const;
    /// Opens on the pet's photo kept in `file` (on its newest when there is no such photo).
    void Open(std::string petId, std::string_view file);
    /// Turns `step` photos on, round from the last to the first.
    void Turn(int step);
    /// Removes the shown photo from the album; the viewer closes when none is left.
    void RemoveShown();
    void Close();
    /// The file of the photo shown; empty while closed.
    std::string shownFile() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Fill();

    std::string petId_;
    std::vector<AlbumPhotos::Photo> photos_;
    std::size_t index_ = 0;
};

}  // namespace qb
