// Keeping a photo in a pet's album: screenshot mode's "Keep in album" button takes the picture the
// screen shows, without the buttons, and puts it in the album of the pet whose panel was opened last.
#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace qb {

class Button;
class GameObject;
class UiText;

/// Sits beside the button in screenshot mode's canvas. The button shows whenever the mode's capture
/// button does, and hides with it while either takes a picture. When it wakes it clears what a launch
/// cut short left in the album folder. References left unset are skipped.
class AlbumCamera : public Component {
public:
    static inline AlbumCamera* i = nullptr;

    static constexpr std::string_view kKeepLabel = "Keep in album";
    /// Seconds the line saying what became of the photo stays up.
    static constexpr float kNoticeSeconds = 2.5f;

    Button* keepButton = nullptr;
    /// The line saying what became of the photo, and what holds it.
    GameObject* notice = nullptr;
    UiText* noticeText = nullptr;

    /// Takes the picture at the end of this frame, unless one is being taken.
    void KeepPhoto();
    /// The pet a photo goes to: the one whose panel was opened last, else the first pet owned; empty
    /// when none is owned.
    std::string PhotoPet() const;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Routine TakeAndKeep(std::string petId);
    Routine ShowNotice(std::string line);
    void ShowScreenshotButtons(bool shown);

    bool taking_ = false;
    RoutineHandle notice_;
};

}  // namespace qb
