// The settings menu's manager: deleting all data behind a yes/no question, and the event that the
// title is back afterwards.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace qb {

class Button;
class UiText;

/// Lives on the settings menu. The one instance is `i`, set when it starts. The delete area is
/// asking or not asking; every opening of the menu shows it as it was left.
class SettingsUIManager : public Component {
public:
    static inline SettingsUIManager* i = nullptr;
    /// Last step of deleting all data: the title shows again, and every decoration takes its first
    /// skin again.
    static inline Event OnTitleScreenMenu;

    /// The delete button, and the question with its two answers.
    Button* deleteData = nullptr;
    Button* deleteDataYes = nullptr;
    Button* deleteDataNo = nullptr;
    UiText* deleteConfirmationText = nullptr;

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
};

}  // namespace qb
