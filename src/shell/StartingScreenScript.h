// The starting-pet choice, shown on the first play and after all data was deleted, so that the player
// owns one pet before the home opens.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace qb {

struct CharacterData;

/// Sits on the choice's object, beside its canvas; the object stays active and the canvas hidden
/// until the title sends the player here. The one instance is `i`, set when it starts.
class StartingScreenScript : public Component {
public:
    static inline StartingScreenScript* i = nullptr;
    /// Raised once the chosen pet (chosenChar) is owned, before the home opens.
    static inline Event OnChooseStartingChar;

    /// The pet chosen last; nullptr before a choice.
    const CharacterData* chosenChar = nullptr;

    /// Gives the player the pet (a record of the roster's catalogue) and opens the home in the House.
    void ChooseStartingCharacter(const CharacterData& charData);

protected:
    void Start() override;
    /// Activating the choice hides the title.
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace qb
