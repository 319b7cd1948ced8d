// The settings menu's manager: the on/off switches (music, sound effects, vibration and any other),
// deleting all data behind a yes/no question, and the event that the title is back afterwards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/DrawList.h"
#include "platform/Event.h"

namespace qb {

class Button;
class UiImage;
class UiText;

/// Lives on the settings menu. The one instance is `i`, set when it starts. The delete area is
/// asking or not asking; every opening of the menu shows it as it was left.
class SettingsUIManager : public Component {
public:
    static inline SettingsUIManager* i = nullptr;
    /// Last step of deleting all data: the title shows again, and every decoration takes its first
    /// skin again.
    static inline Event OnTitleScreenMenu;

    static constexpr std::string_view kOnText = "On";
    static constexpr std::string_view kOffText = "Off";

    /// One on/off setting of the menu, kept under `saveTag` (1 on, 0 off) and read where it takes
    /// effect. Music and sound effects apply at once through the sound manager.
    struct Switch {
        std::string saveTag;
        /// Shows "On" or "Off".
        UiText* state = nullptr;
        /// The switch's face, drawn with onFace or offFace; may be left unset.
        UiImage* face = nullptr;
        /// What a setting never switched reads as ("Music", "SFX" and "Vibration" start on).
        bool onWhenAbsent = true;
    };
    /// Every switch of the menu, in the order shown.
    std::vector<Switch> switches;
    SpriteId onFace, offFace;

    /// The delete button, and the question with its two answers.
    Button* deleteData = nullptr;
    Button* deleteDataYes = nullptr;
    Button* deleteDataNo = nullptr;
    UiText* deleteConfirmationText = nullptr;

    /// Shows every setting as "On" or "Off" and applies the sound volumes.
    void UpdateUI();
    /// Flips the setting kept under `saveTag` ("Music", "SFX", "Vibration", ...), then UpdateUI().
    void Toggle(std::string_view saveTag);
    /// Asks whether to delete everything, in place of the delete button.
    void DeleteDataStart();
    /// Withdraws the question; nothing is deleted.
    void DeleteDataCancel();
    /// Deletes all data and returns to the title, with the agreement over it again.
    void DeleteDataConfirm();
    /// The question is up (the back key withdraws it).
    bool IsAsking() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    const Switch* Find(std::string_view saveTag) const;
};

}  // namespace qb
